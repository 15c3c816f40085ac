/*
 * Runs a list of effects, in order, over a copy of a texture's pixels. `applyFilters` first adds
 * up how far the shadows reach, puts the copy in the middle of a picture enlarged by that margin,
 * and then lets the `apply` overload for each effect rewrite the picture in place. The
 * `ColorMatrix` methods only combine numbers, so several adjustments can share one pass over the
 * pixels.
 */
#include "platform/display/Filter.h"

#include <algorithm>
#include <vector>

#include "platform/display/render/PixelMath.h"

namespace platform {
namespace {

using Rgb = std::array<std::array<double, 3>, 3>;

constexpr std::array kLuminance{0.299, 0.587, 0.114};
// Shadows are described by files from outside, so their cost is bounded.
constexpr double kLongestReach = 128;
constexpr int kMostPasses = 3;

ColorMatrix followedBy(const ColorMatrix& first, const Rgb& weights, double offset = 0) {
  ColorMatrix both = first;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      double sum = column == 4 ? offset : 0;
      // The first matrix's offsets go through the weights too: inverting twice gives -255 + 255,
      // which is 0 again. The alpha row is left as it was.
      for (int k = 0; k < 3; ++k) sum += weights[row][k] * first.values[k * 5 + column];
      both.values[row * 5 + column] = sum;
    }
  }
  return both;
}

Rgb saturation(double kept) {
  Rgb weights{};
  for (int row = 0; row < 3; ++row) {
    // Each row adds up to 1 whatever `kept` is, so greys don't change. At 0 all three rows are the
    // luminance, and above 1 the colours grow stronger.
    for (int k = 0; k < 3; ++k) weights[row][k] = (1 - kept) * kLuminance[k] + (row == k ? kept : 0);
  }
  return weights;
}

// Adding a half rounds correctly here, the value being clamped to 0 at least, and it costs no call for each pixel.
std::uint8_t toByte(double value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

void apply(const ColorMatrix& matrix, Bitmap& picture, double /*scale*/) {
  for (Pixel& value : picture.edit()) {
    // Empty pixels stay empty, even where the matrix has an offset for alpha.
    if (value == 0) continue;
    const Color color = colorOf(value);
    const auto channel = [&](int row) -> Pixel {
      const double* weights = &matrix.values[row * 5];
      return toByte(weights[0] * (color >> 16) + weights[1] * (color >> 8 & 0xFF) + weights[2] * (color & 0xFF) +
                    weights[3] * alphaOf(value) + weights[4]);
    };
    value = premultiplied(channel(0) << 16 | channel(1) << 8 | channel(2), channel(3));
  }
}

/// A shadow's geometry in pixels.
struct Spread {
  Spread(const DropShadow& shadow, double scale) {
    const auto pixels = [scale](double points) {
      // The limit holds for points, before scaling, so at scale 2 a length can still come to 256
      // pixels.
      return static_cast<int>(std::lround(std::clamp(points, -kLongestReach, kLongestReach) * scale));
    };
    dx = pixels(shadow.distance * std::cos(radians(shadow.angleDegrees)));
    dy = pixels(shadow.distance * std::sin(radians(shadow.angleDegrees)));
    // A blur of 4 pixels gives a radius of 2, a box 5 pixels wide.
    radiusX = std::max(pixels(shadow.blurX) / 2, 0);
    radiusY = std::max(pixels(shadow.blurY) / 2, 0);
    passes = std::clamp(shadow.quality, 0, kMostPasses);
  }

  // Every pass spreads the shadow by one more radius. At scale 1 the default shadow moves by 3
  // pixels and blurs by 2, so it reaches 5.
  [[nodiscard]] int reach() const { return std::max(std::abs(dx) + radiusX * passes, std::abs(dy) + radiusY * passes); }

  int dx, dy, radiusX, radiusY, passes;
};

/// Box-blurs each row and writes it as a column, so that two calls blur both ways.
std::vector<float> blurAndTranspose(const std::vector<float>& plane, int width, int height, int radius) {
  std::vector<float> result(plane.size());
  for (int y = 0; y < height; ++y) {
    const float* row = &plane[static_cast<std::size_t>(y) * width];
    float sum = 0;
    // The sum slides along the row, gaining one pixel and losing one, so the cost doesn't grow
    // with the radius. Starting before 0 fills the box ahead of the first result. Pixels past the
    // ends count as 0 while the divisor stays the same, so edges fade out.
    for (int x = -radius; x < width; ++x) {
      if (x + radius < width) sum += row[x + radius];
      if (x > radius) sum -= row[x - radius - 1];
      if (x >= 0) result[static_cast<std::size_t>(x) * height + y] = sum / static_cast<float>(2 * radius + 1);
    }
  }
  return result;
}

void apply(const DropShadow& shadow, Bitmap& picture, double scale) {
  const Spread spread(shadow, scale);
  const int width = picture.width();
  const int height = picture.height();

  std::vector<float> cast;
  cast.reserve(picture.pixels().size());
  // Reads the alpha from where each pixel's shadow comes from, so a positive offset moves the
  // shadow right and down.
  for (int y = -spread.dy; y < height - spread.dy; ++y) {
    for (int x = -spread.dx; x < width - spread.dx; ++x) {
      cast.push_back(x >= 0 && x < width && y >= 0 && y < height ? alphaOf(picture.at(x, y)) : 0.0F);
    }
  }
  for (int pass = 0; pass < spread.passes; ++pass) {
    cast = blurAndTranspose(blurAndTranspose(cast, width, height, spread.radiusX), height, width, spread.radiusY);
  }

  auto density = cast.begin();
  for (Pixel& value : picture.edit()) {
    // An inner shadow falls where the moved shape is missing, hence the complement.
    const double coverage = shadow.inner ? 255 - *density++ : *density++;
    // Strength is capped before alpha applies: coverage 100 at strength 3 stops at 255, and alpha
    // 0.5 then makes it 128.
    const Pixel shade = premultiplied(shadow.color, toByte(std::min(coverage * shadow.strength, 255.0) * shadow.alpha));
    const Pixel shape = shadow.knockout ? 0 : value;
    value = shadow.inner ? pixel::added(pixel::scaled(shade, alphaOf(value)), pixel::erased(shape, shade))
                         : shape + pixel::erased(shade, value);
  }
}

}  // namespace

ColorMatrix ColorMatrix::inverted() const { return followedBy(*this, {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}, 255); }

ColorMatrix ColorMatrix::saturated(double amount) const { return followedBy(*this, saturation(1 + amount)); }

ColorMatrix ColorMatrix::hueTurned(double halfTurns) const {
  // The rows add up to 0, so greys keep their value at any angle.
  constexpr Rgb kQuarterTurn{{{-0.299, -0.587, 0.886}, {0.143, 0.140, -0.283}, {-0.701, 0.587, 0.114}}};
  const double angle = halfTurns * std::numbers::pi;
  Rgb weights = saturation(std::cos(angle));
  for (int row = 0; row < 3; ++row) {
    for (int k = 0; k < 3; ++k) weights[row][k] += std::sin(angle) * kQuarterTurn[row][k];
  }
  return followedBy(*this, weights);
}

Filtered applyFilters(const Texture& texture, std::span<const Filter> filters) {
  if (!texture || filters.empty()) return {texture};
  const auto [left, top, wide, high] = texture.region();
  const int width = static_cast<int>(wide);
  const int height = static_cast<int>(high);

  int margin = 0;
  // The reaches are added, not compared, because a later shadow is also cast by the earlier ones.
  for (const Filter& filter : filters) {
    if (const auto* shadow = std::get_if<DropShadow>(&filter)) margin += Spread(*shadow, texture.scale()).reach();
  }
  // Keeps the enlarged picture within the longest side a bitmap may have, so a shadow that reaches
  // further is cut off.
  margin = std::min(margin, (Bitmap::kLongestSide - std::max(width, height)) / 2);

  const auto picture = Bitmap::create(width + 2 * margin, height + 2 * margin);
  const auto pixels = picture->edit();
  for (int y = 0; y < height; ++y) {
    std::copy_n(texture.bitmap()->row(static_cast<int>(top) + y) + static_cast<int>(left), width,
                &pixels[static_cast<std::size_t>(y + margin) * picture->width() + margin]);
  }
  for (const Filter& filter : filters) {
    std::visit([&](const auto& effect) { apply(effect, *picture, texture.scale()); }, filter);
  }
  return {Texture(picture, texture.scale()), margin};
}

}  // namespace platform
