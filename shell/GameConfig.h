// The shell's free configuration variables: texts under names, filled from the setting "var", written and read by the
// game host and by the game, and put into the texts of promotion overlays where "{name}" stands for a value. The
// run's variables are the shell context's (`shell::variables()`).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shell {

class GameConfig {
 public:
  [[nodiscard]] std::optional<std::string> get(std::string_view name) const;
  void set(const std::string& name, std::string value);
  /// Whether the variable is set and is exactly `value`.
  [[nodiscard]] bool is(std::string_view name, std::string_view value) const;
  /// Sets the variables of a "var" setting: pairs "name,value" separated by "|", or by ";" in a text with no "|".
  /// Returns the pairs that were set, in order.
  std::vector<std::pair<std::string, std::string>> fillFrom(std::string_view setting);

  /// Puts each variable's value in place of its "{name}", left to right, expanding values that hold placeholders in
  /// turn. An unset variable gives "null". A "}" before any "{" is plain text, and a placeholder that would lead back
  /// to a variable already being expanded is left as it is written.
  [[nodiscard]] std::string replaceText(std::string text) const;

 private:
  std::map<std::string, std::string, std::less<>> variables_;
};

}  // namespace shell
