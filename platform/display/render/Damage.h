// What has to be painted again between one frame and the next.
#pragma once

#include <vector>

#include "platform/display/Canvas.h"

namespace platform {

/// Rectangles that don't overlap and that hold every pixel in which the two lists can differ.
[[nodiscard]] std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after);

}  // namespace platform
