// The shell's settings, read once from the app descriptor: each description text is a setting, its language is the
// three-letter key and its text the value. A key the descriptor does not hold reads as absent, which switches its
// feature off; there are no defaults here. The run's settings are the shell context's (`shell::settings()`).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class ALSettings {
 public:
  std::string applicationId;
  /// The name players see, which titles the window.
  std::string applicationName;
  std::string renderMode;
  std::string orientation;
  std::string version;

  /// Replaces whatever was read before. Throws an Error that names `source` when the text is not XML or its root is not
  /// an `application` element.
  void loadXML(std::string_view descriptor, const std::string& source);
  /// Throws an Error that names the file when it is missing or malformed.
  void loadFile(const std::filesystem::path& file);

  [[nodiscard]] std::optional<std::string> getSetting(std::string_view key) const;
  /// The value after "name," in a setting of pairs joined by ";". Nothing is trimmed; the first pair wins.
  [[nodiscard]] std::optional<std::string> getSubSetting(std::string_view key, std::string_view name) const;
  /// Whether the setting is present and is exactly `value`.
  [[nodiscard]] bool is(std::string_view key, std::string_view value) const;
  [[nodiscard]] bool has(std::string_view key) const { return getSetting(key).has_value(); }

  /// The descriptor's text with the namespace declarations and "aaa:" prefixes that would hide its elements from
  /// plain look-ups taken out.
  [[nodiscard]] static std::string stripXMLNamespaces(std::string_view descriptor);

 private:
  std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace shell
