// The module's root. It waits for the shell where there is one, then starts the game; destroying it stops the game and
// frees all that it held.
#pragma once

#include <memory>
#include <span>

#include "game/runtime/Global.h"
#include "platform/core/Scope.h"

namespace platform {
class Sprite;
class Viewport;
}  // namespace platform

namespace game {

class Game;

class Main {
 public:
  /// Starts at once, or in the maker modes once the shell is ready. In embed mode the assets come from `embedded`.
  explicit Main(Settings settings, std::span<const EmbeddedAsset> embedded = {});
  ~Main();

  /// What the game shows. Whoever runs it puts it on the stage.
  [[nodiscard]] const std::shared_ptr<platform::Sprite>& root() const { return root_; }
  [[nodiscard]] Global& registry() { return global_; }
  /// Whether the game has started, which in the maker modes waits for the shell.
  [[nodiscard]] bool started() const { return game_ != nullptr; }

 private:
  void StartGame();
  void resizeStage();

  Global global_;
  bool hd_ = false;
  std::shared_ptr<platform::Sprite> root_;
  std::shared_ptr<platform::Viewport> display_;
  std::unique_ptr<Game> game_;
  platform::Scope waiting_;  ///< For the shell.
  platform::Scope scope_;
};

}  // namespace game
