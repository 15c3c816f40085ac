/*
 * Produces rows of pixels for the painter: reads a source picture along a walk, tints the result
 * and blends it into a target row. A slanted walk mixes up to four neighbouring pixels for each
 * output pixel. A level one first mixes two source rows into a scratch row, then stretches that
 * sideways. Nothing is kept between calls.
 */
#include "platform/display/render/PixelRows.h"

#include <algorithm>

#include "platform/display/render/PixelMath.h"

// Each loop is compiled a second time for processors with wider vectors, and the right one is picked at start-up.
#if defined(__x86_64__) && !defined(__clang__)
#define VECTORISED [[gnu::target_clones("avx2", "default")]]
#else
#define VECTORISED
#endif

namespace platform::rows {
namespace {

// The upper limit is the centre of the last pixel, where the fraction is 0: for a size of 4 it is
// 3 << 16.
constexpr std::int32_t clamped(std::int32_t position, int size) {
  const std::int32_t last = (size - 1) << kFractionBits;
  const std::int32_t notBelow = position < 0 ? 0 : position;
  return notBelow > last ? last : notBelow;
}

// The top eight bits of the fraction: 1.5 pixels is 0x18000, which gives 0x80, half of 256.
constexpr Pixel weightOf(std::int32_t position) { return position >> (kFractionBits - 8) & 0xFF; }

VECTORISED void mix(Pixel* __restrict out, const Pixel* upper, const Pixel* lower, int count, Pixel weight) {
  for (int i = 0; i < count; ++i) out[i] = pixel::mixed(upper[i], lower[i], weight);
}

VECTORISED void stretch(Pixel* __restrict out, int count, const Pixel* __restrict row, int width, Walk walk) {
  for (int i = 0; i < count; ++i) {
    const std::int32_t u = clamped(walk.u + i * walk.stepU, width);
    const int left = u >> kFractionBits;
    // On the last pixel this reads row[width], so the row needs one pixel more. The weight is 0
    // there, so that pixel's value has no effect.
    out[i] = pixel::mixed(row[left], row[left + 1], weightOf(u));
  }
}

}  // namespace

VECTORISED void sample(Pixel* __restrict out, int count, Source source, Walk walk) {
  const Pixel* __restrict pixels = source.pixels;
  for (int i = 0; i < count; ++i) {
    const std::int32_t u = clamped(walk.u + i * walk.stepU, source.width);
    const std::int32_t v = clamped(walk.v + i * walk.stepV, source.height);
    const int corner = (v >> kFractionBits) * source.stride + (u >> kFractionBits);
    // A neighbour without weight is replaced by the pixel itself, which keeps reads inside the
    // source at its last column and row.
    const int right = weightOf(u) != 0 ? 1 : 0;
    const int below = corner + (weightOf(v) != 0 ? source.stride : 0);
    out[i] = pixel::mixed(pixel::mixed(pixels[corner], pixels[corner + right], weightOf(u)),
                          pixel::mixed(pixels[below], pixels[below + right], weightOf(u)), weightOf(v));
  }
}

void sampleAcross(Pixel* out, int count, Source source, Walk walk, Pixel* scratch) {
  const int start = clamped(walk.u, source.width) >> kFractionBits;
  const int end = clamped(walk.u + (count - 1) * walk.stepU, source.width) >> kFractionBits;
  // A mirrored walk has a negative step and ends to the left of its start.
  const int first = std::min(start, end);
  const int last = std::min(std::max(start, end) + 1, source.width - 1);

  const std::int32_t v = clamped(walk.v, source.height);
  const Pixel* upper = source.pixels + static_cast<std::ptrdiff_t>(v >> kFractionBits) * source.stride + first;
  // Scratch keeps the source's column numbers, so `stretch` can follow the same walk unshifted,
  // though only the columns it needs are filled.
  mix(scratch + first, upper, weightOf(v) != 0 ? upper + source.stride : upper, last - first + 1, weightOf(v));
  stretch(out, count, scratch, source.width, walk);
}

VECTORISED void tint(Pixel* out, const Pixel* in, int count, Pixel color) {
  const Pixel alpha = color >> 24;
  // Equal channels, as in 0x80808080, only fade the picture, so one factor serves all four.
  if (color == alpha * 0x01010101) {
    for (int i = 0; i < count; ++i) out[i] = pixel::scaled(in[i], alpha);
  } else {
    for (int i = 0; i < count; ++i) out[i] = pixel::multiplied(in[i], color);
  }
}

VECTORISED void blend(Pixel* __restrict target, const Pixel* __restrict in, int count, BlendMode mode) {
  if (mode == BlendMode::None) {
    std::copy_n(in, count, target);
  } else if (mode == BlendMode::Add) {
    for (int i = 0; i < count; ++i) target[i] = pixel::added(target[i], in[i]);
  } else if (mode == BlendMode::Erase) {
    for (int i = 0; i < count; ++i) target[i] = pixel::erased(target[i], in[i]);
  } else {
    for (int i = 0; i < count; ++i) target[i] = pixel::over(in[i], target[i]);
  }
}

}  // namespace platform::rows
