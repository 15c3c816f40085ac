// A stage within the stage: a game draws on its own fixed logical size, however large that is shown. Everything inside
// measures global coordinates and touches in logical points, and nothing shows beyond its edges.
#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class Viewport : public Sprite {
 public:
  Viewport(double logicalWidth, double logicalHeight);

  /// Stretches the logical stage over `area` of the parent, each axis by its own factor.
  void stretchOver(const Rect& area);
  /// Shows the logical stage as large as it fits in `area` of the parent, in its own proportions and centred, leaving
  /// bars of `area` at the sides or at the top and bottom.
  void fitInto(const Rect& area);

  /// A stopped viewport keeps its picture, takes no touches, and its particles and movies stand still.
  void start() { started_ = true; }
  void stop() { started_ = false; }
  [[nodiscard]] bool started() const { return started_; }

  [[nodiscard]] Rect localBounds() const override { return logical_; }
  [[nodiscard]] DisplayObject* hitTest(Point local) override;
  void advance(Seconds elapsed) override;

 private:
  [[nodiscard]] bool isGlobalSpace() const override { return true; }

  Rect logical_;
  bool started_ = true;
};

}  // namespace platform
