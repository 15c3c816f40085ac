// Zoom and pan of the scene, the magic lens and the night spot, as fingers move over the scene. It tells taps from
// drags: a finger that strays more than 25 points on either axis, or a second finger, makes a drag.
#pragma once

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

namespace platform {
struct TouchEvent;
}

namespace game {

class GameScreen;
class Global;

class SceneCamera {
 public:
  static constexpr double kMinZoom = 1, kMaxZoom = 2;
  static constexpr double kDragDistance = 25;
  static constexpr double kPlayLeft = 200, kStageRight = 1024, kStageBottom = 600;

  SceneCamera(GameScreen& screen, Global& registry) : screen_(screen), registry_(registry) {}

  void zoomEvent(platform::TouchEvent& event);
  /// The lens window's centre moves over the scene point, within the scene.
  void moveLensTo(platform::Point scenePoint, double seconds);
  /// Zooms the scene back to its whole size, as a hint does before it points; gestures wait until it is there.
  void zoomBack();

 private:
  void pinch(platform::Point previousA, platform::Point previousB, platform::Point nowA, platform::Point nowB);
  void pan(platform::Point previous, platform::Point now);
  /// Pins the picture's edges to the play area's.
  void pinEdges();
  [[nodiscard]] platform::Rect pictureOnStage() const;
  /// Shifts the scene so that the lens window lies in the play area, and puts the frame on it.
  void keepLensInside();
  void placeLensFrame();
  void followDimCopy();

  GameScreen& screen_;
  Global& registry_;
  platform::Point began_;
  platform::Point touchOffset_;
  platform::Point lensCorner_;
  bool onScaleBack = false;  ///< The scene is zooming back to its whole size.
  platform::Scope scope_;
};

}  // namespace game
