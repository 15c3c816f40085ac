// The few operations by which the app changes files. Tests put a disk that fails in the place of the real one.
#pragma once

#include <filesystem>

#include "platform/core/Bytes.h"

namespace platform {

/// Each operation throws an Error that names the file.
class Disk {
 public:
  Disk() = default;
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;
  virtual ~Disk();

  /// Creates `file`, and the folders it is in, and waits until the contents are on the device. There must be nothing
  /// of that name yet, not even a link: nothing is ever written through one. Cut short, it leaves any part of the
  /// contents: write a draft and rename it.
  virtual void write(const std::filesystem::path& file, BytesView contents);
  /// Replaces `to` in one step.
  virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
  /// A file that isn't there is no failure.
  virtual void remove(const std::filesystem::path& file);
  /// Waits until the renames in `folder` are on the device.
  virtual void syncFolder(const std::filesystem::path& folder);
};

}  // namespace platform
