/*
 * Boils an atlas down once to a grid of alpha samples, then answers each touch by looking up the
 * sample under it.
 */
#include "platform/display/PixelImage.h"

#include <algorithm>

namespace platform {

HitMap::HitMap(const Bitmap& atlas, double resolution)
    : resolution_(resolution),
      width_(static_cast<int>(std::ceil(atlas.width() * resolution))),
      height_(static_cast<int>(std::ceil(atlas.height() * resolution))) {
  const auto sampled = [resolution](int sample, int size) {
    // Reads the pixel at the sample's middle: at 0.5, sample 3 reads pixel 7. As the grid's size
    // is rounded up, the last middle can fall past the edge (sample 2 of a 5-pixel row gives 5),
    // hence the cap.
    return std::min(static_cast<int>((sample + 0.5) / resolution), size - 1);
  };
  samples_.reserve(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    const Pixel* row = atlas.row(sampled(y, atlas.height()));
    for (int x = 0; x < width_; ++x) samples_.push_back(alphaOf(row[sampled(x, atlas.width())]));
  }
}

std::uint8_t HitMap::alphaAt(Point pixel) const {
  const Point sample = pixel * resolution_;
  if (!Rect(0, 0, width_, height_).contains(sample)) return 0;
  return samples_[static_cast<std::size_t>(sample.y) * width_ + static_cast<std::size_t>(sample.x)];
}

DisplayObject* PixelImage::hitTest(Point local) {
  // With a map the margins play no part. The point is scaled to texture pixels and moved by the
  // region's corner, because the map covers the whole atlas.
  const bool hit = hitMap ? localBounds().contains(local) &&
                                hitMap->alphaAt(texture.region().topLeft() + local * texture.scale()) >= threshold
                          : localBounds().grown(touchMarginX, touchMarginY).contains(local);
  return hit ? this : nullptr;
}

}  // namespace platform
