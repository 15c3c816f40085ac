/*
 * Lays text out, paints it to a picture and keeps both until something they depend on changes.
 * Measuring, selecting and drawing go through `laidOut`, which renews the layout when needed. The
 * picture has a further condition, the scale at which it is shown, which `draw` checks. The
 * selection is a pair of offsets into the laid-out text.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/Canvas.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLayout.h"
#include "platform/display/Touch.h"

namespace platform {
namespace {

constexpr double kLowestDensity = 0.25;
constexpr double kHighestDensity = 8;
// While its scale is changing, a text is stretched this far before it is painted again.
constexpr double kMostStretch = 1.25;

constexpr Color kSelectionColor = 0x3d7fd9;
constexpr double kSelectionAlpha = 0.35;

// Compares both ways round, so growing and shrinking count alike: 2 and 2.4 differ by 1.2 and pass
// a ratio of 1.25, 2 and 2.6 do not. The sides must be above zero.
bool alike(Point a, Point b, double ratio) { return std::max({a.x / b.x, b.x / a.x, a.y / b.y, b.y / a.y}) < ratio; }

}  // namespace

// The first three members are what the layout was made from; a change in one replaces the whole
// cache, picture included.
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

// Defined here, where `Cache` is complete, as the `unique_ptr` needs it to be.
TextField::~TextField() = default;

TextField::Cache& TextField::laidOut() const {
  const Point box{boxWidth, boxHeight};
  // The style and box are public and can change without a call, so they are compared at each use.
  // A reference returned earlier is dead once this finds a difference.
  if (!cache_ || cache_->text != text_ || cache_->style != style || cache_->box != box) {
    cache_ = std::make_unique<Cache>(Cache{text_, style, box, TextLayout(text_, style, box)});
  }
  return *cache_;
}

void TextField::setText(std::string text) {
  text_ = std::move(text);
  // Old offsets could lie past the end of the new text.
  anchor_ = extent_ = 0;
}

void TextField::setSelectable(bool on) {
  if (std::exchange(selectable_, on) == on) return;
  if (!on) {
    anchor_ = extent_ = 0;
    return;
  }
  // Connected once: while the field is not selectable it lets the touches go by.
  touched.connect(scope(), [this](const TouchEvent& event) {
    if (!selectable_) return;
    for (const Touch& touch : event.touches) {
      // Only the finger that began the selection moves its end: not a second one, nor the wheel's pair.
      if (touch.phase != TouchPhase::Began && std::optional(touch.id) != selectingFinger_) continue;
      const std::size_t at = positionAt(globalToLocal(touch.position));
      if (touch.phase == TouchPhase::Began) {
        selectingFinger_ = touch.id;
        anchor_ = extent_ = at;
        if (Stage* root = stage()) root->holdSelection(this);
      } else {
        extent_ = at;
        if (touch.phase == TouchPhase::Ended) selectingFinger_.reset();
      }
    }
  });
}

void TextField::select(std::size_t from, std::size_t to) {
  const std::size_t length = laidOut().layout.text().size();
  anchor_ = std::min(from, length);
  extent_ = std::min(to, length);
  // An empty selection isn't reported, so the stage can clear a field with `select(0, 0)` without
  // being called back.
  if (Stage* root = stage(); root && anchor_ != extent_) root->holdSelection(this);
}

// A drag to the left leaves the anchor after the extent: 9 and 4 come out as 4 and 9.
std::pair<std::size_t, std::size_t> TextField::selection() const { return std::minmax(anchor_, extent_); }

std::string TextField::selectedText() const {
  const auto [from, to] = selection();
  return laidOut().layout.text().substr(from, to - from);
}

std::size_t TextField::positionAt(Point local) const { return laidOut().layout.positionAt(local); }

Rect TextField::textBounds() const { return laidOut().layout.bounds(); }

int TextField::numLines() const { return laidOut().layout.numLines(); }

bool TextField::fits() const { return text_.empty() || laidOut().layout.fits(); }

double TextField::measure(const std::string& line) const { return laidOut().layout.measure(line); }

void TextField::draw(Canvas& canvas) const {
  const Point stretch = canvas.matrix().stretch();
  // A scale of zero leaves nothing to see, and written this way the test also turns away a NaN.
  if (text_.empty() || !(stretch.x > 0 && stretch.y > 0)) return;
  const Point density{std::clamp(stretch.x, kLowestDensity, kHighestDensity),
                      std::clamp(stretch.y, kLowestDensity, kHighestDensity)};

  Cache& cache = laidOut();
  if (anchor_ != extent_) {
    const auto [from, to] = selection();
    // Filled before the picture, so the letters lie over the highlight.
    for (const Rect& span : cache.layout.spans(from, to)) canvas.fill(span, kSelectionColor, kSelectionAlpha);
  }
  // At rest means the same density as at the last draw. Painted at 1 and zoomed to 1.2, the text
  // is first shown stretched, being within 1.25; if the next draw is at 1.2 again, it is painted
  // afresh and sharp.
  const bool atRest = std::exchange(cache.lastDensity, density) == density;
  // Equal densities give a ratio of exactly 1 and the comparison is strict, so the bound at rest
  // must lie just above 1, or each draw would paint again.
  if (!cache.picture || !alike(density, cache.paintedDensity, atRest ? 1 + 1e-9 : kMostStretch)) {
    cache.picture = cache.layout.paint(density);
    cache.paintedDensity = density;
  }
  canvas.picture(cache.picture->texture, cache.picture->placement);
}

}  // namespace platform
