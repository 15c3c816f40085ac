// One web page laid out and painted without a browser: its HTML, the style sheets it links to and its pictures, laid
// out by litehtml and painted into a bitmap. It runs no scripts, and fetches only "http" and "https" addresses, so a
// page can never read the device's files.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace platform {

class HtmlPage {
 public:
  /// What the page is waiting for, or that it is ready to paint.
  using Ready = std::function<void()>;

  HtmlPage();
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;
  ~HtmlPage();

  /// Lays out `html` from `address` in a view of `width` by `height` CSS pixels, after fetching the style sheets and
  /// pictures it names; `ready` runs once that is done, on a later frame, unless the page is loaded anew or destroyed
  /// first.
  void load(std::string html, std::string address, int width, int height, Ready ready);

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

  std::unique_ptr<Container> container_;
  std::string html_;
  std::string address_;
  std::string title_;
  int width_ = 0;
  int height_ = 0;
  int rounds_ = 0;
  Ready ready_;
  Scope requests_;
};

}  // namespace platform
