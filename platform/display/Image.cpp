/*
 * Draws a texture in its colour and, when there are filters, draws their cached result, which is
 * rebuilt only after the texture or the filter list has changed.
 */
#include "platform/display/Image.h"

#include "platform/display/Canvas.h"

namespace platform {

void Image::draw(Canvas& canvas) const {
  if (filters.empty()) {
    canvas.picture(texture, {}, color);
    return;
  }
  if (cache_.source != texture || cache_.filters != filters)
    cache_ = {texture, filters, applyFilters(texture, filters)};
  // The margin is divided by the texture's scale before it shifts the filtered picture up and
  // left.
  const double margin = cache_.result.margin / texture.scale();
  canvas.picture(cache_.result.texture, Matrix::translation({-margin, -margin}), color);
}

}  // namespace platform
