// A texture that display objects are drawn into. Images that show it follow its changes.
#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class RenderTexture {
 public:
  RenderTexture(int width, int height) : bitmap_(Bitmap::create(width, height)) {}

  [[nodiscard]] Texture texture() const { return Texture(bitmap_); }

  void clear();
  /// Draws over what is there, with the object's own placement, alpha and blend mode.
  void draw(const DisplayObject& object);

 private:
  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace platform
