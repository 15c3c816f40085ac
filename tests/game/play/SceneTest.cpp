/*
 * Builds scenes from lists of named items, starts a game on them, and checks what the level makes
 * of each item: its type and word, its group, how taps are tested on it, and the size and
 * direction of its picture. The suffixes after the comma in a name decide the type. A test with
 * items of its own adds them as scene 1 before starting the game, because the level is built from
 * them. Items are then addressed by their position in that list.
 */
#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"
#include "tests/support/game/Reads.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::FixtureItem;
using testing::ElementsAre;

/// The odd names that item lists hold, each read by the same rules.
std::vector<FixtureItem> oddScene() {
  // The 26 plain findables take places 0 to 25, so the odd entries run from 26 (mousetrap) to 36
  // (the second rug). The tests below name these places, so an entry inserted or moved here shifts
  // their numbers.
  std::vector<FixtureItem> items = support::findables(26);
  const FixtureItem odd[] = {
      {.name = "mousetrap,,nm", .x = 240, .y = 480},
      {.name = "hat17,.nm", .x = 300, .y = 480},
      {.name = "chess piece_13,nm ", .x = 360, .y = 480},
      {.name = "band aid_1,nm,mul", .x = 420, .y = 480, .plural = "band aids"},
      {.name = "band aid_2,nm,mul", .x = 480, .y = 480},
      {.name = "binoculars_1,nm,mul", .x = 540, .y = 480},
      {.name = "binocualars_2,nm,mul", .x = 600, .y = 480},
      {.name = "corrandellogo,nm,logo", .x = 660, .y = 480},
      {.name = "rug,bg", .x = 720, .y = 480},
      {.name = "dragonfruit,bg2 ", .x = 780, .y = 480},
      {.name = "rug,bg", .x = 840, .y = 480},
  };
  items.insert(items.end(), std::begin(odd), std::end(odd));
  return items;
}

TEST_F(PlayTest, ReadsEveryKindOfEntryByItsName) {
  scenes.addScene(1, 'A', oddScene());
  startFree({});
  const std::vector<ItemType> types = PlayView::itemTypes();
  const std::vector<std::string> words = PlayView::itemWords();
  using T = ItemType;
  // Stray commas, a dot or a trailing blank leave the type unchanged, and the two rugs of the same
  // name each keep an entry.
  EXPECT_THAT(
      std::vector(types.begin() + 26, types.end()),
      ElementsAre(T::AS_HO_OBJECT_ID, T::AS_HO_OBJECT_ID, T::AS_HO_OBJECT_ID, T::AS_MULTIPLE_ID, T::AS_MULTIPLE_ID,
                  T::AS_MULTIPLE_ID, T::AS_MULTIPLE_ID, T::AS_LOGO_ID, T::AS_BG_ID, T::AS_BG2_ID, T::AS_BG_ID));
  // Only the `mul` entries lose their number: "band aid_1" reads as "band aid", while "chess
  // piece_13" and "hat17" keep theirs.
  EXPECT_THAT(std::vector(words.begin() + 26, words.begin() + 33),
              ElementsAre("mousetrap", "hat17", "chess piece_13", "band aid", "band aid", "binoculars", "binocualars"));
  // Entries group by their word. Both band aids share one, but the two spellings of binoculars
  // differ, so 31 and 32 each stand alone.
  EXPECT_THAT(PlayView::groups(), ElementsAre(ElementsAre(29, 30), ElementsAre(31), ElementsAre(32)));
  EXPECT_EQ(PlayView::logo(), 33);
  // The 26 plain findables and the three odd `nm` entries make 29; the four `mul` entries are not
  // counted.
  EXPECT_EQ(PlayView::findables(), 29);
  EXPECT_FALSE(PlayView::sceneItem(33).visible) << "the logo shows only in the arcade";
  EXPECT_FALSE(PlayView::sceneItem(35).touchable) << "a decoration lets taps through";
}

TEST_F(PlayTest, TrainingListsEveryFindableButTheGroupsTheLogoAndTheDecorations) {
  scenes.addScene(1, 'A', oddScene());
  startFree({.mode = GameMode::DEBUG_MODE});
  EXPECT_EQ(PlayView::itemsToFind(), 29);
  EXPECT_EQ(PlayView::itemsLeft(), 29);
}

TEST_F(PlayTest, TestsTheListedByTheirBoxAndTheRestByTheirPixels) {
  std::vector<FixtureItem> items = support::findables(30);
  items[0].width = 20;
  items[0].height = 40;
  // A decoration is not a findable, so at least this item reaches the branch for unlisted ones.
  items.push_back({.name = "curtain,bg", .x = 900, .y = 500});
  scenes.addScene(1, 'A', items);
  startFree({});
  const std::vector<int> listed = PlayView::listed();
  for (const auto& item : PlayView::sceneItems()) {
    const PixelPerfectObject& picture = item->image();
    if (std::ranges::count(listed, item->id()) > 0) {
      EXPECT_EQ(picture.hitMap, nullptr) << item->name();
      // Only narrow pictures get a margin: item 0, 20 wide, gets 5 if it is listed, and one of 25
      // or more gets none.
      EXPECT_EQ(picture.touchMarginX, picture.width() < 25 ? 5 : 0) << item->name();
      EXPECT_EQ(picture.touchMarginY, 0) << item->name();
    } else {
      EXPECT_NE(picture.hitMap, nullptr) << item->name();
    }
  }
}

TEST_F(PlayTest, TrainingShowsEachSilhouetteAtTheSizeOfItsPicture) {
  std::vector<FixtureItem> items = support::findables(30);
  items[0].height = 200;
  items[1].height = 250;
  items[2].width = 200;
  scenes.addScene(1, 'A', items);
  startFree({.mode = GameMode::DEBUG_MODE});
  const std::vector<const HOObjects*> pictures = PlayView::listPictures();
  const std::vector<const HOObjects*> silhouettes = PlayView::silhouettes();
  // The loop pairs the two lists by index, so a shorter silhouette list would be read past its
  // end.
  ASSERT_EQ(silhouettes.size(), pictures.size());
  for (std::size_t entry = 0; entry < pictures.size(); ++entry) {
    const platform::Sprite& picture = pictures[entry]->display();
    const platform::Sprite& silhouette = silhouettes[entry]->display();
    // The small allowance is for rounding: a height of 250 brought down to 140 is scaled by 0.56,
    // which may land just above the limit.
    EXPECT_LE(picture.height(), 140 + 1e-9) << pictures[entry]->name();
    EXPECT_DOUBLE_EQ(silhouette.height(), picture.height()) << pictures[entry]->name();
    EXPECT_DOUBLE_EQ(silhouette.width(), picture.width()) << pictures[entry]->name();
  }
}

TEST_F(PlayTest, MirrorsTheSceneAboutTheMiddleOfThePicture) {
  std::vector<FixtureItem> items = support::findables(30);
  items[0].x = 300;
  items[0].width = 100;
  scenes.addScene(1, 'A', items);
  startFree({.mirror = true});
  const platform::Rect box = PlayView::sceneItem(0).globalBounds();
  // Mirroring turns x into 1224 - x, about an axis at 612: the item spans 300 to 400, so its right
  // edge becomes 824 and its left edge 924.
  EXPECT_DOUBLE_EQ(box.x, 824);
  EXPECT_DOUBLE_EQ(box.x + box.width, 924);
  for (const auto& icon : PlayView::listPictures()) EXPECT_GT(icon->display().scaleX, 0) << "icons are never mirrored";
}

TEST_F(PlayTest, FindsAThingThroughTheHoleOfWhatLiesOverIt) {
  // Every findable sits in the middle of a frame that is drawn over it.
  std::vector<FixtureItem> items = support::findables(30);
  for (int i = 0; i < 30; ++i) {
    // Each frame reaches 10 units beyond its thing on every side: a thing from 100 to 150 gets a
    // frame from 90 to 160. The new item is complete before push_back can move the vector's
    // storage, so reading items[i] here comes first.
    items.push_back({.name = "frame" + std::to_string(i) + ",bg",
                     .x = items[i].x - 10,
                     .y = items[i].y - 10,
                     .width = items[i].width + 20,
                     .height = items[i].height + 20,
                     .color = 0x222222,
                     .ring = true});
  }
  scenes.addScene(1, 'A', items);
  startFree({});
  closeStartWindow();
  robot->findAll(36);
  EXPECT_EQ(support::windowOnShow(), TWindowState::LEVEL_COMPLETE);
  EXPECT_EQ(PlayView::wrongTaps(), 0);
}

TEST_F(PlayTest, SaysThatItsTextsAreUpOnceForEachLevelItBuilds) {
  startApp();
  platform::Scope listening;
  int raised = 0;
  // Connected before startFree, since the signal is raised while the level is built and a later
  // listener would miss it.
  support::textsShown().connect(listening, [&] { ++raised; });
  startFree({});
  EXPECT_EQ(raised, 1);
  robot->findAll();
  ASSERT_TRUE(robot->waitForWindow());
  EXPECT_EQ(raised, 1) << "finding things builds no level";
}

}  // namespace
}  // namespace game
