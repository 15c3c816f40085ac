// The door to Ambrose's laboratory: two leaves with the three emblems, between two pieces of wall.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class ParticleSystem;
class TextureAtlas;
}  // namespace platform

namespace game {

class DoubleDoor : public platform::Sprite {
 public:
  explicit DoubleDoor(const platform::TextureAtlas& atlas);

  /// The emblems light up, the leaves shake off their dust and slide apart. It takes 11 seconds.
  void open(std::function<void()> onOpen);

 private:
  std::shared_ptr<platform::Sprite> addLeaf(const platform::TextureAtlas& atlas, const char* picture, double centerX);
  void addEmblem(platform::Sprite& leaf, const platform::TextureAtlas& atlas, const char* picture, double centerY);

  std::shared_ptr<platform::Sprite> left_;
  std::shared_ptr<platform::Sprite> right_;
  std::vector<std::shared_ptr<platform::DisplayObject>> emblems_;
  std::shared_ptr<platform::ParticleSystem> dust_;
};

}  // namespace game
