// Pixels in memory. They are the only lasting copy of a picture: whatever a graphics device holds is made from them,
// and made again when the device is lost.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;
/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr Color kWhite = 0xFFFFFF;
constexpr Color kBlack = 0x000000;

[[nodiscard]] Pixel premultiplied(Color color, std::uint8_t alpha);
[[nodiscard]] Color colorOf(Pixel pixel);
[[nodiscard]] constexpr std::uint8_t alphaOf(Pixel pixel) { return static_cast<std::uint8_t>(pixel >> 24); }

class Bitmap {
 public:
  static constexpr int kLongestSide = 8192;

  /// Fully transparent. Throws Error for a side below 1 or above `kLongestSide`.
  [[nodiscard]] static std::shared_ptr<Bitmap> create(int width, int height);
  /// From the bytes of a PNG, JPEG or GIF file. Throws Error, which names `source`. Safe on any thread.
  [[nodiscard]] static std::shared_ptr<Bitmap> decode(std::string_view bytes, const std::string& source);
  [[nodiscard]] std::string encodePng() const;
  /// `quality` from 0 to 100. Transparency is lost: the pixels are written over black.
  [[nodiscard]] std::string encodeJpeg(int quality) const;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Pixel at(int x, int y) const { return row(y)[x]; }
  [[nodiscard]] const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  [[nodiscard]] std::span<const Pixel> pixels() const { return pixels_; }

  /// The pixels, row by row, for writing. Ask again for each round of changes: that is how the display notices.
  [[nodiscard]] std::span<Pixel> edit();
  /// Differs between any two bitmaps, and after each `edit`.
  [[nodiscard]] std::uint64_t version() const { return version_; }
  /// Whether it is known to have no transparency, which makes it cheaper to draw.
  [[nodiscard]] bool opaque() const { return opaque_; }
  void detectOpacity();

 private:
  Bitmap(int width, int height);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  std::uint64_t version_;
  bool opaque_ = false;
};

}  // namespace platform
