// Paints a draw list into a bitmap, on the processor.
#pragma once

#include "platform/display/Canvas.h"

namespace platform {

void paint(const DrawList& commands, Bitmap& target);
/// Only the pixels in `area`, which come out exactly as they would in a whole painting.
void paint(const DrawList& commands, Bitmap& target, const Rect& area);

}  // namespace platform
