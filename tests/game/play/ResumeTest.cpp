/*
 * Plays a level part of the way with the robot, stops the game, continues the same free game or
 * campaign, and compares what PlayView then reports with values copied before the stop. A table
 * drives the free-game modes, while the campaign tests cover story and arcade. The last tests put
 * impossible times on the clock, through the store or straight into the running level, and check
 * the score that follows. Scenes have to be added before a game starts, since its levels are built
 * on them.
 */
#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/runtime/Global.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Store.h"
#include "tests/support/game/Reads.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::Not;

// A row's `free` both starts the game and continues it, and its `name` becomes the test's suffix,
// so names must differ and hold only letters, digits or underscores.
struct ResumeRow {
  const char* name;
  FreeGame free;
  bool keepsLists;  ///< The memory modes play their scene afresh.
};

const ResumeRow kResumed[] = {
    {"Classic", {}, true},
    {"ClassicByWord", {.find = FindMode::WORD_MODE}, true},
    {"Mirrored", {.mirror = true}, true},
    {"MagicLens", {.lens = true}, true},
    {"Negative", {.mode = GameMode::NEGATIVE_MODE, .find = FindMode::NEGATIVE_MODE}, true},
    {"HalfBaked", {.mode = GameMode::HALFBAKED_MODE, .find = FindMode::HALFBAKED_MODE}, true},
    {"Night", {.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE}, true},
    {"Mystery", {.mode = GameMode::MYSTERY_MODE, .find = FindMode::MYSTERY_MODE}, true},
    {"Survival", {.mode = GameMode::SURVIVAL_MODE}, true},
    {"Memory", {.mode = GameMode::MEMORY_MODE}, false},
    {"MemoryFlash", {.mode = GameMode::MEMORYFLASH_MODE}, false},
};

class Resume : public PlayTest, public testing::WithParamInterface<ResumeRow> {
 protected:
  void SetUp() override {
    for (int scene = 1; scene <= 30; ++scene) scenes.addPlainScene(scene);
  }
};

TEST_P(Resume, LeavingMidLevelAndContinuingGivesBackWhatWasSaved) {
  const ResumeRow& row = GetParam();
  startFree(row.free);
  closeStartWindow();
  game->wait(0.5s);
  closeStartWindow();
  robot->findOne();
  game->wait(1.5s);
  robot->findOne();
  game->wait(1.5s);
  // Everything is copied here because after the restart PlayView and context() report the
  // continued game.
  const std::vector<int> listed = PlayView::listed();
  const std::vector<int> found = PlayView::found();
  const int scene = play().sceneIndex();
  const double clock = PlayView::timeLeft();
  const int score = support::totalScore();
  const FindMode find = context().HOMode;
  // With nothing found, the comparison of found lists would hold for two empty lists and the last
  // loop would check nothing.
  ASSERT_THAT(found, Not(IsEmpty()));

  game->restart();
  continueFree(row.free);
  EXPECT_EQ(play().sceneIndex(), scene);
  EXPECT_EQ(context().HOMode, find);
  if (row.keepsLists) {
    EXPECT_EQ(PlayView::listed(), listed);
    EXPECT_EQ(PlayView::found(), found);
    EXPECT_EQ(PlayView::itemsFound(), static_cast<int>(found.size()));
    EXPECT_NEAR(PlayView::timeLeft(), clock, 0.5) << "less the fade-in";
    EXPECT_EQ(support::totalScore(), score);
  } else {
    // A memory mode keeps its scene and find mode, checked above, but starts with nothing found
    // and a full clock.
    EXPECT_THAT(PlayView::found(), IsEmpty());
    EXPECT_EQ(PlayView::timeLeft(), PlayView::clockLength());
  }
  if (!row.keepsLists) return;
  for (const int id : found) {
    const auto& item = PlayView::sceneItem(id);
    EXPECT_LT(item.x, -400) << "a found item stays out of the scene";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Resume, testing::ValuesIn(kResumed),
                         [](const testing::TestParamInfo<ResumeRow>& info) { return info.param.name; });

TEST_F(PlayTest, AContinuedCampaignLevelComesBackWithItsLevelListsAndClock) {
  // Scenes are numbered from 1 here but sceneIndex() counts from 0, so scene 5 is the story's
  // index 4 and scene 16 the arcade's 15.
  for (const int scene : {5, 16}) scenes.addPlainScene(scene);
  for (const bool arcade : {true, false}) {
    startCampaign(arcade);
    closeStartWindow();
    robot->findOne();
    game->wait(1.5s);
    const std::vector<int> found = PlayView::found();
    const double clock = PlayView::timeLeft();
    game->restart();
    continueCampaign(arcade);
    const TGlobalClass& c = context();
    EXPECT_EQ(arcade ? c.currentLevelArcade : c.currentLevelStory, 1) << arcade;
    EXPECT_EQ(play().sceneIndex(), arcade ? 15 : 4);
    EXPECT_EQ(PlayView::found(), found) << arcade;
    EXPECT_NEAR(PlayView::timeLeft(), clock, 0.5) << arcade;
  }
}

// Its first save is made as the new game's first level is built, before anything was played of it.
TEST_F(PlayTest, MendANewCampaignStoppedAtItsFirstSaveGoesOnWithTheLevelsWholeClock) {
  for (const int scene : {5, 16}) scenes.addPlainScene(scene);
  for (const bool arcade : {true, false}) {
    startCampaign(arcade);
    const double whole = PlayView::timeLeft();
    // A clock near zero would let the comparison below pass even if the continued level had lost
    // its time.
    ASSERT_GT(whole, 10);
    game->crashAndRestart();
    continueCampaign(arcade);
    EXPECT_NEAR(PlayView::timeLeft(), whole, 0.5) << arcade;
    closeStartWindow();
    game->wait(0.5s);
    EXPECT_FALSE(PlayView::over()) << arcade;
  }
}

// A clock that no level has, put into the store by hand: the time bonus at the level's end, 20 points for each second
// left, must still be a score.
TEST_F(PlayTest, AContinuedLevelWithAClockOfNoLevelEndsWithAScore) {
  scenes.addPlainScene(16);
  startCampaign(true);
  platform::Store& saves = platform::store("Hollowmere2");
  // All five entries get the value, so it does not matter which one the level reads. 20 times
  // 1e300 is far beyond what an int can hold.
  saves.set("gameDurationArcade", platform::Value::List{1e300, 1e300, 1e300, 1e300, 1e300});
  // If the flush failed, the continued game could read the ordinary clock and the test would pass
  // without trying this one.
  ASSERT_TRUE(saves.flush());
  game->crashAndRestart();
  continueCampaign(true);
  finishLevel();
  EXPECT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_GT(play().bonusScore(), 0);
  EXPECT_GT(support::totalScore(), 0);
}

// However much a fault or a save put on the clock, the bonus counts no more seconds than the level's own clock has:
// twenty points for each of them, which is always a score to add.
class MendATimeBonus : public PlayTest, public testing::WithParamInterface<double> {};

TEST_P(MendATimeBonus, CountsNoMoreSecondsThanTheLevelsClockHas) {
  scenes.addPlainScene(16);
  startCampaign(true);
  PlayView::setTimeLeft(GetParam());
  finishLevel();
  ASSERT_EQ(support::windowOnShow(), TWindowState::ARCADE_LEVEL_COMPLETE);
  // The cast drops the fraction before multiplying, so a clock of 90.9 seconds would give 20 * 90
  // = 1800.
  EXPECT_EQ(play().bonusScore(), 20 * static_cast<int>(PlayView::clockLength()));
}

// 1e300 does not fit an int, while 86,400 seconds would give 1,728,000, a score that fits and
// looks ordinary, so only the exact comparison with the clock's length catches it.
INSTANTIATE_TEST_SUITE_P(LeftOnTheClock, MendATimeBonus, testing::Values(1e300, 86'400.0));

}  // namespace
}  // namespace game
