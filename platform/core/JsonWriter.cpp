// Writes plain values as JSON directly, without building a second tree first: saving the stores is most of a save.
// The form is the one the stores have always had, so files written before read the same and compare equal.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Json.h"

namespace platform {
namespace {

constexpr double kLargestExactInteger = 0x1p53;
// Between these decimal exponents a number is written with a point, beyond them with an exponent.
constexpr int kSmallestPointedExponent = -4;
constexpr int kLargestPointedExponent = 15;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
constexpr std::string_view kHexDigits = "0123456789abcdef";

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void write(const Value& value) {
    if (value.isBool()) {
      out_ += value.asBool() ? "true" : "false";
    } else if (value.isNumber()) {
      writeNumber(value.asNumber());
    } else if (value.isText()) {
      writeText(value.asText());
    } else if (value.isList()) {
      writeList(value.asList());
    } else if (value.isMap()) {
      writeMap(value.asMap());
    } else {
      out_ += "null";
    }
  }

 private:
  void writeList(const Value::List& list) {
    out_ += '[';
    for (std::size_t index = 0; index < list.size(); ++index) {
      if (index > 0) out_ += ',';
      write(list[index]);
    }
    out_ += ']';
  }

  void writeMap(const Value::Map& map) {
    out_ += '{';
    bool first = true;
    for (const auto& [key, member] : map) {
      if (!first) out_ += ',';
      first = false;
      writeText(key);
      out_ += ':';
      write(member);
    }
    out_ += '}';
  }

  void writeNumber(double number) {
    if (!std::isfinite(number)) {
      out_ += "null";
      return;
    }
    std::array<char, 32> buffer{};
    if (const auto whole = exactInteger(number)) {
      const auto end = std::to_chars(buffer.begin(), buffer.end(), *whole).ptr;
      out_.append(buffer.data(), end);
      return;
    }
    if (number < 0) out_ += '-';
    // The shortest digits that read back as the same number: "d.ddde-XX".
    const auto end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::scientific).ptr;
    const std::string_view written(buffer.data(), end);
    const std::size_t e = written.find('e');
    std::string digits(written.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);
    writeDigits(digits, std::atoi(written.data() + e + 1) + 1);
  }

  /// `point` is where the decimal point goes among the digits: the number is 0.digits times ten to the `point`.
  void writeDigits(const std::string& digits, int point) {
    const int count = static_cast<int>(digits.size());
    if (count <= point && point <= kLargestPointedExponent) {
      out_ += digits;
      out_.append(point - count, '0');
      out_ += ".0";
    } else if (0 < point && point <= kLargestPointedExponent) {
      out_.append(digits, 0, point);
      out_ += '.';
      out_.append(digits, point);
    } else if (kSmallestPointedExponent < point && point <= 0) {
      out_ += "0.";
      out_.append(-point, '0');
      out_ += digits;
    } else {
      out_ += digits[0];
      if (count > 1) {
        out_ += '.';
        out_.append(digits, 1);
      }
      const int exponent = point - 1;
      out_ += exponent < 0 ? "e-" : "e+";
      const std::string magnitude = std::to_string(std::abs(exponent));
      if (magnitude.size() < 2) out_ += '0';
      out_ += magnitude;
    }
  }

  // A text that isn't valid UTF-8 would make the whole file unreadable, so each broken sequence becomes U+FFFD.
  void writeText(std::string_view text) {
    out_ += '"';
    for (std::size_t at = 0; at < text.size();) {
      const auto lead = static_cast<unsigned char>(text[at]);
      if (lead < 0x80) {
        writeAscii(static_cast<char>(lead));
        ++at;
        continue;
      }
      const std::size_t length = validSequence(text.substr(at));
      if (length == 0) {
        out_ += kReplacement;
        at += brokenLength(text.substr(at));
      } else {
        out_.append(text, at, length);
        at += length;
      }
    }
    out_ += '"';
  }

  void writeAscii(char letter) {
    switch (letter) {
      case '"':
        out_ += "\\\"";
        return;
      case '\\':
        out_ += "\\\\";
        return;
      case '\b':
        out_ += "\\b";
        return;
      case '\f':
        out_ += "\\f";
        return;
      case '\n':
        out_ += "\\n";
        return;
      case '\r':
        out_ += "\\r";
        return;
      case '\t':
        out_ += "\\t";
        return;
      default:
        break;
    }
    if (static_cast<unsigned char>(letter) < 0x20) {
      out_ += "\\u00";
      out_ += kHexDigits[letter >> 4];
      out_ += kHexDigits[letter & 0xF];
    } else {
      out_ += letter;
    }
  }

  /// The bytes that a sequence starting with `lead` may have second: this rules out overlong forms, surrogates and
  /// code points beyond U+10FFFF. The bytes after it are all 80 to BF.
  static std::pair<unsigned char, unsigned char> secondByteRange(unsigned char lead) {
    switch (lead) {
      case 0xE0:
        return {0xA0, 0xBF};
      case 0xED:
        return {0x80, 0x9F};
      case 0xF0:
        return {0x90, 0xBF};
      case 0xF4:
        return {0x80, 0x8F};
      default:
        return {0x80, 0xBF};
    }
  }

  static std::size_t expectedLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
  }

  /// How many of the first bytes of `text` would go together as one character: 0 when the lead can't start one.
  static std::size_t acceptedBytes(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = expectedLength(lead);
    if (length == 0) return 0;
    std::size_t taken = 1;
    for (; taken < length && taken < text.size(); ++taken) {
      const auto next = static_cast<unsigned char>(text[taken]);
      const auto [low, high] = taken == 1 ? secondByteRange(lead) : std::pair<unsigned char, unsigned char>{0x80, 0xBF};
      if (next < low || next > high) break;
    }
    return taken;
  }

  /// The length of the whole character at the front, or 0 when it is broken.
  static std::size_t validSequence(std::string_view text) {
    const std::size_t length = expectedLength(static_cast<unsigned char>(text[0]));
    return length > 0 && acceptedBytes(text) == length ? length : 0;
  }

  /// A broken character loses the bytes that began it; the byte that broke it starts afresh.
  static std::size_t brokenLength(std::string_view text) { return std::max<std::size_t>(1, acceptedBytes(text)); }

  std::string& out_;
};

}  // namespace

std::optional<std::int64_t> exactInteger(double number) {
  if (!(std::abs(number) <= kLargestExactInteger) || number != std::trunc(number)) return std::nullopt;
  return static_cast<std::int64_t>(number);
}

std::string toJson(const Value& value) {
  std::string out;
  JsonWriter(out).write(value);
  return out;
}

}  // namespace platform
