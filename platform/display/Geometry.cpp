/*
 * Does the arithmetic behind layout and hit tests: containment, overlap and union of rectangles,
 * and applying, inverting and chaining affine transforms. Nothing is modified in place, and a
 * rectangle without positive width and height counts as empty.
 */
#include "platform/display/Geometry.h"

#include <algorithm>

namespace platform {

// The left and top edges belong to the rectangle, the right and bottom ones do not, so neighbours
// that share an edge never both contain a point on it.
bool Rect::contains(Point point) const {
  return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
  return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  // Disjoint spans give a negative size: 0 to 10 against 20 to 30 has width 10 - 20 = -10, which
  // is empty and becomes the zero rectangle.
  return common.empty() || empty() || other.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::grown(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }

Point Matrix::apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

Rect Matrix::apply(const Rect& rect) const {
  const Point corner = apply(rect.topLeft());
  const Point across{a * rect.width, b * rect.width};
  const Point down{c * rect.height, d * rect.height};
  // Each edge vector that points left or up pulls the corner with it. With a = 0, b = 1, c = -1, d
  // = 0, a 10 by 20 rectangle at the origin has across (0, 10) and down (-20, 0), giving x = -20,
  // y = 0, width 20, height 10.
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
  constexpr double kFlat = 1e-12;
  const double det = a * d - b * c;
  // Written as a negated comparison so that a NaN determinant is turned away too.
  if (!(std::abs(det) > kFlat)) return std::nullopt;
  return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
  const Point origin = apply(Point{inner.tx, inner.ty});
  return {a * inner.a + c * inner.b,
          b * inner.a + d * inner.b,
          a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,
          origin.x,
          origin.y};
}

}  // namespace platform
