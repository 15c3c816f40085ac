/*
 * Lays the text out once, in the constructor, and lets the queries and `paint` work from the
 * result. `arrange` wraps each paragraph into lines and then gives every line its corner; with
 * `autoScale` it runs again at smaller sizes until the text fits. Positions are byte offsets into
 * the stored text, so each line's start has to account for the newlines and spaces that splitting
 * removes. `paint` draws the lines into a bitmap, adds outline and filters, and returns a matrix
 * that leads back to the box.
 */
#include "platform/display/TextLayout.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/display/Font.h"
#include "platform/display/render/PixelMath.h"

namespace platform {
namespace {

constexpr double kShrinkStep = 0.5;
constexpr double kLargestSize = 512;
// The room above the capitals and below the descenders may overhang the box, as a share of the type's size.
constexpr double kOverhang = 0.2;

// The part of the free room that goes before the text: a line of 60 centred in a box of 100 starts
// at 20.
double share(HAlign align) { return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1; }
double share(VAlign align) { return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1; }

/// Puts a rim of `radius` pixels under the letters.
void addOutline(Bitmap& letters, Color color, double radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int width = letters.width();
  // Gathered apart from the letters, because every offset has to read their alpha as it was before
  // any rim was added.
  std::vector<std::uint8_t> rim(letters.pixels().size());
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // Full strength up to the radius, then fading out over one pixel. With a radius of 1.5,
      // distance 1 gives 256, distance 2 gives 128, and the corner at 2.83 gives 0.
      const auto weight = static_cast<Pixel>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
      if (weight == 0) continue;
      // Staying `reach` pixels away from the edges keeps every shifted write inside the rim.
      // Letters nearer the edge than that cast none, which is why `paint` leaves a margin.
      for (int y = reach; y < letters.height() - reach; ++y) {
        const Pixel* from = letters.row(y);
        std::uint8_t* to = &rim[static_cast<std::size_t>(y + dy) * width];
        for (int x = reach; x < width - reach; ++x) {
          to[x + dx] = std::max(to[x + dx], static_cast<std::uint8_t>(alphaOf(from[x]) * weight >> 8));
        }
      }
    }
  }
  auto coverage = rim.begin();
  // The colour is made opaque first, so the coverage alone sets how strong the rim is.
  for (Pixel& value : letters.edit()) value = pixel::over(value, pixel::scaled(color | 0xFF000000, *coverage++));
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style, Point box)
    : style_(style), face_(fonts().face(style.fontName)), box_(box) {
  style_.fontSize = std::clamp(style.fontSize, 1.0, kLargestSize);
  if (!style_.outline) style_.outline = face_.outline;
  text_ = replaceAll(text, "\r", "");
  // Without a font there are no lines and the bounds stay empty; `positionAt` then gives 0 and
  // `paint` an empty picture.
  if (!font()) return;
  arrange();
  // Stops at half the size asked for, even if the text still doesn't fit: from 20 it goes down to
  // 10 at the least.
  while (style.autoScale && !fits() && style_.fontSize - kShrinkStep >= style.fontSize / 2) {
    style_.fontSize -= kShrinkStep;
    arrange();
  }
}

Font* TextLayout::font() const { return fonts().open(style_.bold ? face_.boldFile : face_.file); }

double TextLayout::measure(const std::string& line) const {
  const Font* type = font();
  return type ? type->width(line, style_.fontSize) : 0;
}

bool TextLayout::fits() const {
  // A broken word counts as not fitting although its pieces are narrow enough, so `autoScale` goes
  // on shrinking to keep words whole.
  return !brokeAWord_ && bounds_.width <= box_.x + 0.5 && bounds_.height <= box_.y + kOverhang * style_.fontSize;
}

void TextLayout::arrange() {
  lines_.clear();
  brokeAWord_ = false;
  std::size_t start = 0;
  for (const std::string& paragraph : split(text_, "\n")) {
    wrap(paragraph, start);
    // The extra one is the newline: in "ab\ncd" the paragraphs start at 0 and 3.
    start += paragraph.size() + 1;
  }

  const double pitch = font()->lineHeight(style_.fontSize) + style_.leading;
  pitch_ = pitch;
  // Leading lies only between lines: three lines of 12 with a leading of 2 take 14 * 3 - 2 = 40.
  const double height = pitch * numLines() - style_.leading;
  const double top = (box_.y - height) * share(style_.vAlign);
  double widest = 0;
  double y = top;
  for (Line& line : lines_) {
    const double width = measure(line.text);
    line.corner = {(box_.x - width) * share(style_.hAlign), y};
    widest = std::max(widest, width);
    y += pitch;
  }
  bounds_ = {(box_.x - widest) * share(style_.hAlign), top, widest, height};
}

void TextLayout::wrap(const std::string& paragraph, std::size_t start) {
  if (!style_.wordWrap || measure(paragraph) <= box_.x) {
    lines_.push_back({paragraph, start});
    return;
  }
  std::string line;
  std::size_t lineStart = start;
  std::size_t wordStart = start;
  for (const std::string& word : split(paragraph, " ")) {
    std::string longer = line.empty() ? word : line + ' ' + word;
    if (measure(longer) <= box_.x) {
      // Leading spaces yield empty words that leave the line empty, so the start moves along to
      // the first word with letters.
      if (line.empty()) lineStart = wordStart;
      line = std::move(longer);
    } else {
      if (!line.empty()) lines_.push_back({std::exchange(line, {}), lineStart});
      lineStart = wordStart;
      if (measure(word) <= box_.x) {
        line = word;
      } else {
        brokeAWord_ = true;
        std::size_t letterStart = wordStart;
        for (const char32_t character : decodeUtf8(word)) {
          const std::string letter = encodeUtf8({&character, 1});
          // A letter wider than the box still gets a line to itself; without the check for an
          // empty line, a blank one would come before it.
          if (!line.empty() && measure(line + letter) > box_.x) {
            lines_.push_back({std::exchange(line, {}), lineStart});
            lineStart = letterStart;
          }
          line += letter;
          letterStart += letter.size();
        }
      }
    }
    // Counts the space that `split` took out. If "hello big" fills a line of "hello big world",
    // the next line starts at 10.
    wordStart += word.size() + 1;
  }
  lines_.push_back({line, lineStart});
}

std::size_t TextLayout::positionAt(Point point) const {
  if (lines_.empty()) return 0;
  const auto row = static_cast<std::size_t>(
      std::clamp((point.y - lines_.front().corner.y) / pitch_, 0.0, static_cast<double>(lines_.size() - 1)));
  const Line& line = lines_[row];
  const double x = point.x - line.corner.x;
  std::size_t gap = 0;
  double before = 0;
  for (const char32_t character : decodeUtf8(line.text)) {
    const std::size_t next = gap + encodeUtf8({&character, 1}).size();
    const double after = measure(line.text.substr(0, next));
    // The nearer gap wins at the middle of a character. With letters 10 wide, x = 14 passes the
    // middle at 5 but not the one at 15, so the gap is after the first letter.
    if (x < (before + after) / 2) break;
    gap = next;
    before = after;
  }
  return line.start + gap;
}

std::vector<Rect> TextLayout::spans(std::size_t from, std::size_t to) const {
  std::vector<Rect> covered;
  for (const Line& line : lines_) {
    const std::size_t end = line.start + line.text.size();
    const std::size_t left = std::max(from, line.start);
    const std::size_t right = std::min(to, end);
    // Also drops an empty range and one that holds just the space or newline between two lines.
    if (left >= right) continue;
    const double x = measure(line.text.substr(0, left - line.start));
    const double width = measure(line.text.substr(0, right - line.start)) - x;
    covered.push_back({line.corner.x + x, line.corner.y, width, pitch_});
  }
  return covered;
}

TextLayout::Picture TextLayout::paint(Point density) const {
  Font* type = font();
  if (!type || bounds_.empty()) return {};

  const double rim = style_.outline ? style_.outline->width : 0;
  const double margin = rim + kOverhang * style_.fontSize + 1;
  const Rect area = bounds_.grown(margin, margin);
  // One less than the limit, because the sizes below are cut to whole pixels and then raised by
  // one.
  const double longest = Bitmap::kLongestSide - 1;
  density = {std::min(density.x, longest / area.width), std::min(density.y, longest / area.height)};

  const auto letters =
      Bitmap::create(static_cast<int>(area.width * density.x) + 1, static_cast<int>(area.height * density.y) + 1);
  const Matrix toPixels = Matrix::scaling(density.x, density.y) * Matrix::translation(area.topLeft() * -1);
  for (const Line& line : lines_) {
    const Point baseline = toPixels.apply(line.corner + Point{0, type->ascent(style_.fontSize)});
    type->draw(line.text, density * style_.fontSize, baseline, style_.color, *letters);
  }
  if (rim > 0) addOutline(*letters, style_.outline->color, rim * std::min(density.x, density.y));

  const Filtered filtered = applyFilters(Texture(letters, density.y), style_.filters);
  const Point corner = area.topLeft() - Point{filtered.margin / density.x, filtered.margin / density.y};
  // The texture has a single scale, that of the vertical density, so its width needs correcting:
  // 200 pixels at densities 2 across and 1 down measure 200 points and are scaled by 0.5 to 100.
  return {filtered.texture, Matrix::translation(corner) * Matrix::scaling(density.y / density.x, 1)};
}

}  // namespace platform
