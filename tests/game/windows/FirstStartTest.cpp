// The whole way a new player takes, by mouse but for the name: from an empty save into the arcade and back.
#include "game/screens/MainMenuScreen.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

TEST_F(OnTheMenu, ANewPlayerMakesAProfilePlaysTheArcadePausesLeavesAndContinuesAfterARestart) {
  {
    PlayStandIn play;
    robot.press("ARCADE");
    robot.type("Ada");
    robot.press("DONE");
    robot.press("SELECT");
    robot.press("ARCADE");
    robot.press("PLAY!");
    robot.settle();
    ASSERT_EQ(current(), &play);
    support::inArcadeLevel(1);
    support::arcadeReached(1);
    layer().showWindow(TWindowState::PAUSE_GAME);
    robot.press("MAIN MENU");
    robot.settle();
    EXPECT_THAT(play.calls, testing::ElementsAre("pause", "save"));
    EXPECT_EQ(current(), &support::mainMenu());
    game.restart();
  }
  PlayStandIn play;
  EXPECT_TRUE(robot.shows("Ada!"));
  robot.press("ARCADE");
  EXPECT_EQ(layer().activeState, TWindowState::SHOWARCADE_SAVED);
  robot.press("CONTINUE");
  robot.settle();
  EXPECT_EQ(current(), &play);
  EXPECT_TRUE(support::continuesSavedGame() && support::arcadeCampaignOn());
}

}  // namespace
}  // namespace game
