/*
 * Fetches a page over HTTP, hands it to page_, and paints the visible slice of it into one
 * texture. A good reply to loadURL() goes to page_.load(), which calls back show() when the page
 * is ready. The wheel, drags and show() all move the page through scrollTo(), which clamps the
 * position and repaints. A tap becomes a link in tapAt(), and navigate() lets listeners cancel
 * before loadURL() starts over.
 */
#include "platform/net/WebView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/net/Http.h"

namespace platform {
namespace {

constexpr double kPointsPerNotch = 48;
/// A finger that moves less than this is a tap, not a drag.
constexpr double kTapSlack = 8;

bool isWebAddress(const std::string& url) {
  const std::string lower = toLower(url);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

/// Window pixels to a stage point, so that the page is as sharp as the window allows.
double resolution() {
  const Stage& shown = stage();
  return shown.stageWidth() > 0 ? std::max(1.0, double(shown.windowWidth()) / shown.stageWidth()) : 1.0;
}

}  // namespace

WebView::WebView(double width, double height) : width_(width), height_(height) {
  add<Quad>(width, height, kWhite);
  picture_ = add<Image>();
  clipRect = Rect(0, 0, width, height);
  scrolled.connect(scope(), [this](double notches) { scrollTo(scroll_ - notches * kPointsPerNotch); });
  touched.connect(scope(), [this](TouchEvent& event) {
    for (const Touch& touch : event.touches) {
      const Point local = globalToLocal(touch.position);
      if (touch.phase == TouchPhase::Began) {
        pressedAt_ = local;
        pressedScroll_ = scroll_;
        dragged_ = false;
      } else if (touch.phase == TouchPhase::Moved && pressedAt_) {
        // Once past the slack the touch stays a drag, so a finger that comes back to where it
        // began does not tap a link.
        dragged_ = dragged_ || std::abs(local.y - pressedAt_->y) > kTapSlack;
        // Counted from the press, not from the last move: pressed at 200 with the scroll at 50, a
        // finger at 150 gives 100.
        if (dragged_) scrollTo(pressedScroll_ - (local.y - pressedAt_->y));
      } else if (touch.phase == TouchPhase::Ended && pressedAt_) {
        pressedAt_.reset();
        if (!dragged_) tapAt(local);
      }
    }
  });
}

WebView::~WebView() = default;

void WebView::loadURL(const std::string& url) {
  stop();
  location_ = url;
  // Until show() sets this again, scrollTo() and tapAt() do nothing, though the old picture stays
  // up.
  loaded_ = false;
  if (!isWebAddress(url)) {
    clock().after(requests_, Seconds(0),
                  [this, url] { error.emit(percentEncode(url, ":/?&=.") + ": not a web page"); });
    return;
  }
  const HttpRequest request{.url = url, .mostBytes = page_.bounds.mostBytes};
  static_cast<void>(http().send(requests_, request, [this](const HttpResponse& reply) {
    const auto refused = [this](const std::string& why) {
      error.emit(percentEncode(location_, ":/?&=.") + ": refused, as " + why);
    };
    if (reply.tooLarge) {
      const std::string why = "it is larger than " + std::to_string(page_.bounds.mostBytes) + " bytes";
      logRefusedPage(location_, why);
      return refused(why);
    }
    if (!reply.ok()) return error.emit(reply.error);
    location_ = reply.url.empty() ? location_ : reply.url;
    page_.load(
        reply.body, location_, int(std::lround(width_)), int(std::lround(height_)), [this] { show(); }, refused);
  }));
}

void WebView::stop() {
  requests_.clear();
  page_.stop();
}

void WebView::show() {
  scroll_ = 0;
  // Has to come before scrollTo(), which paints nothing while this is false.
  loaded_ = true;
  scrollTo(0);
  complete.emit();
}

void WebView::scrollTo(double top) {
  if (!loaded_) return;
  // A page of 1000 in a view of 400 scrolls from 0 to 600. A shorter page gives 0, as std::clamp
  // needs an upper bound that is not below the lower one.
  const double most = std::max(0.0, page_.height() - height_);
  scroll_ = std::clamp(top, 0.0, most);
  const double scale = resolution();
  picture_->texture = Texture(page_.paint(int(std::lround(scroll_)), int(std::ceil(height_)), scale), scale);
}

void WebView::tapAt(Point local) {
  if (!loaded_) return;
  if (const auto link = page_.click({local.x, local.y + scroll_})) navigate(*link);
}

void WebView::navigate(const std::string& url) {
  LocationChange change{url};
  locationChanging.emit(change);
  if (!change.cancelled) loadURL(url);
}

}  // namespace platform
