// One line of text that the player can edit. It takes the keyboard when it is touched or told to `focus`, for as long
// as it shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Keyboard.h"
#include "platform/display/TextField.h"

namespace platform {

class TextInput : public TextField {
 public:
  TextInput(double width, double height, TextStyle look = {});

  /// In characters; 0 means no limit.
  std::size_t maxChars = 0;
  /// The characters that can be typed, with ranges: "A-Za-z ". Empty allows all.
  std::string allowed;
  std::optional<Color> borderColor;
  std::optional<Color> backgroundColor;

  /// After each edit by the player.
  Signal<> changed;
  /// While it has the keyboard, before the stage's listeners and before the edit.
  Signal<KeyEvent&> keyDown;
  Signal<KeyEvent&> keyUp;

  void setText(std::string text) override;
  void focus();

  /// Edits as the player's typing does.
  void type(std::string_view characters);
  void press(Key key);

  void draw(Canvas& canvas) const override;
  void advance(Seconds elapsed) override;

 private:
  [[nodiscard]] bool accepts(std::string_view character) const;
  [[nodiscard]] std::size_t before(std::size_t position) const;
  [[nodiscard]] std::size_t after(std::size_t position) const;
  [[nodiscard]] double caretX(std::size_t position) const;
  void placeCaret(double localX);
  void replace(std::size_t from, std::size_t to, std::string_view characters);

  std::size_t caret_ = 0;
  Seconds blink_{};
  bool focused_ = false;
};

}  // namespace platform
