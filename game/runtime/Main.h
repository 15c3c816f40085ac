// The module's root. It waits for the shell where there is one, then starts the game; destroying it stops the game and
// frees all that it held.
#pragma once

#include <memory>

#include "game/runtime/Global.h"
#include "platform/core/Scope.h"

namespace platform {
class Viewport;
}

namespace game {

class Main {
 public:
  explicit Main(Settings settings);

 private:
  void StartGame(bool hd);

  Global global_;
  platform::Scope scope_;
};

}  // namespace game
