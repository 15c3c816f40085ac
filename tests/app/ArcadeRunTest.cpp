// The arcade's 300 levels, won in order by the robot from a new profile, in the real game hosted by the real shell.
// On its way the game awards every achievement by its own rules.
#include <gmock/gmock.h>

#include "ShellHostedGame.h"
#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/TPlayer.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunRobot.h"
#include "tests/support/game/WindowRobot.h"

namespace game {
namespace {

using support::Award;
using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::StartsWith;

constexpr int kArcadeLevels = 300;

/// The arcade's levels in turn, from `first` to `last`, a match-3 board at every fifth.
std::vector<std::string> arcadeRoad(int first, int last) {
  std::vector<std::string> road;
  for (int level = first; level <= last; ++level) {
    road.push_back((level % 5 == 0 ? "board " : "level ") + std::to_string(level));
  }
  return road;
}

auto awarded(AchievementId id, const testing::Matcher<std::string>& where, const testing::Matcher<int>& counter) {
  return AllOf(Field(&Award::id, id), Field(&Award::toast, std::string(Achievement::row(id).title)),
               Field(&Award::where, where), Field(&Award::counter, counter));
}

class ArcadeRun : public testing::Test {
 protected:
  void SetUp() override {
    game.launch();
    support::WindowRobot hand(game.stage());
    hand.createProfile("Robin");
    hand.press("SELECT");
    robot.emplace(game.stage());
  }

  support::ShellHostedGame game;
  std::optional<support::RunRobot> robot;
};

TEST_F(ArcadeRun, TheFirstLevelsAndBoardGoOnFromTheSaveAfterARestart) {
  robot->startArcade();
  EXPECT_EQ(robot->playOn([](int level) { return level == 8; }), std::nullopt);
  EXPECT_EQ(robot->road, arcadeRoad(1, 7));
  const int stars = support::stars();
  EXPECT_GE(stars, 6);
  game.relaunch();
  robot.emplace(game.stage());
  robot->continueArcade();
  EXPECT_EQ(robot->playOn([](int level) { return level == 4; }), std::nullopt);
  EXPECT_EQ(robot->road, arcadeRoad(8, 10));
  EXPECT_GT(support::stars(), stars);
}

using ArcadeMarathon = ArcadeRun;

TEST_F(ArcadeMarathon, TheRobotWinsAllThreeHundredLevelsInOrderFromANewProfile) {
  robot->startArcade();
  EXPECT_EQ(robot->playOn(), TWindowState::ARCADE_COMPLETE_ALL);
  EXPECT_EQ(robot->road, arcadeRoad(1, kArcadeLevels));
  // Each at the moment its counter reaches its target (a board's cascade removes several tiles in one frame). PRO
  // counts every level won without a hint, and the robot never asks for one; the score of a scene or of a board may
  // be the one that passes half a million; the cup follows the sixth as its toast leaves.
  EXPECT_THAT(robot->awards,
              testing::UnorderedElementsAre(awarded(AchievementId::ITEM_HUNTER, StartsWith("level "), 2000),
                                            awarded(AchievementId::ADDICTED, testing::_, testing::Ge(500000)),
                                            awarded(AchievementId::PUZZLER, StartsWith("board "), testing::Ge(400)),
                                            awarded(AchievementId::PRO, "board 50", 50),
                                            awarded(AchievementId::CORRANDER, StartsWith("level "), 30),
                                            awarded(AchievementId::GAME_COMPLETED, "board 300", 0),
                                            awarded(AchievementId::GRAND_CUP, "board 300", 0)));
  ASSERT_EQ(robot->awards.size(), std::size_t(kAchievementCount));
  EXPECT_EQ(robot->awards.back().id, AchievementId::GRAND_CUP);
  RecordProperty("retries", robot->retries);
  std::printf("played again after a loss: %d\n", robot->retries);
  support::printScores(robot->scores());

  // The profile as the game stored it, on the disk, when the player closed the app on the menu.
  const TPlayer played = support::profile();
  std::vector<int> counters = *played.achievementCounter;
  game.relaunch();
  TPlayer stored = support::profile();
  EXPECT_THAT(*stored.unlocked, Each(true));
  EXPECT_FALSE(stored.arcade.started);
  EXPECT_EQ(stored.arcade.currentLevel, kArcadeLevels);
  // A star for each level won, but for the last, which closes the arcade instead.
  EXPECT_EQ(stored.starEarned, kArcadeLevels - 1);
  // A board's count of removed tiles starts again with every board, and the last one's has no save after it.
  counters[static_cast<std::size_t>(AchievementId::PUZZLER)] = stored.achievementCounter[AchievementId::PUZZLER];
  EXPECT_EQ(*stored.achievementCounter, counters);
  stored.achievementCounter = played.achievementCounter;
  EXPECT_EQ(stored, played);
}

}  // namespace
}  // namespace game
