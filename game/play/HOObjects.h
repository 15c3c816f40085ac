// One item of a scene, or one picture of the find list: a picture that takes touches where it is solid, in a container
// whose position is the picture's centre.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/play/BezierPath.h"
#include "game/play/Item.h"
#include "platform/display/PixelImage.h"
#include "platform/display/Sprite.h"

namespace game {

/// Takes touches only where its pixels are fully opaque, unless it has no hit map.
class PixelPerfectObject : public platform::PixelImage {
 public:
  PixelPerfectObject(platform::Texture texture, std::shared_ptr<const platform::HitMap> hitArea,
                     std::uint8_t touchThreshold = 255);
};

/// Where list icons are made. They are never mirrored.
constexpr double kIconMakeX = -200;

class HOObjects {
 public:
  /// An item of a mirrored level is drawn `mirrored`, in the same box.
  HOObjects(const platform::Texture& texture, std::string objectName, ItemType objectType, int idx, double posX,
            double posY, std::shared_ptr<const platform::HitMap> hitArea, bool mirrored = false);
  HOObjects(const HOObjects&) = delete;
  HOObjects& operator=(const HOObjects&) = delete;

  void Kill();
  /// Shows only the part of its picture between the corners `from` and `to`, given as shares of its width and height;
  /// the part keeps the size and place it has in the whole picture.
  void cropTo(platform::Point from, platform::Point to);
  /// Carries it along the cubic curve through `curve`'s points in `seconds`; `landed` runs once it is there, while
  /// `stillWanted` says so.
  void flyAlong(const std::array<platform::Point, 4>& curve, double seconds, std::function<bool()> stillWanted,
                std::function<void()> landed);

  /// The item it shows: its index in the scene's item list, and what the list says it stands for.
  [[nodiscard]] int id() const { return itemIdx_; }
  [[nodiscard]] ItemType type() const { return itemType_; }

  /// The word it is listed by.
  [[nodiscard]] const std::string& name() const { return name_; }
  /// The container that places, scales and shows it, and the picture in it that takes the touches.
  [[nodiscard]] const platform::Sprite& display() const { return *display_; }
  [[nodiscard]] platform::Sprite& display() { return *display_; }
  [[nodiscard]] const PixelPerfectObject& image() const { return *image_; }
  [[nodiscard]] PixelPerfectObject& image() { return *image_; }
  /// Puts its container last in `parent`, or at `index` among its children, taking it from where it was.
  void showIn(platform::Sprite& parent);
  void showIn(platform::Sprite& parent, int index);

 private:
  std::shared_ptr<platform::Sprite> display_;
  std::shared_ptr<PixelPerfectObject> image_;
  std::string name_;
  int itemIdx_;
  ItemType itemType_;
  BezierPath path_;
};

}  // namespace game
