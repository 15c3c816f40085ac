/*
 * Draws the rectangle in whatever colour it has now.
 */
#include "platform/display/Quad.h"

#include "platform/display/Canvas.h"

namespace platform {

void Quad::draw(Canvas& canvas) const { canvas.fill(area_, color); }

}  // namespace platform
