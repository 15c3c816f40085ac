// Keys, by the codes that the game and the shell compare.
#pragma once

namespace platform {

/// Digits and letters have the code of their ASCII capital.
enum class Key : int {
  Other = 0,
  Backspace = 8,
  Tab = 9,
  Enter = 13,
  Escape = 27,
  Space = 32,
  End = 35,
  Home = 36,
  Left = 37,
  Up = 38,
  Right = 39,
  Down = 40,
  Delete = 46,
  Back = 0x01000016,
};

struct KeyEvent {
  Key key = Key::Other;
  /// Set it to cancel what the key would do by itself: edit the focused input, or put the app away.
  bool defaultPrevented = false;
  /// Set by an application-wide listener to keep the key from the stage's listeners.
  bool stopped = false;
};

}  // namespace platform
