/*
 * Records an object on a canvas of the bitmap's size, then paints the recording into the bitmap
 * that its textures share.
 */
#include "platform/display/RenderTexture.h"

#include <algorithm>

#include "platform/display/render/SoftwarePainter.h"

namespace platform {

void RenderTexture::clear() { std::ranges::fill(bitmap_->edit(), 0); }

void RenderTexture::draw(const DisplayObject& object) {
  Canvas canvas({0, 0, bitmap_->width(), bitmap_->height()});
  canvas.draw(object);
  paint(canvas.take(), *bitmap_);
}

}  // namespace platform
