// The way into a match-3 board from the real play screen: the level before it ends, and the board comes next.
#include <gmock/gmock.h>

#include "game/match3/Match3MiniGameArcade.h"
#include "game/play/GameScreen.h"
#include "game/windows/TWindowDisplay.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/Match3Robot.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"
#include "tests/support/game/WindowRobot.h"

namespace game {
namespace {

TEST(AfterAHiddenObjectLevel, TheFifthArcadeLevelIsAMatch3Board) {
  support::FixtureScenes scenes;
  scenes.addPlainScene(16);
  platform::RuntimeOptions options;
  options.appFolder = scenes.appFolder();
  support::RunningGame game(support::aloneSettings(), options);
  support::WindowRobot robot(game);
  robot.press("ARCADE");
  robot.type("Ada");
  robot.press("DONE");
  robot.press("SELECT");
  robot.press("ARCADE");
  robot.press("PLAY!");
  robot.settle();
  ASSERT_EQ(support::RunningGame::currentScreen(), &support::playScreen());

  // The fourth level's summary has advanced the counter, and its NEXT LEVEL goes on.
  support::inArcadeLevel(5);
  support::playScreen().onLevelComplete();
  robot.settle();
  ASSERT_EQ(support::RunningGame::currentScreen(), &support::arcadeBoard());
  EXPECT_EQ(support::windowOnShow(), TWindowState::MATCH3_START);
  robot.press("START");
  EXPECT_EQ(support::Match3Robot::screen().totalMoveLeft(), 35);
}

}  // namespace
}  // namespace game
