// A button of the test console, drawn in code: its command's label in white on a green face with a dark shadow.
#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "shell/ICommand.h"

namespace shell {

class SimpleButton : public platform::Sprite {
 public:
  explicit SimpleButton(std::shared_ptr<ICommand> command);

  /// Stops reacting to taps.
  void dispose();

  std::shared_ptr<ICommand> cmd;

 private:
  platform::Handle tap_;
};

/// Buttons in one row, each `padding` after the one before it.
class ButtonLayout {
 public:
  ButtonLayout(platform::Rect rect, double padding) : rect_(rect), padding_(padding) {}

  /// Returns the number of buttons.
  std::size_t addButton(std::shared_ptr<SimpleButton> button);
  void attach(platform::Sprite& parent);
  void layout();

  [[nodiscard]] const std::vector<std::shared_ptr<SimpleButton>>& buttons() const { return buttons_; }

 private:
  platform::Rect rect_;
  double padding_;
  std::vector<std::shared_ptr<SimpleButton>> buttons_;
};

}  // namespace shell
