// Who made the game and what it is made of, over the main menu until the next tap.
#pragma once

#include <memory>

namespace platform {
class Sprite;
class TextureAtlas;
}  // namespace platform

namespace game {

struct Settings;

class Credits {
 public:
  /// The credits line names the game and its version from `settings`.
  explicit Credits(const Settings& settings) : settings_(settings) {}

  /// Builds the overlay hidden, on top of `layer`; the studio's logo comes from the menu's atlas.
  void init(platform::Sprite& layer, const platform::TextureAtlas& titleAtlas);
  void show();
  void Kill();

  std::shared_ptr<platform::Sprite> creditsContainer;

 private:
  const Settings& settings_;
};

}  // namespace game
