// The two checksums behind the hashed device identifier: CRC-32 as zip and zlib define it, and Adler-32 as RFC 1950
// does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

namespace shell::services {

class CRC32 {
 public:
  void reset() { value_ = 0; }
  /// Goes on from the value so far, so that updates chain.
  void update(platform::BytesView bytes);
  void writeString(std::string_view text) { update(text); }
  [[nodiscard]] std::uint32_t getValue() const { return value_; }

 private:
  std::uint32_t value_ = 0;
};

class Adler {
 public:
  static constexpr std::uint32_t BASE = 65521;
  /// The most bytes that the sums take before they must be folded.
  static constexpr std::size_t NMAX = 5552;

  [[nodiscard]] static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
  /// An index past the end moves to the end; a length of 0, or one that runs past the end, means up to the end.
  [[nodiscard]] static std::uint32_t checkSum(platform::BytesView bytes, std::size_t index = 0, std::size_t length = 0);
};

/// The CRC-32 and Adler-32 of the text's bytes, each in eight upper-case hexadecimal digits, joined by "-".
[[nodiscard]] std::string hashOf(std::string_view text);

}  // namespace shell::services
