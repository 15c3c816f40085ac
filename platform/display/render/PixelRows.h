// The inner loops of the software painter, each over one row of pixels.
#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform::rows {

/// Positions in a source picture count in 65536ths of a pixel, from the centre of its first pixel.
constexpr int kFractionBits = 16;

struct Source {
  const Pixel* pixels;
  int stride;
  int width;
  int height;
};

/// A straight line of evenly spaced positions.
struct Walk {
  std::int32_t u, v, stepU, stepV;
};

/// Smoothly sampled; positions beyond an edge take the edge's pixels.
void sample(Pixel* out, int count, Source source, Walk walk);
/// The same for a walk along a row, which is cheaper. `scratch` holds a row of the source and one pixel more.
void sampleAcross(Pixel* out, int count, Source source, Walk walk, Pixel* scratch);

void tint(Pixel* out, const Pixel* in, int count, Pixel color);
void blend(Pixel* target, const Pixel* in, int count, BlendMode mode);

}  // namespace platform::rows
