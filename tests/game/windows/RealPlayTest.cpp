// The way a new player takes with the real play screen, on scenes made of plain shapes: from an empty save into the
// arcade, out through the pause, and back into the same level after the app is closed and opened again.
#include <gmock/gmock.h>

#include "game/play/GameScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/Image.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/WindowRobot.h"

namespace game {
namespace {

struct WithThePlayScreen : testing::Test {
  WithThePlayScreen() {
    scenes.addPlainScene(16);
    scenes.addPlainScene(17);
  }
  [[nodiscard]] platform::RuntimeOptions inTheFolder() const {
    platform::RuntimeOptions options;
    options.appFolder = scenes.appFolder();
    return options;
  }
  static Screen* current() { return support::currentScreen(); }
  /// Closes the help page that the level opens with, if any.
  void closeHelp() {
    if (!support::windowOpen()) return;
    for (const char* caption : {"GOT IT!", "READY!"}) {
      if (robot->button(caption)) return robot->press(caption);
    }
  }

  support::FixtureScenes scenes;
  std::unique_ptr<support::RunningGame> game =
      std::make_unique<support::RunningGame>(support::aloneSettings(), inTheFolder());
  std::unique_ptr<support::WindowRobot> robot = std::make_unique<support::WindowRobot>(*game);
};

TEST_F(WithThePlayScreen, ANewPlayerPlaysTheArcadeLeavesThroughThePauseAndContinuesAfterARestart) {
  robot->press("ARCADE");
  robot->type("Ada");
  robot->press("DONE");
  robot->press("SELECT");
  robot->press("ARCADE");
  robot->press("PLAY!");
  robot->settle();
  ASSERT_EQ(current(), &support::playScreen());
  closeHelp();
  support::HeadlessStage::screenshot("play-arcade-level-1");
  game->tap(support::PlayView::button(PlayHud::Role::PAUSEBUTTON_ID));
  EXPECT_EQ(support::windowOnShow(), TWindowState::PAUSE_GAME);
  support::HeadlessStage::screenshot("play-arcade-paused");
  robot->press("MAIN MENU");
  robot->settle();
  ASSERT_EQ(current(), &support::mainMenu());

  game->restart();
  EXPECT_TRUE(robot->shows("Ada!"));
  robot->press("ARCADE");
  EXPECT_EQ(support::windowOnShow(), TWindowState::SHOWARCADE_SAVED);
  robot->press("CONTINUE");
  robot->settle();
  EXPECT_EQ(current(), &support::playScreen());
  EXPECT_EQ(support::arcadeLevel(), 1);
}

}  // namespace
}  // namespace game
