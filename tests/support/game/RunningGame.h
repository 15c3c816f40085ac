// The real game on the headless stage, without a shell, saving to a temporary folder.
#pragma once

#include <memory>
#include <string>

#include "game/runtime/Global.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/game/Screens.h"

namespace game {
class Main;
}

namespace platform {
class Disk;
}

namespace support {

/// The settings of the game on its own, as its launcher runs it.
[[nodiscard]] game::Settings aloneSettings();

class RunningGame : public HeadlessStage {
 public:
  /// Starts the game and waits until it is settled, which is on the main menu.
  explicit RunningGame(game::Settings settings = aloneSettings(), const platform::RuntimeOptions& options = {});
  ~RunningGame();

  /// Closes the app as the player would, which lets the current screen save, and starts it again.
  void restart();
  /// Starts again with only what had reached the disk, as after a power cut.
  void crashAndRestart();

  /// Waits until no fade runs. Throws when one is still running after half a minute.
  void settle();
  /// Fades to the screen and settles.
  void goTo(game::Screen& screen);
  [[nodiscard]] static game::Screen* currentScreen() { return support::currentScreen(); }

 private:
  class PowerCutDisk;

  RunningGame(game::Settings settings, platform::RuntimeOptions options, std::shared_ptr<PowerCutDisk> disk);
  void start();

  game::Settings settings_;
  std::shared_ptr<PowerCutDisk> disk_;
  std::unique_ptr<game::Main> main_;
};

}  // namespace support
