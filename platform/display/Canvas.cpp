/*
 * Turns a tree of display objects into a flat list of draw commands in target pixels. Drawing an
 * object saves the state, adds the object's transform, alpha and blend mode, and lets the object
 * call back to clip, fill, place pictures or draw its children. Fills and pictures both end in
 * `add`, which drops whatever can't change a pixel.
 */
#include "platform/display/Canvas.h"

#include <algorithm>

#include "platform/display/Stage.h"

namespace platform {
namespace {

/// The pixels whose centres lie in `area`.
Rect coveredPixels(const Rect& area) {
  // A pixel counts when its centre is on or after the left edge and before the right one, so
  // neighbours never share a pixel: 0.5 to 2.5 covers pixels 0 and 1.
  const auto edge = [](double at) { return std::ceil(at - 0.5); };
  return {edge(area.x), edge(area.y), edge(area.right()) - edge(area.x), edge(area.bottom()) - edge(area.y)};
}

/// A picture at its own size goes on whole pixels, where it is sharp and cheap to draw.
Matrix snapped(const Matrix& matrix) {
  const auto isOne = [](double scale) { return std::abs(std::abs(scale) - 1) < 1e-6; };
  if (!matrix.upright() || !isOne(matrix.a) || !isOne(matrix.d)) return matrix;
  return {std::round(matrix.a), 0, 0, std::round(matrix.d), std::floor(matrix.tx + 0.5), std::floor(matrix.ty + 0.5)};
}

}  // namespace

void Canvas::draw(const DisplayObject& object) {
  if (!object.visible || !(object.alpha > 0)) return;
  const State outer = state_;
  state_.matrix = outer.matrix * object.transform();
  // Alphas multiply down the tree: 0.5 within 0.5 gives 0.25.
  state_.alpha *= std::min(object.alpha, 1.0);
  if (object.blendMode != BlendMode::Inherit) state_.blendMode = object.blendMode;
  object.draw(*this);
  // Also undoes any clip or blend mode that the object set, so its siblings don't inherit them.
  state_ = outer;
}

void Canvas::clip(const Rect& area) {
  state_.clip = area.empty() ? Rect{} : state_.clip.intersection(coveredPixels(state_.matrix.apply(area)));
}

void Canvas::fill(const Rect& area, Color color, double alpha) {
  add({.source = {0, 0, area.width, area.height}, .matrix = state_.matrix * Matrix::translation(area.topLeft())}, color,
      alpha);
}

void Canvas::picture(const Texture& texture, const Matrix& placement, Color tint, double alpha) {
  if (!texture) return;
  const double pixel = 1 / texture.scale();
  // The version makes a command differ from the last frame's when the same bitmap has been edited
  // since.
  add({.bitmap = texture.bitmap(),
       .version = texture.bitmap()->version(),
       .source = texture.region(),
       .matrix = snapped(state_.matrix * placement * Matrix::scaling(pixel, pixel))},
      tint, alpha);
}

void Canvas::add(DrawCommand command, Color color, double alpha) {
  const auto opacity = static_cast<std::uint8_t>(std::lround(std::clamp(alpha * state_.alpha, 0.0, 1.0) * 255));
  const Rect extent = command.matrix.apply(Rect{0, 0, command.source.width, command.source.height});
  command.bounds = state_.clip.intersection(coveredPixels(extent));
  if (opacity == 0 || command.source.empty() || command.bounds.empty()) return;
  command.tint = premultiplied(color, opacity);
  command.blendMode = state_.blendMode;
  commands_.push_back(std::move(command));
}

DrawList drawListOf(const Stage& stage) {
  const Rect window{0, 0, stage.windowWidth(), stage.windowHeight()};
  Canvas background(window);
  background.fill(window, stage.color);

  Canvas content(window, stage.windowTransform());
  content.clip(stage.area());
  content.draw(stage);

  DrawList all = content.take();
  const DrawList first = background.take();
  all.insert(all.begin(), first.begin(), first.end());
  return all;
}

}  // namespace platform
