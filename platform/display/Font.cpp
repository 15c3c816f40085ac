#include "platform/display/Font.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include <SDL_ttf.h>

#include "platform/core/Error.h"
#include "platform/display/render/PixelMath.h"
#include "platform/display/render/Sdl.h"

namespace platform {
namespace {

// Large enough for whole pixels to be a fine measure.
constexpr int kMeasuringSize = 1000;
// SDL_ttf takes only whole sizes, so the true size is given as the resolution, which can also differ across and down.
constexpr int kDrawingSize = 1;
constexpr double kPointsPerInch = 72;
// The table directory of a TrueType or OpenType file: its header, then a record for each table.
constexpr std::size_t kDirectoryHeader = 12;
constexpr std::size_t kTableRecord = 16;
constexpr std::size_t kTableCountAt = 4;
constexpr std::size_t kTableOffsetAt = 8;
constexpr std::size_t kTableLengthAt = 12;

struct FontCloser {
  void operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
  }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(at, length)) number = number << 8 | static_cast<unsigned char>(byte);
  return number;
}

/// FreeType reads a font's tables only as it needs them, so a file that is cut short would open, and then draw blanks.
void checkIsWhole(std::string_view bytes, const std::string& source) {
  if (bytes.size() < kDirectoryHeader || bytes.starts_with("ttcf")) return;
  const std::size_t tables = bigEndian(bytes, kTableCountAt, 2);
  if (bytes.size() < kDirectoryHeader + tables * kTableRecord) throw Error(source, "the font is cut short");
  for (std::size_t record = kDirectoryHeader; record < kDirectoryHeader + tables * kTableRecord;
       record += kTableRecord) {
    const std::uint64_t end =
        std::uint64_t{bigEndian(bytes, record + kTableOffsetAt, 4)} + bigEndian(bytes, record + kTableLengthAt, 4);
    if (end > bytes.size()) throw Error(source, "the font is cut short");
  }
}

FontPtr openFace(const std::string& bytes, const std::string& source) {
  if (TTF_Init() != 0) throw Error(source, TTF_GetError());
  FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, kMeasuringSize));
  if (!font) {
    TTF_Quit();
    throw Error(source, "not a font, or a damaged one");
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

}  // namespace

struct Font::Faces {
  std::string bytes;
  FontPtr measuring;
  FontPtr drawing;
  Point drawingSize;
};

Font::Font(std::string bytes, const std::string& source) : faces_(std::make_unique<Faces>(Faces{std::move(bytes)})) {
  checkIsWhole(faces_->bytes, source);
  faces_->measuring = openFace(faces_->bytes, source);
  faces_->drawing = openFace(faces_->bytes, source);
  TTF_SetFontHinting(faces_->drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
}

Font::~Font() = default;

double Font::width(const std::string& line, double size) const {
  int width = 0;
  TTF_SizeUTF8(faces_->measuring.get(), line.c_str(), &width, nullptr);
  return width * size / kMeasuringSize;
}

double Font::ascent(double size) const { return TTF_FontAscent(faces_->measuring.get()) * size / kMeasuringSize; }

double Font::lineHeight(double size) const { return TTF_FontHeight(faces_->measuring.get()) * size / kMeasuringSize; }

void Font::draw(const std::string& line, Point size, Point baseline, Color color, Bitmap& target) {
  TTF_Font* font = faces_->drawing.get();
  if (std::exchange(faces_->drawingSize, size) != size) {
    const auto resolution = [](double pixels) { return static_cast<unsigned>(std::max(pixels, 1.0) * kPointsPerInch); };
    TTF_SetFontSizeDPI(font, kDrawingSize, resolution(size.x), resolution(size.y));
  }
  const SdlPtr<SDL_Surface> shape(TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
  if (!shape) return;

  const int left = static_cast<int>(std::lround(baseline.x));
  const int top = static_cast<int>(std::lround(baseline.y)) - TTF_FontAscent(font);
  const auto pixels = target.edit();
  for (int y = std::max(-top, 0); y < std::min(shape->h, target.height() - top); ++y) {
    // A shaded surface's palette runs evenly from the background to the letters, so its indices are the coverage.
    const auto* coverage = static_cast<const Uint8*>(shape->pixels) + static_cast<std::ptrdiff_t>(y) * shape->pitch;
    for (int x = std::max(-left, 0); x < std::min(shape->w, target.width() - left); ++x) {
      Pixel& below = pixels[static_cast<std::size_t>(top + y) * target.width() + left + x];
      below = pixel::over(pixel::scaled(color | 0xFF000000, coverage[x]), below);
    }
  }
}

}  // namespace platform
