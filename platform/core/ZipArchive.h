// Reads the files of a zip archive held in memory, stored or deflated.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Bytes.h"

namespace platform {

/// A damaged archive or entry throws an Error that names `source`.
class ZipArchive {
 public:
  ZipArchive(Bytes archive, std::string source);

  /// Without the folders, in alphabetical order.
  [[nodiscard]] std::vector<std::string> names() const;
  [[nodiscard]] bool has(std::string_view name) const { return entries_.contains(name); }
  [[nodiscard]] Bytes read(std::string_view name) const;

 private:
  struct Entry {
    std::uint32_t method;
    std::uint32_t checksum;
    std::uint32_t packedSize;
    std::uint32_t size;
    std::size_t header;
  };

  [[nodiscard]] BytesView slice(std::size_t offset, std::size_t size) const;
  [[nodiscard]] std::uint32_t number(std::size_t offset, std::size_t size) const;

  Bytes archive_;
  std::string source_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
