// Who made the game and what it is made of, over the main menu until the next tap.
#pragma once

#include <memory>

namespace platform {
class Sprite;
class TextureAtlas;
}  // namespace platform

namespace game {

class Credits {
 public:
  /// Builds the overlay hidden, on top of the screen layer; the studio's logo comes from the menu's atlas.
  void init(const platform::TextureAtlas& titleAtlas);
  void show();
  void Kill();

  std::shared_ptr<platform::Sprite> creditsContainer;
};

}  // namespace game
