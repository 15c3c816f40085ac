/*
 * Fits a fixed logical size into an area of the parent, and passes hit tests and time on to the
 * sprite only while started.
 */
#include "platform/display/Viewport.h"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport::Viewport(double logicalWidth, double logicalHeight) : logical_(0, 0, logicalWidth, logicalHeight) {
  clipRect = logical_;
}

void Viewport::stretchOver(const Rect& area) {
  setPosition(area.topLeft());
  setWidth(area.width);
  setHeight(area.height);
}

void Viewport::fitInto(const Rect& area) {
  // The smaller ratio keeps both sides inside: 800 by 600 in 1600 by 900 takes 1.5, giving 1200 by
  // 900 and bars of 200.
  const double scale = std::min(area.width / logical_.width, area.height / logical_.height);
  const double width = logical_.width * scale, height = logical_.height * scale;
  // Whole pixels at the corner keep the picture's texels on the window's own.
  setPosition(std::round(area.x + (area.width - width) / 2), std::round(area.y + (area.height - height) / 2));
  setWidth(width);
  setHeight(height);
}

DisplayObject* Viewport::hitTest(Point local) { return started_ ? Sprite::hitTest(local) : nullptr; }

void Viewport::advance(Seconds elapsed) {
  if (started_) Sprite::advance(elapsed);
}

}  // namespace platform
