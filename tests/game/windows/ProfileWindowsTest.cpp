#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/game/windows/WindowsFixture.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST_F(OnTheMenu, AFirstStartAsksForANameAndGreetsItsOwner) {
  shoot("menu-first-start");
  EXPECT_TRUE(robot.shows("Adventurer!"));
  EXPECT_FALSE(global()._mainMenuScreen->extrasEnabled());
  robot.press("STORY");
  EXPECT_EQ(layer().activeState, TWindowState::CREATE_NEW_PLAYER);
  EXPECT_FALSE(robot.button("DONE")->enabled());
  robot.type("Ada");
  EXPECT_TRUE(robot.button("DONE")->enabled());
  shoot("window-create-profile");
  robot.press("DONE");
  EXPECT_EQ(layer().activeState, TWindowState::CHANGE_PLAYER);
  shoot("window-profile-list");
  robot.press("SELECT");
  EXPECT_FALSE(windowOpen());
  EXPECT_TRUE(robot.shows("Ada!"));
  EXPECT_TRUE(global()._mainMenuScreen->extrasEnabled());
  shoot("menu-with-profile");
}

}  // namespace
}  // namespace game
