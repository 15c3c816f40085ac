/*
 * Loads one address into a web view and puts the page or an offline panel on the stage, depending
 * on which event arrives. The events set flags and attach() turns the flags into display children,
 * so show() after hide() brings up whatever state was reached meanwhile. Navigation to another
 * address is cancelled and passed to the link handler.
 */
#include "shell/overlays/WebViewReviews.h"

#include "platform/display/Quad.h"
#include "shell/DebugLog.h"

namespace shell::overlays {
namespace {

constexpr double kStatusSize = 14;
constexpr double kStatusHeight = 40;
constexpr platform::Color kPageColor = 0xF3F3F3;

}  // namespace

WebViewReviews::WebViewReviews(platform::Sprite& stage, platform::Rect rectangle,
                               std::shared_ptr<IURLHandler> urlHandler, std::string address)
    : stage_(&stage), urlHandler_(std::move(urlHandler)), address_(std::move(address)) {
  webView_ = std::make_shared<platform::WebView>(rectangle.width, rectangle.height);
  webView_->name = "newsfeed";
  webView_->setPosition(rectangle.x, rectangle.y);
  platform::TextStyle style{.fontName = "Arial", .fontSize = kStatusSize, .color = platform::kBlack, .bold = true};
  offline_ = std::make_shared<platform::Sprite>();
  offline_->setPosition(rectangle.x, rectangle.y);
  offline_->add<platform::Quad>(rectangle.width, rectangle.height, kPageColor);
  offlineText_ = offline_->add<platform::TextField>(rectangle.width, kStatusHeight, kOffline, style);
  // Centres the line: a rectangle 440 high gives (440 - 40) / 2 = 200.
  offlineText_->y = (rectangle.height - kStatusHeight) / 2;
  offline_->touchable = false;

  webView_->complete.connect(scope_, [this] {
    if (!stage_) return;
    loaded_ = true;
    attach();
  });
  webView_->error.connect(scope_, [this](const std::string& why) {
    textDebug("The news page did not load: " + why);
    failed_ = true;
    attach();
  });
  webView_->locationChanging.connect(scope_, [this](platform::WebView::LocationChange& change) {
    // The comparison is exact: a location that differs from address_ in one character goes to the
    // handler.
    if (change.location == address_) return;
    change.cancelled = true;
    urlHandler_->handleURL(SimpleURL::parseString(change.location));
  });
  // Comes after the handlers are connected, so that no event of this load is missed.
  webView_->loadURL(address_);
}

WebViewReviews::~WebViewReviews() { dispose(); }

void WebViewReviews::attach() {
  if (hidden_ || !stage_) return;
  if (loaded_) stage_->addChild(webView_);
  if (failed_) stage_->addChild(offline_);
}

void WebViewReviews::hide() {
  hidden_ = true;
  if (webView_) webView_->removeFromParent();
  offline_->removeFromParent();
}

void WebViewReviews::show() {
  hidden_ = false;
  attach();
}

void WebViewReviews::dispose() {
  // Cleared first, so that stopping the view can't reach the handlers. A repeated call, such as
  // the destructor's, finds webView_ null and skips it.
  scope_.clear();
  if (webView_) {
    webView_->stop();
    webView_->removeFromParent();
  }
  webView_.reset();
  offline_->removeFromParent();
  stage_ = nullptr;
}

}  // namespace shell::overlays
