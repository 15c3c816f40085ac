#include "shell/services/Checksums.h"

#include <fmt/core.h>

#include "platform/core/Codec.h"

namespace shell::services {
void CRC32::update(platform::BytesView bytes) { value_ = platform::crc32(bytes, value_); }

std::uint32_t Adler::checkSum(platform::BytesView bytes, std::size_t index, std::size_t length) {
  index = std::min(index, bytes.size());
  if (length == 0 || length > bytes.size() - index) length = bytes.size() - index;
  std::uint32_t first = 1;
  std::uint32_t second = 0;
  for (std::size_t done = 0; done < length;) {
    const std::size_t block = std::min(NMAX, length - done);
    for (std::size_t i = 0; i < block; ++i) {
      first += static_cast<unsigned char>(bytes[index + done + i]);
      second += first;
    }
    // Reduced in full after each block, not only folded, so that long inputs stay exact as well.
    first %= BASE;
    second %= BASE;
    done += block;
  }
  return (second << 16) | first;
}

std::string hashOf(std::string_view text) {
  CRC32 crc;
  crc.writeString(text);
  return fmt::format("{:08X}-{:08X}", crc.getValue(), Adler::stringChecksum(text));
}

}  // namespace shell::services
