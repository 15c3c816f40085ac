// The app's runtime without a window, on a virtual clock, with a hand to play it. Positions are in window pixels, which
// are stage points until the window is resized.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Keyboard.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace support {

using namespace std::chrono_literals;

class HeadlessStage {
 public:
  /// Always headless; seeded with 1 and saving to a temporary folder unless the options say otherwise.
  explicit HeadlessStage(platform::RuntimeOptions options = {});

  /// A new runtime over the same saves. Whatever ran on the old one must be gone first.
  void restart();

  void step(int frames = 1);
  void wait(platform::Seconds time);
  /// Steps until `done`, and says whether that came in time.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& done, platform::Seconds limit = 30s);

  /// One finger. These three take no time; the gestures below step a frame after each movement.
  void press(platform::Point at);
  void move(platform::Point to);
  void release(platform::Point at);

  void tap(platform::Point at);
  /// At its centre, whatever lies on top.
  void tap(const platform::DisplayObject& object) { tap(centerOf(object)); }
  void drag(platform::Point from, platform::Point to, int steps = 4);
  /// Two fingers around `center`, whose distance grows by `ratio`.
  void pinch(platform::Point center, double ratio);
  void wheel(platform::Point at, double notches);
  void hover(platform::Point at);

  void key(platform::Key key);
  void type(std::string_view text);
  void resize(int width, int height);

  /// Where a point of an object is in the window.
  [[nodiscard]] static platform::Point windowPoint(const platform::DisplayObject& object, platform::Point local);
  [[nodiscard]] static platform::Point centerOf(const platform::DisplayObject& object);
  /// What a tap there would reach. The stage itself when nothing else.
  [[nodiscard]] static platform::DisplayObject* objectAt(platform::Point at);

  /// Every `T` that is visible and at least partly in the window, from the bottom to the top.
  template <class T>
  [[nodiscard]] static std::vector<T*> showing() {
    std::vector<T*> found;
    for (platform::DisplayObject* object : allShowing()) {
      if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
    }
    return found;
  }
  /// The topmost showing field whose text is exactly this, or null.
  [[nodiscard]] static platform::TextField* findText(std::string_view text);

  [[nodiscard]] static std::shared_ptr<platform::Bitmap> picture();
  /// Writes build/gallery/`name`.png.
  static void screenshot(const std::string& name);

  [[nodiscard]] const std::filesystem::path& storageFolder() const { return options_.storageFolder; }

 private:
  [[nodiscard]] static std::vector<platform::DisplayObject*> allShowing();

  TemporaryFolder storage_;
  platform::RuntimeOptions options_;
  std::optional<platform::Runtime> runtime_;
};

}  // namespace support
