/*
 * Turns touches, typed characters and editing keys into changes to one line of text with a caret.
 * The caret is a byte offset into the UTF-8 text and has to rest between two characters, so it
 * moves by the helpers that step over whole ones. Typing and deleting both end in `replace`, while
 * `setText` goes round it and emits nothing. `advance` stores the focus and the blink time that
 * `draw` then reads.
 */
#include "platform/display/TextInput.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/display/Canvas.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

constexpr Seconds kBlinkPeriod = 1s;
constexpr double kCaretWidth = 1.5;

bool continuesACharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

TextInput::TextInput(double width, double height, TextStyle look) : TextField(width, height, {}, std::move(look)) {
  style.wordWrap = false;
  touched.connect(scope(), [this](const TouchEvent& event) {
    if (const auto touch = event.getTouch(TouchPhase::Began)) {
      focus();
      placeCaret(globalToLocal(touch->position).x);
    }
  });
}

void TextInput::setText(std::string text) {
  // Read before the move below, which may leave the string empty.
  caret_ = text.size();
  TextField::setText(std::move(text));
}

void TextInput::focus() {
  if (Stage* root = stage()) root->setFocus(this);
  blink_ = {};
}

void TextInput::type(std::string_view characters) {
  for (const char32_t code : decodeUtf8(characters)) {
    const std::string character = encodeUtf8({&code, 1});
    // The limit counts characters, not bytes, and is checked anew for each one because the text
    // grows within this loop.
    const bool full = maxChars > 0 && decodeUtf8(text()).size() >= maxChars;
    if (!full && accepts(character)) replace(caret_, caret_, character);
  }
}

void TextInput::press(Key key) {
  blink_ = {};
  // At the start of the text `before` gives 0 as well, so the range is empty and `replace` returns
  // without emitting.
  if (key == Key::Backspace) replace(before(caret_), caret_, {});
  if (key == Key::Delete) replace(caret_, after(caret_), {});
  if (key == Key::Left) caret_ = before(caret_);
  if (key == Key::Right) caret_ = after(caret_);
  if (key == Key::Home) caret_ = 0;
  if (key == Key::End) caret_ = text().size();
}

bool TextInput::accepts(std::string_view character) const {
  const char32_t code = decodeUtf8(character).front();
  if (code < U' ') return false;
  const std::u32string set = decodeUtf8(allowed);
  for (std::size_t i = 0; i < set.size(); ++i) {
    const char32_t low = set[i];
    // "A-Z" is taken as one step from low to high. A hyphen at the very end has nothing after it
    // and stands for itself.
    if (i + 2 < set.size() && set[i + 1] == U'-') i += 2;
    if (code >= low && code <= set[i]) return true;
  }
  return set.empty();
}

std::size_t TextInput::before(std::size_t position) const {
  // Skips back over continuation bytes: from 2 in a text of one two-byte character it passes 1 and
  // stops at 0.
  while (position > 0 && continuesACharacter(text()[--position])) {
  }
  return position;
}

std::size_t TextInput::after(std::size_t position) const {
  while (position < text().size() && continuesACharacter(text()[++position])) {
  }
  return position;
}

double TextInput::caretX(std::size_t position) const { return textBounds().x + measure(text().substr(0, position)); }

void TextInput::placeCaret(double localX) {
  caret_ = 0;
  while (caret_ < text().size() && (caretX(caret_) + caretX(after(caret_))) / 2 < localX) caret_ = after(caret_);
}

void TextInput::replace(std::size_t from, std::size_t to, std::string_view characters) {
  if (from == to && characters.empty()) return;
  // The base class's version is called because the override would send the caret to the end.
  TextField::setText(std::string(text()).replace(from, to - from, characters));
  caret_ = from + characters.size();
  blink_ = {};
  // Comes last so that listeners find the new text and caret in place.
  changed.emit();
}

void TextInput::draw(Canvas& canvas) const {
  if (backgroundColor) canvas.fill(localBounds(), *backgroundColor);
  if (borderColor) {
    for (const Rect& side : {Rect{0, 0, boxWidth, 1}, Rect{0, boxHeight - 1, boxWidth, 1}, Rect{0, 0, 1, boxHeight},
                             Rect{boxWidth - 1, 0, 1, boxHeight}}) {
      canvas.fill(side, *borderColor);
    }
  }
  canvas.clip(localBounds());
  TextField::draw(canvas);
  if (focused_ && blink_ < kBlinkPeriod / 2) {
    const Rect line = textBounds();
    canvas.fill({caretX(caret_), line.y, kCaretWidth, line.height}, style.color);
  }
}

void TextInput::advance(Seconds elapsed) {
  Stage* root = stage();
  focused_ = root && root->focus().get() == this;
  // Wraps within the period: 0.9 s and another 0.3 s give 0.2 s, back in the half in which the
  // caret shows.
  blink_ = Seconds(std::fmod((blink_ + elapsed).count(), kBlinkPeriod.count()));
}

}  // namespace platform
