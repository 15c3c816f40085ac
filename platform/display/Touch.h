// Fingers on the screen, as the display objects under them hear of it.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  /// In the listener's global space: the logical stage of its Viewport, or else the stage.
  Point position;
  Point previous;
  /// What the finger came down on. It keeps the touch until the finger lifts.
  DisplayObject* target = nullptr;
};

/// Goes to the touched object and then to each of its ancestors. The mouse wheel arrives as two fingers that move
/// apart or together, without ever beginning or ending, so that it presses nothing.
struct TouchEvent {
  /// The touches that changed in this event and whose target is the listening object or lies inside it.
  std::vector<Touch> touches;
  /// Set it to keep the event from the ancestors.
  bool stopped = false;

  [[nodiscard]] std::optional<Touch> getTouch(TouchPhase phase) const;
  [[nodiscard]] std::vector<Touch> getTouches(TouchPhase phase) const;
};

}  // namespace platform
