// A hand for the windows and menus: it presses what the player sees by its caption, picks list rows, types names and
// reads what a window says.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/Role.h"
#include "tests/support/HeadlessStage.h"

namespace game {
class TNonStateButton;
}

namespace support {

class WindowRobot {
 public:
  explicit WindowRobot(HeadlessStage& stage) : stage_(stage) {}

  /// Taps the showing caption, on a window's button or a menu's, and lets a frame pass. Throws when none shows.
  void press(std::string_view caption);
  /// Taps the showing window button that has this role: the page arrows carry no caption.
  void press(game::Role role);
  /// Whether a caption or text shows and would take the tap: nothing lies over it.
  [[nodiscard]] bool canPress(std::string_view caption) const;
  /// Presses the first of `captions` that can take the tap. False when none can.
  bool pressAny(std::span<const std::string_view> captions);
  /// Taps row `index` of the open list, from 0 at the top.
  void pickRow(int index);
  /// Types into the name field, which must have the keyboard.
  void type(std::string_view text);
  void pressEnter();
  /// The texts that show, from the bottom of the display up.
  [[nodiscard]] std::vector<std::string> texts() const;
  [[nodiscard]] bool shows(std::string_view text) const;
  /// The showing window button with this caption, or null.
  [[nodiscard]] static game::TNonStateButton* button(std::string_view caption);

  /// Waits for a fade to end, and for the screen after it to be built.
  void settle();

  /// Reads a cut-scene's talk to its end, a tap on the box's button for each line, waiting while the button is away
  /// (as when the door opens). Returns the lines it read, the last included. Throws when the talk stalls.
  std::vector<std::string> talkThrough(const std::function<void()>& atEachLine = {});

  /// From the menu of a fresh game to a profile of that name, made with the Done button.
  void createProfile(std::string_view name);

 private:
  HeadlessStage& stage_;
};

}  // namespace support
