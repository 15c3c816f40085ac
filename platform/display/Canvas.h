// What display objects draw on. It paints nothing itself: it lists what is to be painted where, in pixels, so that a
// frame can be compared with the one before and handed to either painter.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

struct DrawCommand {
  /// The pixels that it can change: its extent, cut by the clip rectangles around it.
  Rect bounds;
  /// Null for a plain fill.
  std::shared_ptr<const Bitmap> bitmap;
  std::uint64_t version = 0;
  Rect source;
  /// From `source`, with its corner at the origin, to the target.
  Matrix matrix;
  Pixel tint = 0;
  BlendMode blendMode = BlendMode::Normal;

  bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

class Canvas {
 public:
  /// `area` is the part of the target that may be drawn on.
  explicit Canvas(const Rect& area, const Matrix& matrix = {}) : state_{matrix, area} {}

  /// Draws an object, placed by its own transform within the current space.
  void draw(const DisplayObject& object);
  /// Holds for the rest of the current object.
  void clip(const Rect& area);
  void setBlendMode(BlendMode mode) { state_.blendMode = mode; }

  void fill(const Rect& area, Color color, double alpha = 1);
  /// `placement` takes the texture's points to the current space.
  void picture(const Texture& texture, const Matrix& placement = {}, Color tint = kWhite, double alpha = 1);

  /// From the current space to the target's pixels.
  [[nodiscard]] const Matrix& matrix() const { return state_.matrix; }
  [[nodiscard]] DrawList take() { return std::move(commands_); }

 private:
  struct State {
    Matrix matrix;
    Rect clip;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;
  };

  void add(DrawCommand command, Color color, double alpha);

  State state_;
  DrawList commands_;
};

/// Everything in the stage's window, its background first.
[[nodiscard]] DrawList drawListOf(const Stage& stage);

}  // namespace platform
