// A rectangle of one colour.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace platform {

// The rectangle is set at construction and serves as both bounds and drawn shape; the colour is
// public and read at each draw.
class Quad : public DisplayObject {
 public:
  Quad(double width, double height, Color fill = kWhite) : color(fill), area_(0, 0, width, height) {}

  Color color;

  [[nodiscard]] Rect localBounds() const override { return area_; }
  void draw(Canvas& canvas) const override;

 private:
  Rect area_;
};

}  // namespace platform
