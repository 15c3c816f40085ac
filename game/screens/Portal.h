// The magic scroll that takes the heroes home: a page that rises from below, with two glowing circles turning on it.
#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform {
class Texture;
class TextureAtlas;
}  // namespace platform

namespace game {

class Portal : public platform::Sprite {
 public:
  /// It waits out of sight below the stage.
  /// `page` is the journal's page that it carries, of the window atlas.
  Portal(const platform::TextureAtlas& atlas, const platform::Texture& page);

  void open();

 private:
  /// A circle and its glow, which turn as one.
  struct Ring {
    std::shared_ptr<platform::Sprite> group;
    std::shared_ptr<platform::DisplayObject> glow;
  };

  Ring addRing(const platform::TextureAtlas& atlas, const char* circle, const char* glow);

  Ring inner_;
  Ring outer_;
};

}  // namespace game
