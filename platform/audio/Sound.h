// A loaded mp3 file. It is cheap to copy, and is decoded only when and as it is played.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Bytes.h"
#include "platform/core/Clock.h"

namespace platform {

class Sound {
 public:
  /// A relative path starts at the app's folder. Both throw an Error that names a missing, cut or malformed file.
  [[nodiscard]] static Sound load(const std::filesystem::path& file);
  Sound(Bytes mp3, std::string source);

  /// The file it came from.
  [[nodiscard]] const std::string& source() const { return source_; }
  [[nodiscard]] Seconds length() const { return length_; }
  [[nodiscard]] const std::shared_ptr<const Bytes>& bytes() const { return bytes_; }

 private:
  std::shared_ptr<const Bytes> bytes_;
  std::string source_;
  Seconds length_;
};

}  // namespace platform
