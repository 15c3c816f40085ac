/*
 * Pairs a shared bitmap with the region to show, so that cropping copies no pixels.
 */
#include "platform/display/Texture.h"

namespace platform {

Texture::Texture(std::shared_ptr<const Bitmap> bitmap, double scale) : bitmap_(std::move(bitmap)), scale_(scale) {
  if (bitmap_) region_ = {0, 0, bitmap_->width(), bitmap_->height()};
}

Texture Texture::cropped(const Rect& area) const {
  Texture part = *this;
  // Counts from this region's corner: x = 5 in a region at 10 gives 15.
  part.region_ = region_.intersection({region_.x + std::round(area.x), region_.y + std::round(area.y),
                                       std::round(area.width), std::round(area.height)});
  return part.region_.empty() ? Texture() : part;
}

}  // namespace platform
