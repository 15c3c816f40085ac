/*
 * Has the robot play the first level of each free mode in the table, then checks which window ends
 * it, that no item is left and that the score is above zero. A row pairs the way into the free
 * game with the window expected at the end. The level runs from startFree through the opening
 * windows to findAll, and the wait for the end window decides whether the robot got through.
 */
#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/windows/TWindowDisplay.h"
#include "tests/support/game/Reads.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Gt;

struct ModeRow {
  const char* name;
  FreeGame free;
  TWindowState result;
};

// Every free mode's first level, played to its end by the robot.
const ModeRow kFreeModes[] = {
    {"ClassicByPicture", {}, TWindowState::LEVEL_COMPLETE},
    {"ClassicBySilhouette", {.find = FindMode::SILHOUETTE_MODE}, TWindowState::LEVEL_COMPLETE},
    {"ClassicByWord", {.find = FindMode::WORD_MODE}, TWindowState::LEVEL_COMPLETE},
    {"ClassicByAnagram", {.find = FindMode::WORDANAGRAM_MODE}, TWindowState::LEVEL_COMPLETE},
    {"CasualClassic", {.difficulty = Difficulty::CASUAL_DIFFICULTY}, TWindowState::LEVEL_COMPLETE},
    {"ChallengingClassic", {.difficulty = Difficulty::CHALLENGE_DIFFICULTY}, TWindowState::LEVEL_COMPLETE},
    {"Mirrored", {.mirror = true}, TWindowState::LEVEL_COMPLETE},
    {"MagicLens", {.lens = true}, TWindowState::LEVEL_COMPLETE},
    {"Negative", {.mode = GameMode::NEGATIVE_MODE, .find = FindMode::NEGATIVE_MODE}, TWindowState::LEVEL_COMPLETE},
    {"HalfBaked", {.mode = GameMode::HALFBAKED_MODE, .find = FindMode::HALFBAKED_MODE}, TWindowState::LEVEL_COMPLETE},
    {"Night", {.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE}, TWindowState::LEVEL_COMPLETE},
    {"Mystery", {.mode = GameMode::MYSTERY_MODE, .find = FindMode::MYSTERY_MODE}, TWindowState::LEVEL_COMPLETE},
    {"Memory", {.mode = GameMode::MEMORY_MODE}, TWindowState::LEVEL_COMPLETE},
    {"MemoryFlash", {.mode = GameMode::MEMORYFLASH_MODE}, TWindowState::LEVEL_COMPLETE},
    {"Survival", {.mode = GameMode::SURVIVAL_MODE}, TWindowState::LEVEL_COMPLETE},
};

class FreeModes : public PlayTest, public testing::WithParamInterface<ModeRow> {
 protected:
  // Stands in for the base SetUp and makes scenes 1 to 30 instead of 1 and 2. They must exist
  // before startFree, which launches the game on their folder.
  void SetUp() override {
    for (int scene = 1; scene <= 30; ++scene) scenes.addPlainScene(scene);
  }
};

TEST_P(FreeModes, TheRobotFinishesTheFirstLevel) {
  const ModeRow& row = GetParam();
  startFree(row.free);
  closeStartWindow();
  game->wait(1s);
  closeStartWindow();
  const int toFind = PlayView::itemsToFind();
  // With PLAY_DEBUG set in the environment, up to 40 finds are made one at a time, with the list
  // and the counters printed before each. findAll then carries on from wherever this stops.
  if (std::getenv("PLAY_DEBUG")) {
    for (int i = 0; i < 40 && !support::windowOpen(); ++i) {
      for (const auto& entry : robot->findList()) std::cerr << entry << " | ";
      std::cerr << " total " << PlayView::itemsLeft() << " found " << PlayView::itemsFound() << "\n";
      robot->findOne();
      game->wait(0.5s);
    }
  }
  // The argument is three times the item count, so 12 items pass 36. The result only feeds the
  // failure message; the window opening within ten seconds is the real check.
  const int found = robot->findAll(3 * toFind);
  ASSERT_TRUE(robot->waitForWindow(10s)) << "found " << found << " of " << toFind;
  EXPECT_EQ(support::windowOnShow(), row.result) << static_cast<int>(support::windowOnShow());
  EXPECT_EQ(PlayView::itemsLeft(), 0);
  EXPECT_THAT(support::totalScore(), Gt(0));
}

INSTANTIATE_TEST_SUITE_P(EveryMode, FreeModes, testing::ValuesIn(kFreeModes),
                         [](const testing::TestParamInfo<ModeRow>& info) { return info.param.name; });

}  // namespace
}  // namespace game
