/*
 * Turns a packed picture into a bitmap by deciphering, inflating, checking the sizes and
 * converting pixel by pixel. The height is not stored: it follows from how many bytes come after
 * the width. Every size check runs before the bitmap is made.
 */
#include "game/runtime/PackedPicture.h"

#include <fmt/core.h>

#include "platform/core/Codec.h"
#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"

namespace game {
namespace {

constexpr std::size_t kWidthBytes = 4;
constexpr std::size_t kPixelBytes = 4;
constexpr std::size_t kLongestSide = platform::Bitmap::kLongestSide;
/// The most that a picture of the largest allowed size inflates to, with a row's worth of slack.
constexpr std::size_t kMostInflated = kWidthBytes + kPixelBytes * kLongestSide * (kLongestSide + 1);

// Goes through `unsigned char` because a plain `char` may be signed: 0xFF would become -1 and
// flood the higher bits.
std::uint32_t byteAt(platform::BytesView bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

}  // namespace

std::shared_ptr<platform::Bitmap> readByteArrayToBitmap(platform::BytesView bytes, platform::BytesView key,
                                                        const std::string& source) {
  // The reverse of packing: decipher first, then inflate.
  const platform::Bytes inflated = platform::inflate(platform::rc4(platform::Bytes(bytes), key), kMostInflated, source);
  if (inflated.size() < kWidthBytes) throw platform::Error(source, "the packed picture has no width");
  // Bytes 0, 0, 1, 2 give 258.
  const std::size_t width =
      byteAt(inflated, 0) << 24 | byteAt(inflated, 1) << 16 | byteAt(inflated, 2) << 8 | byteAt(inflated, 3);
  // Must come before the height, which divides by the width.
  if (width == 0) throw platform::Error(source, "the packed picture is 0 pixels wide");
  if (width > kLongestSide) {
    throw platform::Error(source,
                          fmt::format("the packed picture is {} pixels wide, more than {}", width, kLongestSide));
  }
  // Both divisions round down: 33 bytes at width 3 leave 29, so 7 pixels and 2 rows.
  const std::size_t height = (inflated.size() - kWidthBytes) / kPixelBytes / width;
  if (height == 0) throw platform::Error(source, "the packed picture holds no whole row");
  if (height > kLongestSide) {
    throw platform::Error(source,
                          fmt::format("the packed picture is {} pixels high, more than {}", height, kLongestSide));
  }

  auto picture = platform::Bitmap::create(static_cast<int>(width), static_cast<int>(height));
  const std::span<platform::Pixel> pixels = picture->edit();
  // The bitmap holds whole rows only, so no read passes the end of `inflated`.
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    const std::size_t at = kWidthBytes + index * kPixelBytes;
    const platform::Color color =
        byteAt(inflated, at + 1) << 16 | byteAt(inflated, at + 2) << 8 | byteAt(inflated, at + 3);
    pixels[index] = platform::premultiplied(color, static_cast<std::uint8_t>(byteAt(inflated, at)));
  }
  picture->detectOpacity();
  return picture;
}

}  // namespace game
