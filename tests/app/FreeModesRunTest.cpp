// Each of the ten free modes, entered through the extras window and played by the robot to its end, in the real game
// hosted by the real shell. The four that stars buy are bought on the way.
#include <gmock/gmock.h>

#include "ShellHostedGame.h"
#include "game/model/TPlayer.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunRobot.h"
#include "tests/support/game/Situations.h"
#include "tests/support/game/WindowRobot.h"

namespace game {
namespace {

constexpr int kStarsPerMode = 100;
constexpr int kSurvivalLevelsWon = 8;

struct FreeRun;
void PrintTo(const FreeRun& run, std::ostream* out);

struct FreeRun {
  const char* name;
  support::FreeModeChoice choice;
  ModeProgress TPlayer::*progress;
  int lastScene;
  /// A bonus level on the same scene follows each level.
  bool bonus;
};

// At the normal difficulty, and by pictures where the mode lets the player choose.
const FreeRun kModes[] = {
    {"Classic", {"CLASSIC", true, {0, 1}}, &TPlayer::classic, 30, true},
    {"Memory", {"MEMORY", true, {0, 1}}, &TPlayer::memory, 30, false},
    {"MemoryFlash", {"MEMORY FLASH", true, {1}}, &TPlayer::memoryFlash, 30, false},
    {"Mirrored", {"MIRRORED", true, {0, 1}}, &TPlayer::mirror, 30, true},
    {"MagicLens", {"MAGIC LENS", true, {0, 1}}, &TPlayer::magicLens, 30, true},
    {"HalfBaked", {"HALF BAKED", false, {1}}, &TPlayer::halfBaked, 29, true},
    {"Mystery", {"MYSTERY", false, {1}}, &TPlayer::mystery, 29, true},
    {"Negative", {"NEGATIVE", false, {1}}, &TPlayer::negative, 29, true},
    {"Night", {"NIGHT", false, {1}}, &TPlayer::night, 29, true},
};

void PrintTo(const FreeRun& run, std::ostream* out) { *out << run.name; }

/// The mode's scenes in turn, each with its bonus level if it has them.
std::vector<std::string> freeRoad(const FreeRun& run) {
  std::vector<std::string> road;
  for (int scene = 1; scene <= run.lastScene; ++scene) {
    road.push_back("scene " + std::to_string(scene));
    if (run.bonus) road.push_back("bonus " + std::to_string(scene));
  }
  return road;
}

/// A profile made through the menus, whose player has earned enough stars to buy one mode.
class ExtrasPlayer : public testing::Test {
 protected:
  void SetUp() override {
    game.launch();
    support::WindowRobot hand(game.stage());
    hand.createProfile("Robin");
    hand.press("SELECT");
    support::starsEarned(kStarsPerMode);
    support::saveTheGame();
    robot.emplace(game.stage());
  }

  support::ShellHostedGame game;
  std::optional<support::RunRobot> robot;
};

class FreeModeRun : public ExtrasPlayer, public testing::WithParamInterface<FreeRun> {};

using FreeModeStretch = FreeModeRun;

TEST_P(FreeModeStretch, TheFirstThreeLevels) {
  robot->startFree(GetParam().choice);
  EXPECT_EQ(robot->playOn([](int level) { return level == 4; }), std::nullopt);
  const auto road = freeRoad(GetParam());
  EXPECT_EQ(robot->road, std::vector(road.begin(), road.begin() + 3));
}

using FreeModeMarathon = FreeModeRun;

TEST_P(FreeModeMarathon, TheRobotPlaysItToItsEnd) {
  const FreeRun& run = GetParam();
  robot->startFree(run.choice);
  EXPECT_EQ(robot->playOn(), TWindowState::CONGRATULATIONS);
  EXPECT_EQ(robot->road, freeRoad(run));
  support::printScores(robot->scores());
  game.relaunch();
  const TPlayer& stored = support::profile();
  EXPECT_FALSE((stored.*run.progress).started);
  EXPECT_EQ(stored.starEarned, run.choice.secondPage ? kStarsPerMode : 0);
}

const auto kNames = [](const testing::TestParamInfo<FreeRun>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Extras, FreeModeStretch, testing::ValuesIn(kModes), kNames);
INSTANTIATE_TEST_SUITE_P(Extras, FreeModeMarathon, testing::ValuesIn(kModes), kNames);

// Survival has no last scene: it goes on from one random scene to another until the clock wins.
TEST_F(ExtrasPlayer, SurvivalGoesOnFromSceneToSceneUntilTheClockRunsOut) {
  robot->startFree({"SURVIVAL", true, {}});
  EXPECT_EQ(robot->playOn([](int level) { return level > kSurvivalLevelsWon; }), std::nullopt);
  EXPECT_EQ(robot->loseToTheClock(), TWindowState::TIMES_UP);
  ASSERT_EQ(robot->road.size(), std::size_t(kSurvivalLevelsWon + 1));
  EXPECT_EQ(std::ranges::adjacent_find(robot->road), robot->road.end());
  game.relaunch();
  EXPECT_FALSE(support::profile().survival.started);
}

}  // namespace
}  // namespace game
