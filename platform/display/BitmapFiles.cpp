// Bitmaps from and to the bytes of picture files.
#include <algorithm>
#include <climits>
#include <mutex>

#include <SDL_image.h>

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/render/PixelMath.h"
#include "platform/display/render/Sdl.h"

namespace platform {
namespace {

// A zero side means that the size couldn't be read, and load refuses it.
struct Size {
  unsigned width = 0;
  unsigned height = 0;
};

// Past the end it gives 0, so the header readers need no length checks of their own.
unsigned byteAt(std::string_view bytes, std::size_t at) {
  return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
}

// The first byte is the highest: 00 00 01 2C gives 300. More than 4 bytes would push the first
// ones out.
unsigned bigEndian(std::string_view bytes, std::size_t at, int length) {
  unsigned number = 0;
  for (int i = 0; i < length; ++i) number = number << 8 | byteAt(bytes, at + i);
  return number;
}

Size pngSize(std::string_view bytes) { return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)}; }

// GIF stores its sides low byte first: 40 01 gives 0x0140, which is 320.
Size gifSize(std::string_view bytes) {
  return {byteAt(bytes, 6) | byteAt(bytes, 7) << 8, byteAt(bytes, 8) | byteAt(bytes, 9) << 8};
}

// The JPEG decoder paints what is missing grey and reports success, so a file without its end mark has no size here.
Size jpegSize(std::string_view bytes) {
  constexpr unsigned kFirstFrameMark = 0xC0;
  constexpr unsigned kLastFrameMark = 0xC2;
  // Walks the segments after the two-byte start mark. A segment's length counts its own two bytes
  // but not the mark, hence the extra 2. The walk ends at the first byte that isn't 0xFF, and so
  // at the end of the bytes.
  for (std::size_t at = 2; byteAt(bytes, at) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
    const unsigned mark = byteAt(bytes, at + 1);
    if (mark < kFirstFrameMark || mark > kLastFrameMark) continue;
    if (bytes.find("\xFF\xD9", at) == std::string_view::npos) break;
    // After the mark come the length, one byte of precision, the height and then the width.
    return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
  }
  return {};
}

struct Format {
  std::string_view signature;
  Size (*size)(std::string_view);
  SDL_Surface* (*load)(SDL_RWops*);
};

constexpr Format kFormats[] = {
    {"\x89PNG", pngSize, IMG_LoadPNG_RW},
    {"\xFF\xD8", jpegSize, IMG_LoadJPG_RW},
    {"GIF8", gifSize, IMG_LoadGIF_RW},
};

// Decoding may run on several workers at once, and call_once makes the others wait until the first
// has finished the set-up.
void startCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// The surface uses the pixels in place, without a copy, so they must outlive it. A row takes 4
// bytes a pixel: 1200 for a width of 300.
SdlPtr<SDL_Surface> surfaceOver(std::span<Pixel> pixels, int width, int height) {
  return SdlPtr<SDL_Surface>(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
}

SdlPtr<SDL_Surface> load(std::string_view bytes, const std::string& source) {
  const auto format = std::ranges::find_if(kFormats, [&](const Format& f) { return bytes.starts_with(f.signature); });
  // SDL takes the length as an int, so longer input is turned away before the cast below.
  if (format == std::end(kFormats) || bytes.size() > INT_MAX) throw Error(source, "not a PNG, JPEG or GIF picture");

  // Checked before decoding, because a few bytes can claim gigabytes.
  const Size size = format->size(bytes);
  if (std::min(size.width, size.height) == 0) throw Error(source, "the picture is damaged or cut short");
  if (std::max(size.width, size.height) > Bitmap::kLongestSide) throw Error(source, "the picture is too large");

  startCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SdlPtr<SDL_Surface> surface(format->load(stream));
  // The decoder leaves the stream open, so it is closed here whether or not decoding worked.
  SDL_RWclose(stream);
  if (!surface) throw Error(source, std::string("the picture is damaged or cut short: ") + SDL_GetError());
  return surface;
}

}  // namespace

std::shared_ptr<Bitmap> Bitmap::decode(std::string_view bytes, const std::string& source) {
  const auto decoded = load(bytes, source);
  auto bitmap = create(decoded->w, decoded->h);
  const std::span<Pixel> pixels = bitmap->edit();

  // Without blending, the blit copies colours and alpha as they are while converting to ARGB.
  // Blending would mix them with the empty bitmap.
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(pixels, decoded->w, decoded->h).get(), nullptr) != 0) {
    throw Error(source, SDL_GetError());
  }
  bitmap->detectOpacity();
  if (!bitmap->opaque()) {
    // The decoded colours are not yet multiplied by their alpha. Setting the alpha to 255 first
    // keeps it from being applied to itself when the whole pixel is scaled.
    for (Pixel& value : pixels) value = pixel::scaled(value | 0xFF000000, value >> 24);
  }
  return bitmap;
}

// PNG stores plain colours, so the multiplication is undone in a copy and the bitmap stays as it
// is. Opaque pixels need no change.
std::string Bitmap::encodePng() const {
  std::vector<Pixel> straight = pixels_;
  for (Pixel& value : straight) {
    if (alphaOf(value) != 255) value = (value & 0xFF000000) | colorOf(value);
  }

  // Noise that doesn't compress grows by far less than this.
  constexpr std::size_t kHeadroom = 4096;
  // The memory stream can't grow, so the room is set aside beforehand: 100 x 100 pixels get 60,000
  // + 4096 bytes. Even the largest bitmap stays within an int.
  std::string file(straight.size() * 6 + kHeadroom, '\0');
  startCodecs();
  SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  // The 0 leaves the stream open, because its position afterwards tells how long the file is.
  const bool written = IMG_SavePNG_RW(surfaceOver(straight, width_, height_).get(), stream, 0) == 0;
  file.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!written) throw Error("writing a PNG", SDL_GetError());
  return file;
}

std::string Bitmap::encodeJpeg(int quality) const {
  std::vector<Pixel> opaque = pixels_;
  // Premultiplied pixels over black are their colours as they stand.
  for (Pixel& value : opaque) value |= 0xFF000000;
  constexpr std::size_t kHeadroom = 4096;
  // Sized like the PNG buffer but with 4 bytes a pixel, so 100 x 100 pixels get 44,096 bytes.
  std::string file(opaque.size() * 4 + kHeadroom, '\0');
  startCodecs();
  SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  const bool written = IMG_SaveJPG_RW(surfaceOver(opaque, width_, height_).get(), stream, 0, quality) == 0;
  // Cuts off the unused room, and has to come before the stream is closed.
  file.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  if (!written) throw Error("writing a JPEG", SDL_GetError());
  return file;
}

}  // namespace platform
