// One web page laid out and painted without a browser: its HTML, the style sheets it links to and its pictures, laid
// out by litehtml and painted into a bitmap. It runs no scripts, and fetches only "http" and "https" addresses on the
// page's own server, so a page can never read the device's files or send the app to another server. A page comes from a
// server and its layout runs on the app's one thread, so what it may cost is bounded before it is laid out: a page over
// a bound is refused whole.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"
#include "platform/net/HtmlMeasure.h"

namespace platform {

/// What one page may cost. The layout's time and stack grow with the depth of its tree.
struct PageBounds {
  std::size_t mostBytes = 512 * 1024;
  HtmlSize mostTree{.depth = 128, .elements = 5000};
  /// Style sheets and pictures, over all its rounds of fetching.
  std::size_t mostResources = 40;
  std::size_t mostResourceBytes = 4 * 1024 * 1024;
  /// From its HTML to its last picture.
  Seconds mostTime = 20s;
};

class HtmlPage {
 public:
  /// What the page is waiting for, or that it is ready to paint.
  using Ready = std::function<void()>;
  /// Says which bound the page passed.
  using Refused = std::function<void(const std::string& why)>;

  HtmlPage();
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;
  ~HtmlPage();

  /// Lays out `html` from `address` in a view of `width` by `height` CSS pixels, after fetching the style sheets and
  /// pictures it names; `ready` runs once that is done, or `refused` once the page passes one of `bounds`, on a later
  /// frame, unless the page is loaded anew, stopped or destroyed first. A refusal is logged, and leaves the page empty.
  void load(std::string html, std::string address, int width, int height, Ready ready, Refused refused);
  /// Fetches nothing more.
  void stop() { requests_.clear(); }

  PageBounds bounds;

  /// The laid-out height, in CSS pixels.
  [[nodiscard]] int height() const;
  [[nodiscard]] const std::string& title() const { return title_; }
  [[nodiscard]] const std::string& address() const { return address_; }

  /// Paints the part from `top` down, `height` CSS pixels high, at `scale` pixels to the CSS pixel.
  [[nodiscard]] std::shared_ptr<Bitmap> paint(int top, int height, double scale);

  /// A press and release at a point of the page; gives the address of the link under it, resolved, if any.
  [[nodiscard]] std::optional<std::string> click(Point at);

  /// The address `reference` points to from this page.
  [[nodiscard]] std::string resolve(const std::string& reference) const;

 private:
  class Container;

  void build();
  void fetchMissing();
  void refuse(const std::string& why);
  void countResourceBytes();

  std::unique_ptr<Container> container_;
  std::string html_;
  std::string address_;
  std::string title_;
  int width_ = 0;
  int height_ = 0;
  int rounds_ = 0;
  Ready ready_;
  Refused refused_;
  std::size_t resourcesAsked_ = 0;
  std::size_t resourceBytes_ = 0;
  /// The bytes of the resources still coming, by address.
  std::map<std::string, std::size_t> arriving_;
  Scope requests_;
};

/// The one line that says a page was refused, and why. The address is written without its query.
void logRefusedPage(const std::string& address, const std::string& why);

}  // namespace platform
