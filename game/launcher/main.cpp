// The game on its own, with no shell: as its makers try it.
#include "game/runtime/Main.h"

#include <iostream>

#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/FrameLoop.h"
#include "platform/display/Stage.h"

int main() {
  game::Settings settings = game::Settings::alone();
  try {
    platform::Runtime app({.title = settings.Name});
    game::Main game(std::move(settings));
    platform::stage().addChild(game.root());
    platform::runFrameLoop();
  } catch (const platform::Error& error) {
    std::cerr << error.what() << '\n';
    return 2;
  }
}
