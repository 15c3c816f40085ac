// The game picker's news page: a web page in a rectangle of the stage, which can be hidden and shown again, and whose
// links go to the store's link handler instead of the page.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/net/WebView.h"
#include "shell/overlays/urlHandlers/IURLHandler.h"

namespace shell::overlays {

class WebViewReviews {
 public:
  static constexpr const char* kOffline = "Please check your internet connection.";

  /// Starts loading at once; the page shows once it has loaded, unless hidden.
  WebViewReviews(platform::Sprite& stage, platform::Rect rectangle, std::shared_ptr<IURLHandler> urlHandler,
                 std::string address);
  WebViewReviews(const WebViewReviews&) = delete;
  WebViewReviews& operator=(const WebViewReviews&) = delete;
  ~WebViewReviews();

  void hide();
  void show();
  void dispose();

  [[nodiscard]] bool loaded() const { return loaded_; }
  [[nodiscard]] bool hidden() const { return hidden_; }
  [[nodiscard]] const std::string& address() const { return address_; }
  /// Null once disposed.
  [[nodiscard]] platform::WebView* webView() { return webView_.get(); }
  /// What shows in place of a page that could not be loaded; null while there is none.
  [[nodiscard]] platform::TextField* offlineText() { return failed_ ? offlineText_.get() : nullptr; }

 private:
  /// Puts up what there is to show: the page, or the offline message.
  void attach();

  platform::Sprite* stage_;
  std::shared_ptr<IURLHandler> urlHandler_;
  std::string address_;
  std::shared_ptr<platform::WebView> webView_;
  /// The page's own colour under the offline message.
  std::shared_ptr<platform::Sprite> offline_;
  std::shared_ptr<platform::TextField> offlineText_;
  bool loaded_ = false;
  bool failed_ = false;
  bool hidden_ = false;
  platform::Scope scope_;
};

}  // namespace shell::overlays
