// The game as the shell first meets it, with no root on the stage: made with its settings, and, once the rest is
// made, with every part and screen too. While it lives the game's own lookups (`shellBridge()`, `playContext()`,
// `saveData()`, `starReward()`) find its parts, so a test reaches them as the rest of the game does.
#pragma once

#include <memory>

namespace game {
class Global;
struct Settings;
}  // namespace game

namespace support {

class LoadedGame {
 public:
  /// Makes only what the wait for the shell needs: the play context and the bridge.
  explicit LoadedGame(const game::Settings& settings);
  LoadedGame(const LoadedGame&) = delete;
  LoadedGame& operator=(const LoadedGame&) = delete;
  ~LoadedGame();

  /// Makes the rest of the parts and the screens, as the module does once the shell has answered.
  void makeTheRest();

 private:
  std::unique_ptr<game::Global> registry_;
};

}  // namespace support
