// The desktop test console: a second window with the log of the game host and the app controller, errors in red, and
// a row of buttons for test actions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/Window.h"
#include "shell/ICommand.h"
#include "shell/SimpleButton.h"

namespace shell {

class ConsoleText;

class TestHarness {
 public:
  TestHarness();
  ~TestHarness();

  /// Opens the window with one button per command. Without a display the log is kept and never shown.
  void createConsole(const std::vector<std::shared_ptr<ICommand>>& commands);
  /// Level 0 is information; any other an error.
  void log(std::string_view message, int level = 0);
  void dispose() {}

  /// Null when there is none.
  [[nodiscard]] platform::Window* window() { return winConsole_.get(); }
  [[nodiscard]] ConsoleText& text() { return *txtConsole_; }
  [[nodiscard]] const ButtonLayout* buttons() const { return layout_.get(); }

 private:
  std::shared_ptr<ConsoleText> txtConsole_;
  std::unique_ptr<ButtonLayout> layout_;
  std::unique_ptr<platform::Window> winConsole_;
};

/// Lines of text in a bordered box that keeps the latest in view.
class ConsoleText : public platform::Sprite {
 public:
  ConsoleText(double width, double height);

  void append(std::string_view line, bool error);
  /// The lines so far, the first being "[Sandbox Start]".
  [[nodiscard]] std::vector<std::string> lines() const;
  [[nodiscard]] std::vector<platform::TextField*> fields() const;

 private:
  double width_;
  double height_;
  std::shared_ptr<platform::Sprite> lines_;
};

}  // namespace shell
