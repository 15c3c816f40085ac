/*
 * Builds one picture inside a sprite, and shows, flies and crops it. The constructor puts the
 * sprite's pivot and position at the picture's centre, so scaling or flying the sprite works about
 * that point while the picture keeps its own offset inside.
 */
#include "game/play/HOObjects.h"

namespace game {

PixelPerfectObject::PixelPerfectObject(platform::Texture texture, std::shared_ptr<const platform::HitMap> hitArea,
                                       std::uint8_t touchThreshold)
    : PixelImage(std::move(texture)) {
  hitMap = std::move(hitArea);
  threshold = touchThreshold;
}

HOObjects::HOObjects(const platform::Texture& texture, std::string objectName, ItemType objectType, int idx,
                     double posX, double posY, std::shared_ptr<const platform::HitMap> hitArea, bool mirrored)
    : display_(std::make_shared<platform::Sprite>()),
      image_(std::make_shared<PixelPerfectObject>(texture, std::move(hitArea))),
      name_(std::move(objectName)),
      itemIdx_(idx),
      itemType_(objectType) {
  const double width = image_->width(), height = image_->height();
  if (mirrored && posX != kIconMakeX) {
    // The picture turns about its own left edge, so it is moved right by its width to keep its box.
    image_->scaleX = -1;
    image_->x = width;
    // For a mirrored item posX is the right edge: with posX 300 and width 40 the box runs from 260
    // to 300 and the sprite stands at 280.
    posX -= width;
  }
  display_->addChild(image_);
  display_->pivotX = width / 2;
  display_->pivotY = height / 2;
  display_->setPosition(posX + width / 2, posY + height / 2);
  display_->name = std::to_string(idx);
  // Without a hit map the opaque-pixel test is off, so a findable can also be hit on its
  // see-through parts.
  if (objectType == ItemType::AS_HO_OBJECT_ID) image_->hitMap = nullptr;
  if (objectType == ItemType::AS_BG2_ID) {
    image_->hitMap = nullptr;
    display_->touchable = false;
  }
}

void HOObjects::Kill() {
  display_->removeFromParent();
  path_.kill();
}

void HOObjects::showIn(platform::Sprite& parent) { parent.addChild(display_); }

void HOObjects::showIn(platform::Sprite& parent, int index) { parent.addChildAt(display_, index); }

void HOObjects::flyAlong(const std::array<platform::Point, 4>& curve, double seconds, std::function<bool()> stillWanted,
                         std::function<void()> landed) {
  path_.setFollower(display_);
  path_.init(curve);
  path_.start(seconds, platform::Ease::Linear, std::move(stillWanted), std::move(landed));
}

void HOObjects::cropTo(platform::Point from, platform::Point to) {
  const platform::Texture& whole = image_->texture;
  const platform::Rect region = whole.region();
  // A region 80 wide with from.x at 0.5 gives a part that starts at 40, which at a scale of 2
  // shifts the picture by 20.
  const platform::Rect part(region.width * from.x, region.height * from.y, region.width * (to.x - from.x),
                            region.height * (to.y - from.y));
  // The part keeps the size it has in the whole picture, so it stands centred where the whole one would.
  const platform::Point shift{part.x / whole.scale(), part.y / whole.scale()};
  // The name whole refers to the very texture replaced here, so the part and the shift have to be
  // worked out first.
  image_->texture = whole.cropped(part);
  image_->x += shift.x;
  image_->y += shift.y;
}

}  // namespace game
