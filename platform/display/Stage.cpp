/*
 * Fits a stage of authored size into a window of any size, and passes keys and typed text to the
 * input that has the focus. The scale mode decides whether the stage's own size follows the window
 * or stays as authored. Focus and selection are kept as handles, so a field that is gone simply
 * reads as none.
 */
#include "platform/display/Stage.h"

#include <algorithm>

#include "platform/display/Clipboard.h"
#include "platform/display/TextInput.h"
#include "platform/display/Touch.h"

namespace platform {

Stage::Stage(int authoredWidth, int authoredHeight)
    : authoredWidth_(authoredWidth),
      authoredHeight_(authoredHeight),
      windowWidth_(authoredWidth),
      windowHeight_(authoredHeight) {
  // A touch anywhere but on the selected text lets the selection go, as a click beside it does on a desktop.
  touched.connect(scope(), [this](const TouchEvent& event) {
    const auto held = from(selection_);
    if (!held) return;
    for (const Touch& touch : event.touches) {
      if (touch.phase == TouchPhase::Began && touch.target != held.get()) holdSelection(nullptr);
    }
  });
}

int Stage::stageWidth() const { return scaleMode_ == ScaleMode::NoScale ? windowWidth_ : authoredWidth_; }

int Stage::stageHeight() const { return scaleMode_ == ScaleMode::NoScale ? windowHeight_ : authoredHeight_; }

void Stage::setScaleMode(ScaleMode mode) { reshape(mode, windowWidth_, windowHeight_); }

// At least one pixel each way, or a window of no size would lead to a division by zero or a
// transform without an inverse.
void Stage::setWindowSize(int width, int height) { reshape(scaleMode_, std::max(width, 1), std::max(height, 1)); }

void Stage::reshape(ScaleMode mode, int width, int height) {
  const Rect before = area();
  scaleMode_ = mode;
  windowWidth_ = width;
  windowHeight_ = height;
  // Under ShowAll a new window size leaves the area as authored, and nothing is emitted; under
  // NoScale the area follows the window.
  if (area() != before) resized.emit();
}

Matrix Stage::windowTransform() const {
  // For 800 by 600 in a window of 1000 by 600 the scales are 1.25 and 1. ShowAll takes 1, leaving
  // 200 spare, so a centred stage starts at x 100. NoBorder takes 1.25, making the stage 750 high:
  // the spare is -150, and 75 pixels are cropped above and below.
  double across = static_cast<double>(windowWidth_) / stageWidth();
  double down = static_cast<double>(windowHeight_) / stageHeight();
  if (scaleMode_ == ScaleMode::ShowAll) across = down = std::min(across, down);
  if (scaleMode_ == ScaleMode::NoBorder) across = down = std::max(across, down);

  const Point spare{windowWidth_ - stageWidth() * across, windowHeight_ - stageHeight() * down};
  Point corner;
  if (align == StageAlign::Center) corner = spare / 2;
  if (align == StageAlign::Bottom) corner = {spare.x / 2, spare.y};
  return {across, 0, 0, down, std::round(corner.x), std::round(corner.y)};
}

std::shared_ptr<TextInput> Stage::focus() const {
  // The cast holds because `setFocus`, which takes a `TextInput`, is the one place that sets this
  // handle. An input that isn't showing has no focus for now, but regains it when it shows again,
  // unless the focus was changed.
  const auto input = std::static_pointer_cast<TextInput>(from(focus_));
  return input && input->showing() ? input : nullptr;
}

void Stage::setFocus(TextInput* input) { focus_ = input ? input->handle() : Handle(); }

void Stage::holdSelection(TextField* field) {
  const auto previous = std::static_pointer_cast<TextField>(from(selection_));
  if (previous && previous.get() != field) previous->select(0, 0);
  selection_ = field ? field->handle() : Handle();
}

bool Stage::copySelection() {
  const auto field = std::static_pointer_cast<TextField>(from(selection_));
  if (!field || !field->showing()) return false;
  const std::string selected = field->selectedText();
  if (selected.empty()) return false;
  setClipboardText(selected);
  return true;
}

bool Stage::pressKey(Key key) {
  KeyEvent event{key};
  applicationKeyDown.emit(event);
  // Stopping the event ends its round of listeners; preventing the default withholds the key's
  // effect. The two are independent, so a stopped key can still reach `press`.
  if (const auto input = focus(); input && !event.stopped) input->keyDown.emit(event);
  if (!event.stopped) keyDown.emit(event);

  // Remembered because the characters arrive separately, through `typeText`. It holds until a key
  // is released or the next one is pressed.
  typingPrevented_ = event.defaultPrevented;
  // Looked up again, since a listener may have moved the focus.
  if (const auto input = focus(); input && !event.defaultPrevented) input->press(key);
  return !event.defaultPrevented;
}

void Stage::releaseKey(Key key) {
  typingPrevented_ = false;
  KeyEvent event{key};
  if (const auto input = focus()) input->keyUp.emit(event);
  keyUp.emit(event);
}

void Stage::typeText(std::string_view characters) {
  if (const auto input = focus(); input && !typingPrevented_) input->type(characters);
}

DisplayObject* Stage::hitTest(Point local) {
  DisplayObject* hit = area().contains(local) ? Sprite::hitTest(local) : nullptr;
  // Never null: a point on the border or on empty ground hits the stage itself, which `Pointer`
  // relies on.
  return hit ? hit : this;
}

}  // namespace platform
