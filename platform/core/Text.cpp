/*
 * Trims, splits, escapes and converts text. UTF-8 is read and written by one table, kUtf8Forms, so
 * decoding and encoding agree on what is well formed. The number parsers share a path: trimmed()
 * cuts the white space, withoutPlus() drops a sign that std::from_chars refuses, and parseWhole()
 * accepts a number only when nothing is left over. An unreadable number gives an absent value,
 * malformed UTF-8 a replacement character. The helpers that return a string_view point into the
 * caller's text, which must outlive the view.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr int kHexadecimal = 16;

// A lead byte has this form when its bits under `leadMask` equal `leadBits`; the bits outside the
// mask belong to the character. `lowest` is the smallest code that needs this many bytes, so a
// smaller one was written too long.
struct Utf8Form {
  unsigned char leadMask;
  unsigned char leadBits;
  char32_t lowest;
};

// By the number of continuation bytes.
constexpr Utf8Form kUtf8Forms[] = {{0x80, 0x00, 0}, {0xE0, 0xC0, 0x80}, {0xF0, 0xE0, 0x800}, {0xF8, 0xF0, 0x10000}};

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own.
bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Takes one character, or one malformed byte, off the front of `text`.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The lead goes before any check, so even a malformed one shortens the text and the loop in
  // decodeUtf8() ends.
  text.remove_prefix(1);
  const auto* form = std::ranges::find_if(kUtf8Forms, [lead](auto f) { return (lead & f.leadMask) == f.leadBits; });
  const auto following = static_cast<std::size_t>(form - kUtf8Forms);
  if (form == std::end(kUtf8Forms) || following > text.size()) return kReplacementCharacter;

  char32_t code = lead & ~form->leadMask;
  for (const char byte : text.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  // The bytes C0 80 would decode to 0, below the 0x80 that two bytes start at. Only the lead is
  // gone by then, so 80 is read next and gives a second replacement character.
  if (code < form->lowest || !isCharacter(code)) return kReplacementCharacter;
  text.remove_prefix(following);
  return code;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  // Empty or all white space: substr() would throw at npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// "+-5" keeps its plus, so that from_chars still refuses it instead of reading -5.
std::string_view withoutPlus(std::string_view text) {
  return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
  T number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  // "12px" stops at the p and is refused, as is a number outside the range of T.
  return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::string shiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
  }
  return result;
}

bool isUnreserved(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
         contains("-._~", {&letter, 1});
}

}  // namespace

std::string trim(std::string_view text) { return std::string(trimmed(text)); }

std::string toLower(std::string_view text) { return shiftLetters(text, 'A', 'a'); }

std::string toUpper(std::string_view text) { return shiftLetters(text, 'a', 'A'); }

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // The result isn't searched again, so `to` may contain `from`. With "aa" replaced by "b", "aaa"
  // gives "ba". An empty `from` changes nothing, as split() then returns the whole text.
  return join(split(text, from), to);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so the text stays one piece.
  while (!separator.empty()) {
    const auto end = text.find(separator);
    if (end == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compared by address, not by content: a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::optional<double> parseNumber(std::string_view text) {
  text = withoutPlus(trimmed(text));
  if (text.starts_with("0x") || text.starts_with("0X")) return parseWhole<std::uint64_t>(text.substr(2), kHexadecimal);
  const auto number = parseWhole<double>(text);
  // from_chars also reads "inf" and "nan", which are not finite.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  const auto number = parseNumber(text);
  // Checked before the cast, which is undefined for a double outside the range of int.
  if (!number || *number < Limits::min() || *number > Limits::max()) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<int> parseLeadingInt(std::string_view text) {
  text = withoutPlus(trimmed(text));
  // The search starts at 1 to let a minus sign through: "-12px" is cut to "-12".
  return parseWhole<int>(text.substr(0, text.find_first_not_of("0123456789", 1)));
}

// Negative zero equals 0 too, and would otherwise come out as "-0".
std::string numberToText(double number) { return number == 0 ? "0" : fmt::format("{}", number); }

std::string percentEncode(std::string_view text, std::string_view keep) {
  std::string encoded;
  for (const char letter : text) {
    if (isUnreserved(letter) || contains(keep, {&letter, 1})) {
      encoded += letter;
    } else {
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return encoded;
}

std::string percentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == '%' && i + 2 < text.size();
    const auto byte = escape ? parseWhole<unsigned char>(text.substr(i + 1, 2), kHexadecimal) : std::nullopt;
    decoded += byte ? static_cast<char>(*byte) : text[i];
    // After a failed escape only the "%" is passed, so the next one still counts: "%%41" gives
    // "%A".
    if (byte) i += 2;
  }
  return decoded;
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t given : characters) {
    const char32_t code = isCharacter(given) ? given : kReplacementCharacter;
    // Starts at the longest form and steps down; it stops at the first form at the latest, whose
    // lowest code is 0. 0x20AC passes 0x10000, settles on two following bytes and becomes E2 82
    // AC.
    int following = std::size(kUtf8Forms) - 1;
    while (code < kUtf8Forms[following].lowest) --following;
    text += static_cast<char>(kUtf8Forms[following].leadBits | code >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
  }
  return text;
}

}  // namespace platform
