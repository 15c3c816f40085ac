/*
 * Starts the game inside the shell over a save folder that belongs to the fixture, not to the app,
 * so a relaunch finds the saves of the run before; a start that misses the main menu throws.
 */
#include "ShellHostedGame.h"

#include <stdexcept>

#include "game/runtime/Global.h"
#include "game/runtime/Screen.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/core/Runtime.h"
#include "tests/support/game/Screens.h"

namespace support {

void ShellHostedGame::launch() {
  ShellOptions options;
  options.builtInGame = hollowmere2ModuleEntry();
  options.storageFolder = saves_.path();
  app_.emplace(std::move(options));
  app_->startAndLoad();
  const bool onMenu =
      app_->stage().waitUntil([] { return !support::fading() && support::currentScreen() == &support::mainMenu(); });
  if (!onMenu) throw std::runtime_error("the hosted game did not reach its main menu");
}

void ShellHostedGame::relaunch() {
  // This has to precede the reset: the game saves on being deactivated, and after the reset no app
  // is left to do so.
  platform::runtime().setActive(false);
  app_.reset();
  launch();
}

}  // namespace support
