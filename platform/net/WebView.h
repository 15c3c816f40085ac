// A web page over the app: it fetches and shows an "http" or "https" page in its view port, scrolls with the wheel
// and a drag, and asks before it follows a link, so that its owner can watch every navigation and cancel it. It runs
// no scripts and reads no local files.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/net/HtmlPage.h"

namespace platform {

class WebView : public Sprite {
 public:
  /// The page is about to go to `location`; setting `cancelled` keeps it where it is.
  struct LocationChange {
    std::string location;
    bool cancelled = false;
  };

  WebView(double width, double height);
  ~WebView() override;

  /// Goes to that page; an address that is not "http" or "https" fails at once.
  void loadURL(const std::string& url);
  /// Lets go of what is loading.
  void stop();

  /// A link of the page was tapped, or the page asked to go elsewhere.
  Signal<LocationChange&> locationChanging;
  /// The page and what it needs have arrived and are shown.
  Signal<> complete;
  /// The page could not be loaded; says why.
  Signal<const std::string&> error;

  [[nodiscard]] const std::string& location() const { return location_; }
  [[nodiscard]] const std::string& title() const { return page_.title(); }
  [[nodiscard]] bool loaded() const { return loaded_; }
  [[nodiscard]] double viewWidth() const { return width_; }
  [[nodiscard]] double viewHeight() const { return height_; }
  /// How far the page is scrolled down, in points.
  [[nodiscard]] double scrollPosition() const { return scroll_; }
  void scrollTo(double top);
  /// Follows a tap at a point of the view, as the player's finger does.
  void tapAt(Point local);

  [[nodiscard]] Rect localBounds() const override { return {0, 0, width_, height_}; }

 private:
  void show();
  void navigate(const std::string& url);

  double width_;
  double height_;
  std::string location_;
  bool loaded_ = false;
  double scroll_ = 0;
  std::optional<Point> pressedAt_;
  double pressedScroll_ = 0;
  bool dragged_ = false;
  HtmlPage page_;
  std::shared_ptr<Image> picture_;
  Scope requests_;
};

}  // namespace platform
