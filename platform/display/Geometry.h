// Points, rectangles and the transforms between coordinate spaces. Angles are in radians, clockwise.
#pragma once

#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>

namespace platform {

template <class T>
concept Number = std::is_arithmetic_v<T>;

[[nodiscard]] constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(Number auto atX, Number auto atY) : x(atX), y(atY) {}

  [[nodiscard]] double length() const { return std::hypot(x, y); }

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto left, Number auto top, Number auto wide, Number auto high)
      : x(left), y(top), width(wide), height(high) {}

  [[nodiscard]] constexpr double right() const { return x + width; }
  [[nodiscard]] constexpr double bottom() const { return y + height; }
  [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
  [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  [[nodiscard]] constexpr bool empty() const { return !(width > 0 && height > 0); }

  [[nodiscard]] bool contains(Point point) const;
  [[nodiscard]] bool contains(const Rect& other) const;
  [[nodiscard]] bool intersects(const Rect& other) const { return !intersection(other).empty(); }
  [[nodiscard]] Rect intersection(const Rect& other) const;
  /// The smallest rectangle around both. An empty one adds nothing.
  [[nodiscard]] Rect united(const Rect& other) const;
  /// Larger by `dx` at the left and the right, and by `dy` at the top and the bottom.
  [[nodiscard]] Rect grown(double dx, double dy) const;

  bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  [[nodiscard]] static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  [[nodiscard]] static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

  [[nodiscard]] Point apply(Point point) const;
  /// The upright rectangle around the transformed one.
  [[nodiscard]] Rect apply(const Rect& rect) const;
  /// Absent when the transform flattens everything, as a scale of 0 does.
  [[nodiscard]] std::optional<Matrix> inverse() const;
  [[nodiscard]] bool upright() const { return b == 0 && c == 0; }
  /// How long a unit along each axis becomes.
  [[nodiscard]] Point stretch() const { return {std::hypot(a, b), std::hypot(c, d)}; }

  /// `inner` first, then this.
  Matrix operator*(const Matrix& inner) const;
  bool operator==(const Matrix&) const = default;
};

}  // namespace platform
