/*
 * Paints draw commands in order, one target row at a time. For each row the command's inverse
 * matrix turns target pixels into a walk through the source, the row functions fetch and tint the
 * colours, and the result is blended into the target. Commands hidden under a solid one are
 * skipped. One painter serves a whole call, so its row buffers are reused from command to command.
 */
#include "platform/display/render/SoftwarePainter.h"

#include <algorithm>

#include "platform/display/render/PixelRows.h"

namespace platform {
namespace {

constexpr Pixel kNoTint = 0xFFFFFFFF;

/// Whether nothing shows through what it draws.
bool isSolid(const DrawCommand& command) {
  return command.blendMode == BlendMode::None ||
         (command.blendMode == BlendMode::Normal && alphaOf(command.tint) == 255 &&
          (!command.bitmap || command.bitmap->opaque()));
}

// Clamping comes before the conversion to bound what is cast to 32 bits. 1.5 becomes 98304.
std::int32_t fixed(double pixels) {
  return static_cast<std::int32_t>(std::lround(std::clamp<double>(pixels, -Bitmap::kLongestSide, Bitmap::kLongestSide) *
                                               (1 << rows::kFractionBits)));
}

struct Span {
  int first;
  int end;

  /// Keeps the pixels x for which `start` + `step` x lies from 0 to `size`.
  void keepWithin(double start, double step, double size) {
    // Along such a row the position hardly changes, and dividing by the step would be meaningless:
    // the span stays whole or becomes empty.
    if (std::abs(step) < 1e-12) {
      if (start < 0 || start >= size) end = first;
      return;
    }
    const auto column = [this](double x) { return static_cast<int>(std::clamp<double>(std::ceil(x), first, end)); };
    // With start -1, step 0.5 and size 4 the crossings are 2 and 10, so pixels 2 to 9 stay. A
    // negative step swaps the two crossings, hence the min and max below.
    const double enters = -start / step;
    const double leaves = (size - start) / step;
    *this = {column(std::min(enters, leaves)), column(std::max(enters, leaves))};
  }
};

class Painter {
 public:
  explicit Painter(Bitmap& target) : pixels_(target.edit()), width_(target.width()), row_(width_) {}

  void paint(const DrawCommand& command, const Rect& area) {
    const auto inward = command.matrix.inverse();
    if (area.empty() || !inward) return;
    const BlendMode mode = isSolid(command) ? BlendMode::None : command.blendMode;
    // Without a bitmap the tint is the colour itself, and one filled row serves every y.
    if (!command.bitmap) std::fill_n(row_.begin(), static_cast<int>(area.width), command.tint);

    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
      // The whole row is worked out, then cut to the area, so that a part matches the whole to the last bit.
      const Point origin = inward->apply(Point{0.5, y + 0.5});
      Span whole{static_cast<int>(command.bounds.x), static_cast<int>(command.bounds.right())};
      // An upright picture fills its bounds. Any other covers a different stretch of each row.
      if (!command.matrix.upright()) {
        whole.keepWithin(origin.x, inward->a, command.source.width);
        whole.keepWithin(origin.y, inward->b, command.source.height);
      }
      const int first = std::max(whole.first, static_cast<int>(area.x));
      const int count = std::min(whole.end, static_cast<int>(area.right())) - first;
      if (count <= 0) continue;

      const Pixel* colors = row_.data();
      if (command.bitmap) {
        // Half a pixel comes off because a walk counts from the centre of the first source pixel,
        // not from its corner.
        const Point start = origin + Point{inward->a, inward->b} * whole.first - Point{0.5, 0.5};
        rows::Walk walk{fixed(start.x), fixed(start.y), fixed(inward->a), fixed(inward->b)};
        // The cut is made in whole fixed-point steps, to repeat the rounding of a full row. A step
        // of 1/3 is stored as 21845, so 30 pixels on adds 655350, where converting the exact 10
        // pixels would add 655360.
        walk.u += (first - whole.first) * walk.stepU;
        walk.v += (first - whole.first) * walk.stepV;
        colors = fetch(command, walk, count);
      }
      rows::blend(&pixels_[static_cast<std::size_t>(y) * width_ + first], colors, count, mode);
    }
  }

 private:
  // Gives either `row_` or, for an unscaled picture, a pointer straight into the bitmap, valid
  // only while the bitmap's pixels stay in place.
  const Pixel* fetch(const DrawCommand& command, rows::Walk walk, int count) {
    const Rect& region = command.source;
    const rows::Source source{command.bitmap->row(static_cast<int>(region.y)) + static_cast<int>(region.x),
                              command.bitmap->width(), static_cast<int>(region.width), static_cast<int>(region.height)};
    const Matrix& matrix = command.matrix;
    const Pixel* colors = row_.data();
    if (!matrix.upright()) {
      rows::sample(row_.data(), count, source, walk);
    } else if (matrix.a == 1 && matrix.d == 1) {
      // Nothing is copied or mixed: the shifts drop any fraction of a pixel.
      colors = source.pixels + static_cast<std::ptrdiff_t>(walk.v >> rows::kFractionBits) * source.stride +
               (walk.u >> rows::kFractionBits);
    } else {
      scratch_.resize(std::max<std::size_t>(scratch_.size(), source.width + 1));
      rows::sampleAcross(row_.data(), count, source, walk, scratch_.data());
    }
    if (command.tint == kNoTint) return colors;
    // Reads and writes may share `row_` here, but a bitmap's own pixels are never written to.
    rows::tint(row_.data(), colors, count, command.tint);
    return row_.data();
  }

  std::span<Pixel> pixels_;
  // Must be declared before `row_`, whose length is taken from it.
  int width_;
  std::vector<Pixel> row_;
  std::vector<Pixel> scratch_;
};

}  // namespace

void paint(const DrawList& commands, Bitmap& target) {
  paint(commands, target, {0, 0, target.width(), target.height()});
}

void paint(const DrawList& commands, Bitmap& target, const Rect& area) {
  const Rect inside = area.intersection({0, 0, target.width(), target.height()});
  // Searching from the end finds the topmost command that hides all below it in this area.
  const auto cover = std::find_if(commands.rbegin(), commands.rend(), [&](const DrawCommand& command) {
    return isSolid(command) && command.matrix.upright() && command.bounds.contains(inside);
  });
  Painter painter(target);
  // A reverse iterator's base is one element further on: if command 3 is the cover, base points at
  // 4, and prev brings it back to 3.
  for (auto command = cover == commands.rend() ? commands.begin() : std::prev(cover.base()); command != commands.end();
       ++command) {
    painter.paint(*command, inside.intersection(command->bounds));
  }
}

}  // namespace platform
