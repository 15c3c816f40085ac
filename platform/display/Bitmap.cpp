/*
 * Creates pixel buffers, tracks their changes and converts between plain and premultiplied
 * colours. Each new bitmap and each edit draws a fresh number from one atomic counter shared by
 * all threads, so equal versions mean unchanged pixels.
 */
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <atomic>

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/display/render/PixelMath.h"

namespace platform {
namespace {

std::uint64_t nextVersion() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Pixel premultiplied(Color color, std::uint8_t alpha) { return pixel::scaled(color | 0xFF000000, alpha); }

// Undoes the multiplication, rounding to nearest: a channel of 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 would divide by zero, so it returns black.
Color colorOf(Pixel pixel) {
  const Pixel alpha = alphaOf(pixel);
  if (alpha == 0) return kBlack;
  const auto channel = [=](int shift) {
    return std::min<Pixel>(((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha, 255) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height), version_(nextVersion()) {}

std::shared_ptr<Bitmap> Bitmap::create(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    throw Error(fmt::format("a picture of {} x {}", width, height), "no picture can have that size");
  }
  return std::make_shared<Bitmap>(Bitmap(width, height));
}

std::span<Pixel> Bitmap::edit() {
  version_ = nextVersion();
  // New pixels may be transparent, so the flag stays off until detectOpacity runs again.
  opaque_ = false;
  return pixels_;
}

void Bitmap::detectOpacity() {
  opaque_ = std::ranges::all_of(pixels_, [](Pixel pixel) { return alphaOf(pixel) == 255; });
}

}  // namespace platform
