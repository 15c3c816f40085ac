// Shows a texture at its own size.
#pragma once

#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Filter.h"
#include "platform/display/Texture.h"

namespace platform {

class Image : public DisplayObject {
 public:
  explicit Image(Texture shown = {}) : texture(std::move(shown)) {}

  Texture texture;
  /// Multiplies the picture's colours: black leaves its silhouette.
  Color color = kWhite;
  std::vector<Filter> filters;

  [[nodiscard]] Rect localBounds() const override { return {0, 0, texture.width(), texture.height()}; }
  void draw(Canvas& canvas) const override;

 private:
  struct FilterCache {
    Texture source;
    std::vector<Filter> filters;
    Filtered result;
  };
  mutable FilterCache cache_;
};

}  // namespace platform
