// An image that takes touches only where it is solid, and the map of an atlas's alpha that tells it where that is.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Image.h"

namespace platform {

class HitMap {
 public:
  /// A `resolution` of 0.5 keeps one sample for every two pixels each way.
  HitMap(const Bitmap& atlas, double resolution);

  /// At a pixel of the atlas.
  [[nodiscard]] std::uint8_t alphaAt(Point pixel) const;

 private:
  double resolution_;
  int width_;
  int height_;
  std::vector<std::uint8_t> samples_;
};

class PixelImage : public Image {
 public:
  using Image::Image;

  /// Of the atlas that the texture is part of. Without one the image's rectangle counts, grown by the margins.
  std::shared_ptr<const HitMap> hitMap;
  std::uint8_t threshold = 255;
  double touchMarginX = 0;
  double touchMarginY = 0;

  [[nodiscard]] DisplayObject* hitTest(Point local) override;
};

}  // namespace platform
