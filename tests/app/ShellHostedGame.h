// The real game hosted by the real shell, as players run it, saving to a folder that outlives one run of the app so
// that the app can be started again over the same saves.
#pragma once

#include <optional>

#include "tests/support/TemporaryFolder.h"
#include "tests/support/shell/ShellApp.h"

namespace support {

class ShellHostedGame {
 public:
  /// Starts the app and waits until the game shows its main menu.
  void launch();
  /// Closes the app as the player does, which lets the game save, and starts it again.
  void relaunch();

  [[nodiscard]] HeadlessStage& stage() { return app_->stage(); }

 private:
  TemporaryFolder saves_;
  std::optional<ShellApp> app_;
};

}  // namespace support
