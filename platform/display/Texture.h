// A picture that can be shown: a region of a bitmap, and how many of its pixels make a point. Cheap to copy.
#pragma once

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace platform {

class Texture {
 public:
  /// The empty texture has no size and draws nothing.
  Texture() = default;
  explicit Texture(std::shared_ptr<const Bitmap> bitmap, double scale = 1);

  /// The part of this one at `area`, which is in pixels and is cut to fit.
  [[nodiscard]] Texture cropped(const Rect& area) const;

  explicit operator bool() const { return bitmap_ != nullptr; }
  /// In points.
  [[nodiscard]] double width() const { return region_.width / scale_; }
  [[nodiscard]] double height() const { return region_.height / scale_; }

  [[nodiscard]] const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
  [[nodiscard]] const Rect& region() const { return region_; }
  [[nodiscard]] double scale() const { return scale_; }

  bool operator==(const Texture&) const = default;

 private:
  std::shared_ptr<const Bitmap> bitmap_;
  Rect region_;
  double scale_ = 1;
};

}  // namespace platform
