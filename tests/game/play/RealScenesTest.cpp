#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/play/ListSlots.h"
#include "game/play/WordEntry.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "tests/support/game/Reads.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Gt;

/// The scenes as the bake makes them, played by the robot as a player would.
class RealScenes : public PlayTest {
 protected:
  void SetUp() override { realScenes = true; }
  void finishLevel(const std::string& picture) {
    closeStartWindow();
    game->wait(0.5s);
    closeStartWindow();
    robot->findOne();
    game->wait(1.5s);
    support::HeadlessStage::screenshot(picture);
    robot->findAll(3 * PlayView::itemsToFind());
    ASSERT_TRUE(robot->waitForWindow(10s)) << PlayView::itemsLeft() << " left";
  }
};

TEST_F(RealScenes, AFreeClassicGameAtTheGateByPicture) {
  startFree({});
  EXPECT_EQ(play().sceneIndex(), 0);
  finishLevel("play-real-gate-picture");
  EXPECT_EQ(support::windowOnShow(), TWindowState::LEVEL_COMPLETE);
  EXPECT_EQ(PlayView::wrongTaps(), 0) << "every tap found what it aimed at";
}

TEST_F(RealScenes, AChallengingGameAtTheGateByWord) {
  startFree({.find = FindMode::WORD_MODE, .difficulty = Difficulty::CHALLENGE_DIFFICULTY});
  EXPECT_EQ(PlayView::set(), 'B');
  finishLevel("play-real-gate-words");
  EXPECT_EQ(support::windowOnShow(), TWindowState::LEVEL_COMPLETE);
}

TEST_F(RealScenes, TheFirstStoryLevelInTheBasement) {
  startCampaign(false);
  EXPECT_EQ(play().sceneIndex(), 4);
  finishLevel("play-real-basement");
  EXPECT_EQ(support::windowOnShow(), TWindowState::STORY_LEVEL_COMPLETE);
}

TEST_F(RealScenes, TheFirstArcadeLevelAtTheFarmHouseBySilhouette) {
  startCampaign(true);
  EXPECT_EQ(play().sceneIndex(), 15);
  finishLevel("play-real-farmhouse-silhouettes");
  EXPECT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_THAT(support::totalScore(), Gt(12 * 200 - 1));
}

TEST_F(RealScenes, TheStorysItemHuntAtTheFarmHouse) {
  startCampaign(false, 9);
  EXPECT_EQ(support::gameMode(), GameMode::SPECIAL_MODE);
  finishLevel("play-real-farmhouse-hunt");
  EXPECT_EQ(support::windowOnShow(), TWindowState::STORY_LEVEL_COMPLETE);
}

TEST_F(RealScenes, TrainingPlaysTheGatesFirstSetFromItsPackedAtlas) {
  startFree({.mode = GameMode::DEBUG_MODE});
  EXPECT_EQ(play().sceneIndex(), 0);
  EXPECT_EQ(PlayView::itemsToFind(), PlayView::findables());
  support::HeadlessStage::screenshot("play-real-gate-training");
  EXPECT_EQ(robot->findAll(3 * PlayView::itemsToFind()), PlayView::itemsToFind());
  EXPECT_EQ(PlayView::wrongTaps(), 0);
  waitForLevel();
  EXPECT_EQ(play().sceneIndex(), 1) << "on to the gate's second set";
}

/// One set of one baked scene, entered as the only level of an arcade: every findable shows at a point that a tap
/// reaches, and the level is finished by taps alone, without a wrong one.
class EveryBakedSet : public RealScenes, public testing::WithParamInterface<std::tuple<int, char>> {};

TEST_P(EveryBakedSet, ShowsEachFindableWhereATapReachesItAndIsFinishedByTaps) {
  const auto [scene, set] = GetParam();
  startApp();
  const std::string background = support::graphicsFolder() + "HO" + std::to_string(scene) + "_BG.jpg";
  if (!support::assetThere(background)) GTEST_SKIP() << "scene " << scene << " is not drawn yet";
  startArcadeLevel(scene, set == 'B' ? 'B' : 'A', set == 'C' ? "H" : "CP");
  ASSERT_EQ(PlayView::set(), set);
  closeStartWindow();
  game->wait(0.5s);
  closeStartWindow();
  int findables = 0;
  for (const auto& item : PlayView::sceneItems()) {
    const bool findable = item->type() == ItemType::AS_HO_OBJECT_ID || item->type() == ItemType::AS_MULTIPLE_ID;
    if (!findable || !item->display().showing()) continue;
    ++findables;
    EXPECT_TRUE(support::PlayRobot::tapPoint(item->display()))
        << "scene " << scene << set << ": the " << item->name() << " is covered or shows no pixel";
  }
  EXPECT_THAT(findables, Gt(set == 'C' ? 19 : 29));
  robot->findAll(3 * PlayView::itemsToFind());
  ASSERT_TRUE(robot->waitForWindow(10s)) << "scene " << scene << set << ": " << PlayView::itemsLeft() << " left";
  EXPECT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_EQ(PlayView::wrongTaps(), 0) << "scene " << scene << set << ": every tap found what it aimed at";
}

/// The room of each of the strip's three slots, as its picture draws them, inside the brass bead round each.
std::vector<platform::Rect> slotRooms() {
  constexpr double kBead = 4;
  std::vector<platform::Rect> rooms;
  for (const double y : {150.0, 270.0, 390.0}) {
    rooms.emplace_back(kSlotX - kSlotWidth / 2 + kBead, y - kSlotHeight / 2 + kBead, kSlotWidth - 2 * kBead,
                       kSlotHeight - 2 * kBead);
  }
  return rooms;
}

bool inside(const platform::Rect& shown, const platform::Rect& room) {
  return shown.x >= room.x && shown.y >= room.y && shown.right() <= room.right() && shown.bottom() <= room.bottom();
}

// An entry asked to stand where it would cross its slot's frame stands at the nearest point inside instead; one that
// fits keeps its place.
TEST(ListPlaces, AnEntryStandsWhereItIsAskedOrAtTheNearestPointInsideItsSlot) {
  const struct {
    double width, height;
    platform::Point expected;
  } cases[] = {
      {40, 30, {100, 300}},  // fits as asked
      {60, 60, {100, 286}},  // would cross the lower edge
      {102, 92, {90, 270}},  // as large as a slot takes: its middle
  };
  for (const auto& [width, height, expected] : cases) {
    platform::Quad entry(width, height);
    entry.centerPivot();
    placeNearestInSlot(entry, {100, 300}, 1);
    EXPECT_EQ(entry.position(), expected) << width << " x " << height;
  }
}

// Each findable's picture, and its name in every way a list writes it, fits one slot of the strip.
TEST_P(EveryBakedSet, ListsEachFindableWithinASlotAsPictureAndAsWords) {
  const auto [scene, set] = GetParam();
  startApp();
  const std::string background = support::graphicsFolder() + "HO" + std::to_string(scene) + "_BG.jpg";
  if (!support::assetThere(background)) GTEST_SKIP() << "scene " << scene << " is not drawn yet";
  startArcadeLevel(scene, set == 'B' ? 'B' : 'A', set == 'C' ? "H" : "CP");
  const platform::Rect room = slotRooms()[1];
  for (const auto& item : PlayView::sceneItems()) {
    if (item->type() != ItemType::AS_HO_OBJECT_ID && item->type() != ItemType::AS_MULTIPLE_ID) continue;
    platform::Sprite picture;
    const auto drawn = std::make_shared<platform::Image>(item->image().texture);
    drawn->centerPivot();
    picture.addChild(drawn);
    fitInSlot(picture);
    picture.setPosition(room.x + room.width / 2, room.y + room.height / 2);
    EXPECT_TRUE(inside(picture.bounds(), room)) << scene << set << ": the picture of the " << item->name();
    const std::string label = entryLabel(item->name());
    for (const std::string& words : {label, mysteryText(label), anagramText(label)}) {
      for (const double size : {25.0, 28.0}) {
        const auto entry = listWord(words, size);
        entry->setPosition(room.x + room.width / 2, room.y + room.height / 2);
        EXPECT_TRUE(inside(entry->transform().apply(entry->textBounds()), room))
            << scene << set << ": \"" << words << "\" at size " << size;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryBakedSet, testing::Combine(testing::Range(1, 31), testing::Values('A', 'B', 'C')),
                         [](const auto& info) {
                           return "HO" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param);
                         });

/// A list as a mode shows it: a level of the arcade, or a free game.
struct ListCase {
  const char* name;
  std::string code;  ///< The arcade level's code, or empty for a free game of `mode`.
  GameMode mode = GameMode::CLASSIC_MODE;
};

const ListCase kLists[] = {
    {"Picture", "CP"},
    {"Silhouette", "CS"},
    {"Word", "CW"},
    {"Anagram", "A"},
    {"Negative", "CN"},
    {"Mirrored", "Mr"},
    {"MagicLens", "L"},
    {"Bonus", "B"},
    {"Express", "E"},
    {"ItemHunt", "H"},
    {"Memory", "MP"},
    {"MemoryFlash", "F"},
    {"HalfBaked", "", GameMode::HALFBAKED_MODE},
    {"Night", "", GameMode::NIGHT_MODE},
    {"Mystery", "", GameMode::MYSTERY_MODE},
    {"Training", "", GameMode::DEBUG_MODE},
};

class EveryList : public RealScenes, public testing::WithParamInterface<ListCase> {};

// What the strip shows of a list, pictures, words and counters alike, stands inside the slots drawn for it.
TEST_P(EveryList, ShowsEachEntryInsideASlot) {
  const ListCase& list = GetParam();
  if (list.code.empty()) {
    startFree({.mode = list.mode,
               .find = list.mode == GameMode::MYSTERY_MODE ? FindMode::MYSTERY_MODE : FindMode::PICTURE_MODE});
  } else {
    // The toy room, whose lists hold the longest names.
    startArcadeLevel(14, list.code == "H" ? 'C' : 'A', list.code);
  }
  closeStartWindow();
  game->wait(0.5s);
  closeStartWindow();
  game->wait(1s);
  support::HeadlessStage::screenshot("list-" + std::string(list.name));
  // And in a square window, where the stage keeps its proportions between bars.
  game->resize(600, 600);
  support::HeadlessStage::screenshot("list-" + std::string(list.name) + "-600x600");
  game->resize(1024, 600);
  const std::vector<platform::Rect> rooms = slotRooms();
  const auto inASlot = [&rooms](const platform::Rect& shown) {
    return std::ranges::any_of(rooms, [&shown](const platform::Rect& room) { return inside(shown, room); });
  };
  const auto onTheStrip = [](const platform::Rect& shown) {
    const double x = shown.x + shown.width / 2, y = shown.y + shown.height / 2;
    return std::abs(x - kSlotX) < kSlotWidth / 2 && y > 150 - kSlotHeight / 2 && y < 390 + kSlotHeight / 2;
  };
  int entries = 0;
  for (const auto& icon : PlayView::listPictures()) {
    if (!icon->display().showing() || !icon->image().visible || !onTheStrip(icon->display().bounds())) continue;
    ++entries;
    EXPECT_TRUE(inASlot(icon->display().bounds())) << "the picture of the " << icon->name();
  }
  for (const platform::TextField* field : support::HeadlessStage::showing<platform::TextField>()) {
    const platform::Rect shown = field->transform().apply(field->textBounds());
    if (field->text().empty() || !onTheStrip(shown)) continue;
    ++entries;
    EXPECT_TRUE(inASlot(shown)) << "\"" << field->text() << "\"";
  }
  EXPECT_GT(entries, 0) << "the strip shows the list";
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryList, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

}  // namespace
}  // namespace game
