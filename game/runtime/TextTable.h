// The texts shown to the player, by key. They are loaded before the first screen starts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace platform {
class Xml;
}

namespace game {

class TextTable {
 public:
  TextTable() = default;
  /// Each child of the root is an entry, named by its key. A key that occurs more than once forms a list.
  explicit TextTable(const platform::Xml& document);

  /// Puts the entries of `document` in place of those it held; its listeners stay.
  void load(const platform::Xml& document);

  /// Empty for an unknown key.
  [[nodiscard]] std::string text(std::string_view key) const;
  [[nodiscard]] std::vector<std::string> list(std::string_view key) const;

  /// Raised when a screen has put up its texts: by the play screen once a level is built, and by the main menu once it
  /// shows. The game has one language, so none of its own parts needs to follow it. The game's table holds it, so that
  /// its listeners go with the game.
  [[nodiscard]] platform::Signal<>& textsShown() { return textsShown_; }

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> entries_;
  platform::Signal<> textsShown_;
};

/// Turns each backslash followed by n into a line break.
[[nodiscard]] std::string withLineBreaks(std::string_view text);

}  // namespace game
