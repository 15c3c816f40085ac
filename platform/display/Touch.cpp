/*
 * Picks the touches of one phase out of an event, as copies: either the first one, if there is
 * one, or all in their order.
 */
#include "platform/display/Touch.h"

#include <algorithm>

namespace platform {

std::optional<Touch> TouchEvent::getTouch(TouchPhase phase) const {
  const auto found = std::ranges::find(touches, phase, &Touch::phase);
  return found == touches.end() ? std::nullopt : std::optional(*found);
}

std::vector<Touch> TouchEvent::getTouches(TouchPhase phase) const {
  std::vector<Touch> matching = touches;
  std::erase_if(matching, [phase](const Touch& touch) { return touch.phase != phase; });
  return matching;
}

}  // namespace platform
