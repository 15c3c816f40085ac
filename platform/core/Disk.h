// The few operations by which the app changes files. Tests put a disk that fails in the place of the real one.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/FileDescriptor.h"

namespace platform {

/// Each operation throws an Error that names the file.
class Disk {
 public:
  /// A file whose contents are on their way to the device.
  struct Started {
    std::filesystem::path file;
    std::optional<FileDescriptor> output;  ///< Empty for a disk that keeps nothing.
  };

  Disk() = default;
  Disk(const Disk&) = delete;
  Disk& operator=(const Disk&) = delete;
  virtual ~Disk();

  /// write(), in two steps: files started one after the other and finished together reach the device in little more
  /// than the time of one. Until finish() returns, any part of the contents may be lost.
  virtual Started start(const std::filesystem::path& file, BytesView contents);
  /// Waits until the contents of each are on the device.
  virtual void finish(std::vector<Started>& files);
  /// Creates `file`, and the folders it is in, and waits until the contents are on the device. There must be nothing
  /// of that name yet, not even a link: nothing is ever written through one. Cut short, it leaves any part of the
  /// contents: write a draft and rename it.
  void write(const std::filesystem::path& file, BytesView contents);
  /// Replaces `to` in one step.
  virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);
  /// A file that isn't there is no failure.
  virtual void remove(const std::filesystem::path& file);
  /// Waits until the renames in `folder` are on the device.
  virtual void syncFolder(const std::filesystem::path& folder);
};

}  // namespace platform
