#include "platform/display/Viewport.h"

namespace platform {

Viewport::Viewport(double logicalWidth, double logicalHeight) : logical_(0, 0, logicalWidth, logicalHeight) {
  clipRect = logical_;
}

void Viewport::stretchOver(const Rect& area) {
  setPosition(area.topLeft());
  setWidth(area.width);
  setHeight(area.height);
}

DisplayObject* Viewport::hitTest(Point local) { return started_ ? Sprite::hitTest(local) : nullptr; }

void Viewport::advance(Seconds elapsed) {
  if (started_) Sprite::advance(elapsed);
}

}  // namespace platform
