#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/Canvas.h"
#include "platform/display/TextLayout.h"

namespace platform {
namespace {

constexpr double kLowestDensity = 0.25;
constexpr double kHighestDensity = 8;
// While its scale is changing, a text is stretched this far before it is painted again.
constexpr double kMostStretch = 1.25;

bool alike(Point a, Point b, double ratio) { return std::max({a.x / b.x, b.x / a.x, a.y / b.y, b.y / a.y}) < ratio; }

}  // namespace

struct TextField::Cache {
  std::string text;
  TextStyle style;
  Point box;
  TextLayout layout;
  std::optional<TextLayout::Picture> picture;
  Point paintedDensity;
  Point lastDensity;
};

TextField::TextField(double width, double height, std::string text, TextStyle look)
    : style(std::move(look)), boxWidth(width), boxHeight(height), text_(std::move(text)) {}

TextField::~TextField() = default;

TextField::Cache& TextField::laidOut() const {
  const Point box{boxWidth, boxHeight};
  if (!cache_ || cache_->text != text_ || cache_->style != style || cache_->box != box) {
    cache_ = std::make_unique<Cache>(Cache{text_, style, box, TextLayout(text_, style, box)});
  }
  return *cache_;
}

Rect TextField::textBounds() const { return laidOut().layout.bounds(); }

int TextField::numLines() const { return laidOut().layout.numLines(); }

bool TextField::fits() const { return text_.empty() || laidOut().layout.fits(); }

double TextField::measure(const std::string& line) const { return laidOut().layout.measure(line); }

void TextField::draw(Canvas& canvas) const {
  const Point stretch = canvas.matrix().stretch();
  if (text_.empty() || !(stretch.x > 0 && stretch.y > 0)) return;
  const Point density{std::clamp(stretch.x, kLowestDensity, kHighestDensity),
                      std::clamp(stretch.y, kLowestDensity, kHighestDensity)};

  Cache& cache = laidOut();
  const bool atRest = std::exchange(cache.lastDensity, density) == density;
  if (!cache.picture || !alike(density, cache.paintedDensity, atRest ? 1 + 1e-9 : kMostStretch)) {
    cache.picture = cache.layout.paint(density);
    cache.paintedDensity = density;
  }
  canvas.picture(cache.picture->texture, cache.picture->placement);
}

}  // namespace platform
