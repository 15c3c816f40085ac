// Everything the app keeps on the device: its stores, its files, and the lock that keeps a second copy away from them.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Disk.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/Files.h"
#include "platform/core/Store.h"

namespace platform {

class UserData {
 public:
  /// Throws an Error when another copy of the app is using `folder`.
  UserData(std::filesystem::path folder, std::shared_ptr<Disk> disk);
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;
  /// Flushes every store that has changes, together: they are all saved, or none is.
  ~UserData();

  [[nodiscard]] Folder& files() { return files_; }
  [[nodiscard]] Store& store(std::string_view name);

 private:
  void lock();

  std::filesystem::path folder_;
  std::shared_ptr<Disk> disk_;
  std::optional<FileDescriptor> lock_;
  Folder files_;
  std::map<std::string, Store, std::less<>> stores_;
};

}  // namespace platform
