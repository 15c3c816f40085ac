/*
 * Puts the game before broken data and unlikely saves: a missing scene, a cut-off item list, a
 * campaign without the level, and item lists that don't fit the scene. Most tests write just the
 * scene files they need, start the app, store a made-up free game with saveFreeGame() and then
 * continue it. Broken game data must show a message and lead back to the menu, with the saves
 * unchanged where they are compared. A save that can't be resumed must give a fresh level or move
 * on to another scene.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/windows/TWindowDisplay.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::Lt;

/// Every file of the saves, by name.
std::map<std::string, std::string> savedFiles(const std::filesystem::path& folder) {
  // Keyed by full path, so comparing two of these maps also shows a file added or removed.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Binary, so that line ends are compared as they lie on the disk.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    files[entry.path().string()] = contents.str();
  }
  return files;
}

/// A free game saved in the profile as the windows would continue it.
void saveFreeGame(ModeProgress& progress, int scene, std::vector<int> listed, std::vector<int> found,
                  Difficulty difficulty = Difficulty::NORMAL_DIFFICULTY) {
  // `progress` has to belong to the current profile, since saveTheGame() at the end is what writes
  // these fields out. The scene counts from 0, and the two lists hold item ids, which are places
  // in the scene's item list.
  progress.started = true;
  progress.selectedPack = scene;
  progress.listedItemAr = std::move(listed);
  progress.itemFoundAr = std::move(found);
  progress.HOMode = FindMode::PICTURE_MODE;
  progress.gameDifficulty = difficulty;
  // The time left on the clock, which the survival test expects to find again.
  progress.gameDuration = 100;
  progress.hintTimer = 5;
  progress.currentLevel = 3;
  support::saveTheGame();
}

// The ids from 0 to count - 1: upTo(12) ends with 11, and upTo(0) is empty.
std::vector<int> upTo(int count) {
  std::vector<int> ids;
  ids.reserve(count);
  for (int id = 0; id < count; ++id) ids.push_back(id);
  return ids;
}

class Faults : public PlayTest {
 protected:
  // Adds no scenes, so that a test has just the ones it writes itself.
  void SetUp() override {}
  bool wentHome() {
    // Gives false if the home screen has not come up within 20 seconds.
    return game->waitUntil([] { return support::RunningGame::currentScreen() == &support::homeScreen(); }, 20s);
  }
};

// The host may take the game away at any frame, a level half loaded among them: what the level waits for goes too.
TEST_F(PlayTest, AGameQuitWhileALevelLoadsNeverBuildsTheLevel) {
  startApp();
  support::inFreeMode(GameMode::CLASSIC_MODE);
  support::newGameDue();
  PlayView::enter();
  ASSERT_TRUE(game->waitUntil([] { return PlayView::current(); }));
  // Without this the test could pass its point by: a level that had finished loading would have
  // its engine already.
  ASSERT_FALSE(play().ready()) << "the level is still loading";
  support::root().dispose();
  // Thirty frames in which a load still under way could wrongly build the level.
  game->step(30);
  EXPECT_FALSE(play().ready());
  EXPECT_EQ(play().engine(), nullptr);
}

TEST_F(Faults, AMissingSceneSaysSoAndGoesBackToTheMenuWithTheSaveUntouched) {
  startApp();
  saveFreeGame(support::profile().classic, 0, upTo(12), {1, 2});
  // Taken after the game is stored and before the level is entered, so any difference comes from
  // the failed level.
  const auto before = savedFiles(game->storageFolder());
  support::inFreeMode(GameMode::CLASSIC_MODE);
  support::continuingTheSavedGame();
  PlayView::enter();
  game->wait(1s);
  // Looked for before the wait for the menu, while the message is still up.
  EXPECT_NE(support::HeadlessStage::findText("data/graphic/hd/HO1_A.png: this scene is not in the game"), nullptr);
  EXPECT_TRUE(wentHome());
  EXPECT_EQ(savedFiles(game->storageFolder()), before);
}

TEST_F(Faults, ABrokenItemListSaysSoAndGoesBackToTheMenuWithTheSaveUntouched) {
  scenes.addPlainScene(1);
  // Replaces the item list of a good scene with XML that breaks off inside a tag pair, so the
  // picture is there and only the list fails.
  scenes.write("data/graphic/hd/HO1_data_A.xml", "<xml><item><name>lamp");
  startApp();
  saveFreeGame(support::profile().classic, 0, upTo(12), {1, 2});
  const auto before = savedFiles(game->storageFolder());
  support::inFreeMode(GameMode::CLASSIC_MODE);
  support::continuingTheSavedGame();
  PlayView::enter();
  game->wait(1s);
  const auto fields = support::HeadlessStage::showing<platform::TextField>();
  // Only the file's name is looked for, as the rest of the message may vary with the parse error.
  EXPECT_TRUE(std::ranges::any_of(
      fields, [](const auto* field) { return field->text().find("HO1_data_A.xml") != std::string::npos; }));
  EXPECT_TRUE(wentHome());
  EXPECT_EQ(savedFiles(game->storageFolder()), before);
}

TEST_F(Faults, ACampaignLevelWithoutARowSaysSoAndGoesBackToTheMenu) {
  scenes.write("data/story.xml", "<xml><level><pack>1</pack><sets>A</sets><HOmode>CP</HOmode></level></xml>");
  scenes.addPlainScene(1);
  startApp();
  support::PlayView::setStoryTable({});
  // The table above has a single row, so level 2 is the first one past its end.
  support::inStoryLevel(2);
  PlayView::enter();
  game->wait(1s);
  EXPECT_NE(support::HeadlessStage::findText("data/story.xml: has no row for level 2"), nullptr);
  EXPECT_TRUE(wentHome());
}

TEST_F(Faults, MendAFinishedLevelOnTheLastSceneEndsTheGameAsFinishingItWould) {
  scenes.addPlainScene(30);
  startApp();
  // All eight listed items are found and index 29 is the last scene, so there is nothing to resume
  // and no scene to go on to.
  saveFreeGame(support::profile().classic, 29, upTo(8), upTo(8), Difficulty::CASUAL_DIFFICULTY);
  continueFree({});
  EXPECT_EQ(play().sceneIndex(), 29);
  EXPECT_TRUE(support::windowOpen());
  EXPECT_EQ(support::windowOnShow(), TWindowState::CONGRATULATIONS);
}

TEST_F(Faults, MendSurvivalGoesOnElsewhereAfterAFinishedLastScene) {
  // All thirty scenes exist, so whichever one survival picks can load.
  for (int scene = 1; scene <= 30; ++scene) scenes.addPlainScene(scene);
  startApp();
  saveFreeGame(support::profile().survival, 29, upTo(12), upTo(12));
  continueFree({.mode = GameMode::SURVIVAL_MODE});
  EXPECT_NE(play().sceneIndex(), 29);
  EXPECT_EQ(PlayView::itemsFound(), 0);
  // The save held 100; the half second allows for frames run since.
  EXPECT_NEAR(PlayView::timeLeft(), 100, 0.5) << "the time left carries over";
}

TEST_F(Faults, MendALogoInTheFoundListDoesNotFinishALevel) {
  std::vector<support::FixtureItem> items = support::findables(30);
  items.push_back({.name = "corrandellogo,nm,logo", .x = 900, .y = 520});
  scenes.addScene(1, 'A', items);
  startApp();
  std::vector<int> found = upTo(11);
  // Ids 0 to 29 are the findable items, so the logo is 30. The found list then has twelve ids, as
  // many as are listed, but only eleven of them are on the list, and one item must remain.
  found.push_back(30);
  saveFreeGame(support::profile().classic, 0, upTo(12), found);
  continueFree({});
  EXPECT_EQ(play().sceneIndex(), 0);
  EXPECT_EQ(PlayView::itemsLeft(), 1);
}

TEST_F(Faults, MendOneGameNeverUsesUpAnothersFreshLevelMark) {
  for (const int scene : {4, 5}) scenes.addPlainScene(scene);
  startApp();
  // Marks a fresh level as due for the arcade, in the same profile that the classic game is then
  // saved in. Continuing the classic game also starts a fresh level, but must leave that mark up.
  support::freshArcadeLevelDue();
  saveFreeGame(support::profile().classic, 3, upTo(12), upTo(12));
  continueFree({});
  EXPECT_EQ(play().sceneIndex(), 4) << "the finished scene is skipped";
  EXPECT_EQ(PlayView::itemsFound(), 0);
  EXPECT_TRUE(support::profile().forceNewGame) << "the arcade's mark is the arcade's";
  EXPECT_THAT(*support::profile().mirror.itemFoundAr, testing::IsEmpty());
}

// A saved pair of lists that no real level could have left; the name becomes part of the test's
// name.
struct UnfitLists {
  const char* name;
  std::vector<int> listed, found;
};

class UnfitSave : public Faults, public testing::WithParamInterface<UnfitLists> {};

TEST_P(UnfitSave, GivesAFreshLevel) {
  scenes.addPlainScene(1);
  startApp();
  saveFreeGame(support::profile().classic, 0, GetParam().listed, GetParam().found);
  continueFree({});
  EXPECT_EQ(PlayView::listed().size(), 12u);
  EXPECT_THAT(PlayView::listed(), Each(Lt(30)));
  const std::vector<int> listed = PlayView::listed();
  // A set drops doubles, so twelve entries here mean twelve different items.
  const std::set<int> distinct(listed.begin(), listed.end());
  EXPECT_EQ(distinct.size(), 12u) << "every entry can be found";
  EXPECT_EQ(PlayView::itemsFound(), 0);
  EXPECT_EQ(PlayView::itemsLeft(), 12);
}

// Repeats the first id at the end, so the list must not be empty. From upTo(11) it makes twelve
// entries with 0 among them twice, one of which could never be found.
std::vector<int> withDouble(std::vector<int> ids) {
  ids.push_back(ids.front());
  return ids;
}

INSTANTIATE_TEST_SUITE_P(Faults, UnfitSave,
                         testing::Values(UnfitLists{"ItemsTheSceneHasNot", {3, 400, 401}, {3}},
                                         UnfitLists{"AFindOffTheList", upTo(12), {20}},
                                         UnfitLists{"AFindTwice", upTo(12), {1, 1}},
                                         UnfitLists{"AnItemListedTwice", withDouble(upTo(11)), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A group stands as one entry however many of its members are found, so a resumed word list takes the entries it has
// left from the saved counter, not from a count of what was found.
TEST_F(Faults, AResumedWordListCountsTheEntriesLeftByItsSavedCounter) {
  std::vector<support::FixtureItem> items = support::findables(28);
  items.push_back({.name = "candle_1,nm,mul", .x = 900, .y = 480});
  items.push_back({.name = "candle_2,nm,mul", .x = 960, .y = 480});
  scenes.addScene(1, 'A', items);
  startApp();
  ModeProgress& classic = support::profile().classic;
  std::vector<int> listed = upTo(10);
  // The candles come after 28 other items, so their ids are 28 and 29.
  listed.insert(listed.end(), {28, 29});
  saveFreeGame(classic, 0, listed, {0, 1, 28});
  // saveFreeGame() has stored a picture list, so the word mode and the counter are set after it
  // and saved again.
  classic.HOMode = FindMode::WORD_MODE;
  classic.totalItems = 10;  // ten words and one group of two: two words done, the group not yet
  support::saveTheGame();
  continueFree({});
  // Twelve ids listed less three found would give 9; the saved counter says 10, which shows that
  // it is the one used.
  EXPECT_EQ(PlayView::itemsLeft(), 10);
  EXPECT_EQ(support::profile().classic.totalItems, 10);
  // One candle of the two is found, yet the group's word must still stand in the list.
  EXPECT_TRUE(std::ranges::any_of(PlayView::listWords(), [](const auto& entry) { return entry->text() == "Candle"; }));
}

}  // namespace
}  // namespace game
