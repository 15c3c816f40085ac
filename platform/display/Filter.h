// Effects on a still picture or a text. Each is computed once, into a new picture.
#pragma once

#include <array>
#include <span>
#include <variant>

#include "platform/display/Texture.h"

namespace platform {

/// Four rows (red, green, blue, alpha) of five: a weight for each channel, then an offset from 0 to 255.
struct ColorMatrix {
  std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  /// Each gives this matrix followed by one more step.
  [[nodiscard]] ColorMatrix inverted() const;
  /// -1 is grey, 0 no change.
  [[nodiscard]] ColorMatrix saturated(double amount) const;
  /// 1 is half a turn.
  [[nodiscard]] ColorMatrix hueTurned(double halfTurns) const;

  bool operator==(const ColorMatrix&) const = default;
};

/// Lengths are in points.
struct DropShadow {
  double distance = 4;
  double angleDegrees = 45;
  Color color = kBlack;
  double alpha = 1;
  double blurX = 4;
  double blurY = 4;
  double strength = 1;
  /// The number of blur passes.
  int quality = 1;
  /// Falls inside the shape.
  bool inner = false;
  /// The shape itself is cut out.
  bool knockout = false;

  bool operator==(const DropShadow&) const = default;
};

using Filter = std::variant<ColorMatrix, DropShadow>;

struct Filtered {
  Texture texture;
  /// How far it reaches beyond the original on each side, in pixels.
  int margin = 0;
};

[[nodiscard]] Filtered applyFilters(const Texture& texture, std::span<const Filter> filters);

}  // namespace platform
