/*
 * Turns touches into changes of one layer's scale, pivot and position, and in a lens level into
 * moves of that layer's clip window. `zoomEvent` sends two moving fingers to `pinch` and one to
 * `pan`; both change the layer or its window first, then measure where things lie on the stage and
 * shift the layer back into bounds, and the dim copy is lined up last. `onScaleBack` is the shared
 * lock: `zoomBack` sets it, and until its tween completes the gestures leave the layer alone.
 * `clipRect`, `lens_` and `dimCopy_` are set up only under `MagicLensMode`, so the code that
 * dereferences them must stay behind that check.
 */
#include "game/play/SceneCamera.h"

#include <cmath>

#include "game/model/Numbers.h"
#include "game/model/TGlobalClass.h"
#include "game/play/Spotlight.h"
#include "game/runtime/Global.h"
#include "game/runtime/Screen.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;
namespace {

using platform::Point;
using platform::TouchPhase;

constexpr double kSpot = 200;
/// The night spot is centred this far left of the finger, over the play area's left edge.
constexpr double kSpotOffsetX = 224;
constexpr double kTolerance = 1e-6;
constexpr double kFullWidth = kStageWidth;

Point middle(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

SceneCamera::SceneCamera(Screen& screen, Parts parts, const platform::Texture& background) : parts_(parts) {
  const TGlobalClass& context = parts_.context;
  if (context.MagicLensMode) {
    // Added before the layer, the copy lies beneath it and shows wherever the clip window cuts the
    // layer away.
    dimCopy_ = screen.add<platform::Image>(background);
    dimCopy_->alpha = 0.3;
    dimCopy_->x = kFullWidth - dimCopy_->width();
    dimCopy_->touchable = false;
  }
  layer_ = screen.add<platform::Sprite>();
  background_ = layer_->add<platform::Image>(background);
  backgroundWidth_ = background_->width();
  background_->x = kFullWidth - backgroundWidth_;
  background_->blendMode = platform::BlendMode::None;
  // A scale of -1 draws the picture to the left of its x, so x moves to the right edge and the
  // same area stays covered.
  if (context.MirrorMode) {
    background_->scaleX = -1;
    background_->x = kFullWidth;
  }
  if (context.MagicLensMode) {
    const double side = context.MagicLensSize;
    // 612 is halfway between the play area's edges at 200 and 1024, and 300 is half its height.
    layer_->clipRect = platform::Rect(612 - side / 2, 300 - side / 2, side, side);
    lens_ = screen.add<platform::Image>(parts_.screenAssets.getTextureAtlas("game").getTexture("bingkaiSenter"));
    lens_->centerPivot();
    lens_->setPosition(612, 300);
    lens_->touchable = false;
  }
}

SceneCamera::~SceneCamera() {
  // The spot hangs in a layer the caller chose, not in `layer_`, so it has to be taken out by
  // hand.
  if (spot_) spot_->removeFromParent();
}

void SceneCamera::castNightSpot(platform::Sprite& layer) {
  // The cover is 1024 - 200 = 824 wide and starts at x 200, so spot positions count from the play
  // area's left edge and 412, 300 is its middle.
  spot_ = std::make_shared<Spotlight>(824, 600);
  spot_->create(0.8, 0x000000);
  spot_->x = 200;
  layer.addChild(spot_);
  spot_->updateSpot(412, 300, 200, 200);
}

platform::Rect SceneCamera::pictureOnStage() const { return background_->globalBounds(); }

void SceneCamera::zoomEvent(platform::TouchEvent& event) {
  const bool lens = parts_.context.MagicLensMode;
  platform::Sprite& scene = *layer_;
  const auto began = event.getTouches(TouchPhase::Began);
  if (began.size() == 2) dragged_ = false;
  if (began.size() == 1) {
    began_ = began.front().position;
    dragged_ = false;
    if (lens && scene.clipRect) {
      // Keeps how far from the window's centre the finger landed, so that the window does not jump
      // to the finger on the first move. With the window at x 512 and a touch at 650 the offset is
      // 38; a move to 700 then gives 700 - 100 - 38 = 562, the same 50 points.
      touchOffset_ = {std::trunc(began_.x - (scene.clipRect->x + kSpot / 2)),
                      std::trunc(began_.y - (scene.clipRect->y + kSpot / 2))};
    }
  }
  const auto moved = event.getTouches(TouchPhase::Moved);
  if (moved.size() == 2) {
    dragged_ = true;
    if (onScaleBack) return;
    pinch(moved[0].previous, moved[1].previous, moved[0].position, moved[1].position);
  } else if (moved.size() == 1) {
    // Called even while the scene zooms back, because the drag test and the night spot must keep
    // up with the finger; `pan` itself stops before it moves the scene.
    pan(moved[0].previous, moved[0].position);
    if (onScaleBack) return;
  } else {
    return;
  }
  if (lens) followDimCopy();
}

void SceneCamera::zoomBack() {
  platform::Sprite& scene = *layer_;
  if (scene.scaleX <= 1) return;
  onScaleBack = true;
  // At scale 1 with x equal to `pivotX` and y to `pivotY`, the layer maps each point onto itself,
  // so the pivot a pinch left behind need not be reset.
  platform::tween(scope_, scene, 0.2s)
      .scale(1)
      .x(scene.pivotX)
      .y(scene.pivotY)
      .ease(platform::Ease::Linear)
      .onComplete([this] { onScaleBack = false; });
  if (dimCopy_) platform::tween(scope_, *dimCopy_, 0.2s).scale(1).x(200).y(0);
  if (lens_) platform::tween(scope_, *lens_, 0.2s).scale(1);
}

void SceneCamera::pinch(Point previousA, Point previousB, Point nowA, Point nowB) {
  platform::Sprite& scene = *layer_;
  const double before = distance(previousA, previousB);
  // Two fingers on one point give no distance to divide by, so the zoom then stays. Otherwise
  // fingers going from 100 to 150 apart turn a zoom of 1 into 1.5, and the next such step, 2.25,
  // is held at 2.
  const double ratio = before > 0 ? distance(nowA, nowB) / before : 1;
  // Must be read before the scale changes: it is the scene point under the old midpoint, and
  // placing it under the new midpoint lets the picture follow both fingers.
  const Point pivot = scene.globalToLocal(middle(previousA, previousB));
  scene.setScale(Clamp(scene.scaleX * ratio, kMinZoom, kMaxZoom));
  scene.pivotX = pivot.x;
  scene.pivotY = pivot.y;
  const Point at = scene.parent()->globalToLocal(middle(nowA, nowB));
  scene.setPosition(at);
  pinEdges();
  if (parts_.context.MagicLensMode) keepLensInside();
  if (spot_) {
    const Point center = spot_->spotCenter();
    spot_->updateSpot(center.x, center.y, kSpot * scene.scaleX, kSpot * scene.scaleY);
  }
}

void SceneCamera::pinEdges() {
  platform::Sprite& scene = *layer_;
  const double left = kStageRight - backgroundWidth_;
  const platform::Rect picture = pictureOnStage();
  // Equal pivot and position hold that point still at any zoom. With a background 824 wide `left`
  // is 200, so at zoom 1.5 the picture runs from 200 to 1436. The zoom never falls below 1, so the
  // picture cannot fall short on both sides at once, and the tolerance ignores rounding.
  if (picture.x > left + kTolerance) {
    scene.pivotX = scene.x = left;
  } else if (picture.x + picture.width < kStageRight - kTolerance) {
    scene.pivotX = scene.x = kStageRight;
  }
  if (picture.y > kTolerance) {
    scene.pivotY = scene.y = 0;
  } else if (picture.y + picture.height < kStageBottom - kTolerance) {
    scene.pivotY = scene.y = kStageBottom;
  }
}

void SceneCamera::pan(Point previous, Point now) {
  platform::Sprite& scene = *layer_;
  const double zoom = scene.scaleX;
  // The cover starts at x 200, so 224 sets the light 24 points left of the finger: a finger at 624
  // gives 400 on the cover, which is 600 in its layer.
  if (spot_) spot_->updateSpot(now.x - kSpotOffsetX, now.y, kSpot * zoom, kSpot * zoom);
  // Measured from where the finger came down, not from the last move, so many small steps add up
  // to a drag.
  if (std::abs(now.x - began_.x) > kDragDistance || std::abs(now.y - began_.y) > kDragDistance) {
    dragged_ = true;
  }
  if (onScaleBack) return;
  if (!parts_.context.MagicLensMode) {
    scene.x += now.x - previous.x;
    scene.y += now.y - previous.y;
    // The move goes as far as the picture's edge, which then stays on the play area's.
    const platform::Rect picture = pictureOnStage();
    const double left = kStageRight - backgroundWidth_;
    if (picture.x > left) scene.x -= picture.x - left;
    if (picture.x + picture.width < kStageRight) scene.x += kStageRight - (picture.x + picture.width);
    if (picture.y > 0) scene.y -= picture.y;
    if (picture.y + picture.height < kStageBottom) scene.y += kStageBottom - (picture.y + picture.height);
    return;
  }
  scene.clipRect = platform::Rect(Clamp(now.x - kSpot / 2 - touchOffset_.x, kPlayLeft, kStageRight - kSpot),
                                  Clamp(now.y - kSpot / 2 - touchOffset_.y, 0, kStageBottom - kSpot), kSpot, kSpot);
  placeLensFrame();
  keepLensInside();
}

void SceneCamera::placeLensFrame() {
  platform::Sprite& scene = *layer_;
  platform::Image& frame = *lens_;
  frame.setScale(scene.scaleX);
  const Point corner = scene.localToGlobal(scene.clipRect->topLeft());
  // The frame's pivot is its centre, so half the window at the current zoom is added to the
  // corner: from a corner at 300 and a zoom of 1.5 the centre comes to 450.
  frame.setPosition(corner.x + kSpot / 2 * frame.scaleX, corner.y + kSpot / 2 * frame.scaleY);
}

void SceneCamera::keepLensInside() {
  platform::Sprite& scene = *layer_;
  const platform::Rect window = *scene.clipRect;
  const Point topLeft = scene.localToGlobal(window.topLeft());
  const Point bottomRight = scene.localToGlobal({window.x + window.width, window.y + window.height});
  // Even at zoom 2 the window is 400 by 400 and fits the 824 by 600 play area, so corrections from
  // opposite sides never both apply.
  if (bottomRight.x > kStageRight) scene.x -= bottomRight.x - kStageRight;
  if (bottomRight.y > kStageBottom) scene.y -= bottomRight.y - kStageBottom;
  if (topLeft.x < kPlayLeft) scene.x += kPlayLeft - topLeft.x;
  if (topLeft.y < 0) scene.y -= topLeft.y;
  placeLensFrame();
}

void SceneCamera::followDimCopy() {
  platform::Sprite& scene = *layer_;
  platform::Image& copy = *dimCopy_;
  copy.setPosition(background_->localToGlobal({0, 0}));
  copy.setScale(scene.scaleX);
}

void SceneCamera::moveLensTo(Point scenePoint, double seconds) {
  platform::Sprite& scene = *layer_;
  // The corner is a member because the tween goes on writing to it after this method has returned.
  lensCorner_ = scene.clipRect->topLeft();
  // The window is no display object of its own, so its corner is tweened as two numbers.
  platform::tween(scope_, platform::Seconds(seconds))
      .value(lensCorner_.x, Clamp(scenePoint.x - kSpot / 2, kPlayLeft, kStageRight - kSpot))
      .value(lensCorner_.y, Clamp(scenePoint.y - kSpot / 2, 0, kStageBottom - kSpot))
      .onUpdate([this] { layer_->clipRect = platform::Rect(lensCorner_.x, lensCorner_.y, kSpot, kSpot); });
  // The same limits as the window's, moved by half its side: a point at x 250 puts the corner at
  // 200 and the frame's centre at 300. The two agree only while the scene is at its whole size.
  platform::tween(scope_, *lens_, platform::Seconds(seconds))
      .x(Clamp(scenePoint.x, kPlayLeft + kSpot / 2, kStageRight - kSpot / 2))
      .y(Clamp(scenePoint.y, kSpot / 2, kStageBottom - kSpot / 2));
}

}  // namespace game
