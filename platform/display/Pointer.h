// Turns fingers, the mouse and its wheel into the events of a stage's objects. Positions are in window pixels.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/Stage.h"

namespace platform {

struct FingerChange {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Point position;
};

class Pointer {
 public:
  explicit Pointer(Stage& stage) : stage_(stage) {}

  /// Changes that happen together reach a listener in one event.
  void touch(std::span<const FingerChange> changes);
  void hover(Point position);
  void wheel(Point position, double notches);
  /// Forgets the fingers that are down, so that lifting them does nothing.
  void cancel() { fingers_.clear(); }

  [[nodiscard]] bool showsHand() const;

 private:
  struct Finger {
    Handle target;
    Point position;
  };

  [[nodiscard]] Point onStage(Point position) const;

  Stage& stage_;
  std::map<int, Finger> fingers_;
  std::vector<Handle> hovered_;
};

}  // namespace platform
