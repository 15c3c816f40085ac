/*
 * Plays the app from a test: it steps the runtime frame by frame on its virtual clock, feeds
 * touches and keys to the main window and the stage, and looks up what is showing. Gestures are
 * built from single touches with a frame after each, so the app can react in between. Input and
 * lookups go through the platform's global window and stage, not through `runtime_`.
 */
#include "tests/support/HeadlessStage.h"

#include <cctype>
#include <fstream>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Window.h"

namespace support {

using platform::DisplayObject;
using platform::Point;
using platform::TouchPhase;

namespace {

platform::Pointer& pointer() { return platform::mainWindow().pointer(); }

// Walks the tree depth first and lists a parent before its children, which gives the order from
// bottom to top. `window` is passed by value, so a sprite's clipping narrows it for that sprite's
// own subtree and not for its siblings.
void collectShowing(DisplayObject& object, const platform::Matrix& outer, platform::Rect window,
                    std::vector<DisplayObject*>& found) {
  if (!object.visible || object.alpha <= 0) return;
  const platform::Matrix matrix = outer * object.transform();
  const auto* sprite = dynamic_cast<platform::Sprite*>(&object);
  if (!sprite) {
    if (matrix.apply(object.localBounds()).intersects(window)) found.push_back(&object);
    return;
  }
  if (sprite->clipRect) window = window.intersection(matrix.apply(*sprite->clipRect));
  const std::size_t before = found.size();
  found.push_back(&object);
  for (const auto& child : sprite->children()) collectShowing(*child, matrix, window, found);
  // A sprite counts as showing only through something inside it. With 5 found before, its own
  // entry makes 6; if the children leave it at 6, the entry is taken out again.
  if (found.size() == before + 1) found.pop_back();
}

}  // namespace

HeadlessStage::HeadlessStage(platform::RuntimeOptions options) : options_(std::move(options)) {
  options_.headless = true;
  if (!options_.seed) options_.seed = 1;
  // `storage_` is declared before the options and the runtime, so the folder exists by now and is
  // removed only after the runtime is gone.
  if (options_.storageFolder.empty()) options_.storageFolder = storage_.path();
  runtime_.emplace(options_);
}

void HeadlessStage::restart() {
  // A real restart doesn't repeat the draws of the run before.
  ++*options_.seed;
  // `emplace` destroys the old runtime before it builds the new one. The options still name the
  // same storage folder, which is how the saves carry over.
  runtime_.emplace(options_);
}

void HeadlessStage::step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->step(platform::Seconds(1 / runtime_->frameRate()));
}

void HeadlessStage::wait(platform::Seconds time) {
  // The microsecond absorbs rounding: if the frames of one second add up to a hair less than a
  // second, no extra frame is run.
  const platform::Seconds end = runtime_->clock().now() + time - 1us;
  while (runtime_->clock().now() < end) step();
}

bool HeadlessStage::waitUntil(const std::function<bool()>& done, platform::Seconds limit) {
  const platform::Seconds end = runtime_->clock().now() + limit;
  // The condition is checked before the limit, so success on the very last frame still counts, and
  // a limit of zero checks once without stepping.
  while (!done()) {
    if (runtime_->clock().now() >= end) return false;
    step();
  }
  return true;
}

void HeadlessStage::press(Point at) { pointer().touch({{{0, TouchPhase::Began, at}}}); }

void HeadlessStage::move(Point to) { pointer().touch({{{0, TouchPhase::Moved, to}}}); }

void HeadlessStage::release(Point at) { pointer().touch({{{0, TouchPhase::Ended, at}}}); }

void HeadlessStage::tap(Point at) { drag(at, at, 0); }

void HeadlessStage::drag(Point from, Point to, int steps) {
  press(from);
  step();
  // From x 0 to 100 in 4 steps, the finger moves to 25, 50, 75 and 100. A tap passes 0 steps,
  // which leaves a press, a frame, a release and a frame.
  for (int i = 1; i <= steps; ++i) {
    move(from + (to - from) * i / steps);
    step();
  }
  release(to);
  step();
}

void HeadlessStage::pinch(Point center, double ratio) {
  const auto both = [&](TouchPhase phase, double spread) {
    pointer().touch({{{1, phase, center - Point{spread, 0}}, {2, phase, center + Point{spread, 0}}}});
    step();
  };
  // Each finger's distance from the centre: they start 80 apart, and a ratio of 1.5 puts them 60
  // from the centre and 120 apart.
  constexpr double kSpread = 40;
  both(TouchPhase::Began, kSpread);
  both(TouchPhase::Moved, kSpread * ratio);
  both(TouchPhase::Ended, kSpread * ratio);
}

void HeadlessStage::wheel(Point at, double notches) {
  pointer().wheel(at, notches);
  step();
}

void HeadlessStage::hover(Point at) {
  pointer().hover(at);
  step();
}

void HeadlessStage::key(platform::Key key) {
  platform::stage().pressKey(key);
  platform::stage().releaseKey(key);
  step();
}

void HeadlessStage::type(std::string_view text) {
  // A character of several bytes is typed as one, as the keyboard gives it.
  for (const char32_t code : platform::decodeUtf8(text)) {
    // `a` is pressed as key `A`, while `!` or `é` is pressed as `Other` and told apart only by its
    // text. The range check comes first because `isalnum` is undefined for large codes.
    const bool named = code < 0x80 && (std::isalnum(static_cast<int>(code)) || code == U' ');
    const auto key = named ? platform::Key(std::toupper(static_cast<int>(code))) : platform::Key::Other;
    platform::stage().pressKey(key);
    platform::stage().typeText(platform::encodeUtf8({&code, 1}));
    platform::stage().releaseKey(key);
  }
  step();
}

void HeadlessStage::resize(int width, int height) {
  platform::mainWindow().resize(width, height);
  step();
}

Point HeadlessStage::windowPoint(const DisplayObject& object, Point local) {
  // Applied from right to left: from the object to the stage, then from the stage to the window.
  return (platform::stage().windowTransform() * object.stageTransform()).apply(local);
}

Point HeadlessStage::centerOf(const DisplayObject& object) {
  return windowPoint(object, object.localBounds().center());
}

DisplayObject* HeadlessStage::objectAt(Point at) {
  return platform::stage().hitTest(platform::stage().windowTransform().inverse()->apply(at));
}

std::vector<DisplayObject*> HeadlessStage::allShowing() {
  std::vector<DisplayObject*> found;
  collectShowing(platform::stage(), {}, platform::stage().area(), found);
  return found;
}

platform::TextField* HeadlessStage::findText(std::string_view text) {
  platform::TextField* topmost = nullptr;
  for (platform::TextField* field : showing<platform::TextField>()) {
    // No early exit: later fields lie higher, so the last match is the topmost.
    if (field->text() == text) topmost = field;
  }
  return topmost;
}

std::shared_ptr<platform::Bitmap> HeadlessStage::picture() { return platform::mainWindow().screenshot(); }

void HeadlessStage::screenshot(const std::string& name) {
  const auto file = platform::executableFolder().parent_path() / "gallery" / (name + ".png");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << picture()->encodePng();
}

}  // namespace support
