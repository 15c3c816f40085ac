// The scene of a level as it lies on the play screen, and its zoom and pan, the magic lens and the night spot as
// fingers move over it. It builds and holds the scene's pictures: the layer that zooms and pans, the background in
// it, in a lens level the lens's frame and the dim copy of the background around the lens, and in a night level the
// spot over the scene. It tells taps from drags: a finger that strays more than 25 points on either axis, or a second
// finger, makes a drag.
#pragma once

#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"

namespace platform {
class AssetStore;
class Image;
class Sprite;
class Texture;
struct TouchEvent;
}  // namespace platform

namespace game {

class Screen;
class Spotlight;
class TGlobalClass;

class SceneCamera {
 public:
  static constexpr double kMinZoom = 1, kMaxZoom = 2;
  static constexpr double kDragDistance = 25;
  static constexpr double kPlayLeft = 200, kStageRight = 1024, kStageBottom = 600;

  /// What the camera uses of the game besides the screen it lays the scene on.
  struct Parts {
    /// Whether the level is a lens level.
    const TGlobalClass& context;
    /// The screen's pictures, the lens's frame among them.
    platform::AssetStore& screenAssets;
  };

  /// Lays the scene with this background on `screen`, under whatever the screen adds after it.
  SceneCamera(Screen& screen, Parts parts, const platform::Texture& background);
  SceneCamera(const SceneCamera&) = delete;
  SceneCamera& operator=(const SceneCamera&) = delete;
  /// Takes the night spot away with the scene.
  ~SceneCamera();

  /// The layer that holds the scene's pictures, and the background in it.
  [[nodiscard]] platform::Sprite& layer() const { return *layer_; }
  [[nodiscard]] platform::Image& background() const { return *background_; }
  [[nodiscard]] double backgroundWidth() const { return backgroundWidth_; }
  /// The magic lens's frame, in a lens level.
  [[nodiscard]] platform::Image* lensFrame() const { return lens_.get(); }
  /// Lays the night spot over `layer`, lit in the middle of the play area; from then on it follows the finger and
  /// the zoom.
  void castNightSpot(platform::Sprite& layer);
  /// The night spot, once it is cast.
  [[nodiscard]] const Spotlight* nightSpot() const { return spot_.get(); }
  [[nodiscard]] Spotlight* nightSpot() { return spot_.get(); }
  /// The finger that lifts now dragged the scene.
  [[nodiscard]] bool dragged() const { return dragged_; }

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

  Parts parts_;
  std::shared_ptr<platform::Image> dimCopy_;
  std::shared_ptr<platform::Sprite> layer_;
  std::shared_ptr<platform::Image> background_;
  double backgroundWidth_ = 0;
  std::shared_ptr<platform::Image> lens_;
  std::shared_ptr<Spotlight> spot_;
  bool dragged_ = false;
  platform::Point began_;
  platform::Point touchOffset_;
  platform::Point lensCorner_;
  bool onScaleBack = false;  ///< The scene is zooming back to its whole size.
  platform::Scope scope_;
};

}  // namespace game
