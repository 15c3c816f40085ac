// Small operations on UTF-8 text. Letter case and white space mean those of ASCII.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

[[nodiscard]] std::string trim(std::string_view text);
[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);
[[nodiscard]] bool contains(std::string_view text, std::string_view part);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always at least one.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);
[[nodiscard]] std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text, white space aside, as a finite number: decimal, or hexadecimal after "0x".
[[nodiscard]] std::optional<double> parseNumber(std::string_view text);
/// The same, cut to an integer. Absent when it doesn't fit.
[[nodiscard]] std::optional<int> parseInt(std::string_view text);
/// The decimal integer that the text begins with: 12 for "12px".
[[nodiscard]] std::optional<int> parseLeadingInt(std::string_view text);
/// The shortest text that reads back as the same number: "3", "0.25".
[[nodiscard]] std::string numberToText(double number);

/// Escapes all but letters, digits, "-._~" and the characters of `keep`.
[[nodiscard]] std::string percentEncode(std::string_view text, std::string_view keep = {});
/// A "%" without two hexadecimal digits stays as it is, and so does "+".
[[nodiscard]] std::string percentDecode(std::string_view text);

/// Each malformed byte becomes the replacement character.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);

}  // namespace platform
