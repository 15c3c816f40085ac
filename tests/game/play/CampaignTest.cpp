/*
 * Plays whole levels through the real windows, with a robot finding the items, and checks what
 * follows each: the summary, the next scene, the score and the unlocks. A test starts a campaign
 * or a free game, finishes the level, then presses on or restarts the app. Those that crash the
 * game right after finishLevel() prove that the save was made with the summary, since nothing has
 * been pressed yet. Windows that open at a level's start must be closed before a test can wait for
 * the next one.
 */
#include <utility>

#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/windows/TWindowDisplay.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Gt;

class Campaign : public PlayTest {
 protected:
  void SetUp() override {
    // Scenes are numbered from 1 on the disk but from 0 in sceneIndex(), so index 15 is scene 16.
    for (int scene = 1; scene <= 30; ++scene) scenes.addPlainScene(scene);
  }
};

TEST_F(Campaign, TheFirstArcadeLevelEndsInItsSummaryWithAStarAndLeadsToTheSecond) {
  startCampaign(true);
  EXPECT_EQ(play().sceneIndex(), 15);
  EXPECT_EQ(context().HOMode, FindMode::SILHOUETTE_MODE);
  // Taken before the level ends, so that the check below sees the gain and not the profile's
  // total.
  const int stars = support::stars();
  finishLevel();
  EXPECT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_EQ(support::stars(), stars + 1);
  // Twelve finds at 200 each make 2400, and the rest is the level's bonus.
  EXPECT_EQ(support::totalScore(), 12 * 200 + play().bonusScore());
  pressNextLevel();
  EXPECT_EQ(context().currentLevelArcade, 2);
  EXPECT_EQ(play().sceneIndex(), 16);
  EXPECT_EQ(context().HOMode, FindMode::WORD_MODE);
}

// The arcade's second and third levels open only the zoom and the hint help, as the story's do: a page of the level's
// kind opened after them would take their place before they could be read.
TEST_F(Campaign, MendTheArcadesSecondAndThirdLevelsOpenOnlyTheZoomAndTheHintHelp) {
  // Three rows, because the loop goes on twice: from level 1 to 2, where the zoom help is due, and
  // from 2 to 3, where the hint help is.
  startArcade({{16, 'A', "CP"}, {17, 'B', "B"}, {18, 'A', "CP"}});
  for (const TWindowState help : {TWindowState::ZOOM_HELP, TWindowState::HINT_HELP}) {
    finishLevel();
    pressNextLevel();
    SCOPED_TRACE(context().currentLevelArcade);
    EXPECT_TRUE(support::windowOpen());
    EXPECT_EQ(support::windowOnShow(), help);
    closeStartWindow();
    // A few frames give a page queued behind the help the time to open.
    game->step(3);
    EXPECT_FALSE(support::windowOpen()) << "no page of the level's kind follows";
  }
}

TEST_F(Campaign, TheFirstStoryLevelPlaysTheBasementAndEndsInItsSummary) {
  startCampaign(false);
  EXPECT_EQ(play().sceneIndex(), 4);
  finishLevel();
  EXPECT_EQ(support::windowOnShow(), TWindowState::STORY_LEVEL_COMPLETE);
}

TEST_F(Campaign, AnArcadeLevelLostToTheClockOpensTheFailedWindow) {
  startCampaign(true);
  // With the start window still up, the wait below would be over at once, on the wrong window.
  closeStartWindow();
  // The limit follows the clock's own length, with five seconds to spare for the window.
  ASSERT_TRUE(game->waitUntil([] { return support::windowOpen(); }, platform::Seconds(PlayView::clockLength() + 5)));
  EXPECT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_FAILED);
}

struct LevelRow {
  // Ends up in the test's name and the screenshot's, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  int level;
  GameMode mode;
};

// The arcade levels that play by rules of their own.
const LevelRow kArcadeLevels[] = {
    {"ItemHunt", 9, GameMode::SPECIAL_MODE},         {"Mirrored", 11, GameMode::CLASSIC_MODE},
    {"MagicLens", 12, GameMode::CLASSIC_MODE},       {"Express", 14, GameMode::EXPRESS_MODE},
    {"MemoryFlash", 22, GameMode::MEMORYFLASH_MODE}, {"Anagram", 26, GameMode::CLASSIC_MODE},
    {"Memory", 34, GameMode::MEMORY_MODE},           {"Bonus", 4, GameMode::CLASSIC_MODE},
};

class ArcadeLevels : public Campaign, public testing::WithParamInterface<LevelRow> {};

TEST_P(ArcadeLevels, TheRobotFinishesIt) {
  startCampaign(true, GetParam().level);
  EXPECT_EQ(context().gameMode, GetParam().mode);
  closeStartWindow();
  // Leaves time for a window that follows the first, which the second call then closes.
  game->wait(0.5s);
  closeStartWindow();
  support::HeadlessStage::screenshot("play-arcade-" + std::string(GetParam().name));
  finishLevel();
  EXPECT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_THAT(support::totalScore(), Gt(0));
}

INSTANTIATE_TEST_SUITE_P(Arcade, ArcadeLevels, testing::ValuesIn(kArcadeLevels),
                         [](const testing::TestParamInfo<LevelRow>& info) { return info.param.name; });

TEST_F(Campaign, AFreeClassicGameAlternatesEachSceneWithItsBonusLevel) {
  startFree({});
  EXPECT_EQ(play().sceneIndex(), 0);
  finishLevel();
  EXPECT_EQ(support::windowOnShow(), TWindowState::LEVEL_COMPLETE);
  pressNextLevel();
  // The bonus level is played on the scene just finished; only the summary after it leads to index
  // 1.
  EXPECT_EQ(play().sceneIndex(), 0);
  EXPECT_TRUE(context().bonusLevel);
  EXPECT_EQ(support::windowOnShow(), TWindowState::BONUS_LEVEL);
  finishLevel();
  EXPECT_EQ(support::windowOnShow(), TWindowState::BONUS_LEVEL_COMPLETE);
  pressNextLevel();
  EXPECT_EQ(play().sceneIndex(), 1);
  EXPECT_FALSE(context().bonusLevel);
}

// What a free level earns is in the save that its summary makes, before the player goes on.
TEST_F(Campaign, MendAFreeMemoryLevelsScoreIsSavedAsItEnds) {
  startFree({.mode = GameMode::MEMORY_MODE});
  finishLevel();
  const int score = support::totalScore();
  // A score of zero would match a profile that saved nothing, so the check after the crash needs a
  // positive one.
  ASSERT_GT(score, 0);
  game->crashAndRestart();
  EXPECT_EQ(support::profile().memory.score, score);
}

// A memory game's score runs on into its next level, and the profile of its own mode holds it on the way.
TEST_F(Campaign, AMemoryGamesScoreGoesIntoItsOwnModesProgressAsThePlayerGoesOn) {
  // Each free mode is paired with the save mode under which the profile keeps its progress; a
  // score filed under the wrong one fails for that pair.
  for (const auto& [mode, saveMode] : {std::pair{GameMode::MEMORY_MODE, SaveMode::Memory},
                                       std::pair{GameMode::MEMORYFLASH_MODE, SaveMode::MemoryFlash}}) {
    startFree({.mode = mode});
    finishLevel();
    const int score = support::totalScore();
    ASSERT_GT(score, 0);
    pressNextLevel();
    EXPECT_EQ(support::profile().progress(saveMode).score, score) << static_cast<int>(saveMode);
  }
}

TEST_F(Campaign, MendTheSeventhSurvivalLevelUnlocksMemoryFlashAsItEnds) {
  startFree({.mode = GameMode::SURVIVAL_MODE});
  // Locked first, so that the flag found at the end can only come from this level.
  support::modeLocked(SaveMode::MemoryFlash);
  PlayView::setSurvivalLevel(7);
  finishLevel();
  // The notice's flag is read from the context before the crash, the unlock from the profile after
  // it, which shows that the unlock reached the disk.
  EXPECT_TRUE(context().memoryFlashJustUnlocked) << "the notice waits for the menu";
  game->crashAndRestart();
  EXPECT_TRUE(support::profile().memoryFlashUnlock);
}

// The summary's save holds the finished level under its own number. Going on from it after a restart plays a new
// scene, as pressing on does, and under the next number, which the level's loading line shows.
class SurvivalRestarted : public Campaign, public testing::WithParamInterface<bool> {};

TEST_P(SurvivalRestarted, MendSurvivalGoesOnToTheNextLevelFromItsSummary) {
  const bool crash = GetParam();
  startFree({.mode = GameMode::SURVIVAL_MODE});
  PlayView::setSurvivalLevel(3);
  // Kept to tell a new scene from the finished one played again.
  const int scene = PlayView::scene();
  finishLevel();
  crash ? game->crashAndRestart() : game->restart();
  continueFree({.mode = GameMode::SURVIVAL_MODE});
  EXPECT_EQ(PlayView::survivalLevel(), 4);
  EXPECT_NE(PlayView::scene(), scene);
  // This time the app closes in the middle of level 4. An unfinished level is taken up again as it
  // is, so the number must not move to 5.
  game->restart();
  continueFree({.mode = GameMode::SURVIVAL_MODE});
  EXPECT_EQ(PlayView::survivalLevel(), 4) << "the level under way keeps its number";
}

// Runs the test twice: false closes the app in order and is named Quit, true is named Crash.
INSTANTIATE_TEST_SUITE_P(AfterACrashOrAQuit, SurvivalRestarted, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Crash" : "Quit"; });

TEST_F(Campaign, MendTheSixthSurvivalLevelUnlocksNothing) {
  startFree({.mode = GameMode::SURVIVAL_MODE});
  support::modeLocked(SaveMode::MemoryFlash);
  PlayView::setSurvivalLevel(6);
  finishLevel();
  // Going on makes the level number 7, yet level 7 is only begun here. The unlock asks for it to
  // be finished, so both flags must still be down.
  pressNextLevel();
  EXPECT_EQ(PlayView::survivalLevel(), 7);
  EXPECT_FALSE(support::profile().memoryFlashUnlock);
  EXPECT_FALSE(context().memoryFlashJustUnlocked);
}

TEST_F(Campaign, TrainingGoesStraightOnToTheNextSceneOfItsList) {
  startFree({.mode = GameMode::DEBUG_MODE});
  EXPECT_EQ(PlayView::itemsToFind(), 30);
  support::HeadlessStage::screenshot("play-training");
  // No summary comes between training levels, so the test has the robot find the items and then
  // waits for the next level itself.
  robot->findAll(40);
  waitForLevel();
  EXPECT_EQ(play().sceneIndex(), 1);
  EXPECT_FALSE(support::windowOpen());
}

}  // namespace
}  // namespace game
