// A plain notice across the top of the stage, for what the player must know of the saves: that one failed, or that
// profiles were brought back from a last good copy. It lies over everything and takes no touch, so play goes on
// beneath it; it stays a while, then fades.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace platform {
class Quad;
class Sprite;
}  // namespace platform

namespace game {

class ExtendTextField;

class SaveNotice {
 public:
  /// Puts the notice, hidden, on top of `layer`.
  explicit SaveNotice(platform::Sprite& layer);
  ~SaveNotice();

  /// Shows the news, under whatever the notice still shows.
  void show(const std::string& news);

  std::shared_ptr<platform::Quad> band;
  std::shared_ptr<ExtendTextField> text;

 private:
  platform::Scope scope_;
};

}  // namespace game
