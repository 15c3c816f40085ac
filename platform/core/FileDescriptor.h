// An open file of the operating system, for the platform's own use.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class FileDescriptor {
 public:
  /// `flags` are those of open(2). Throws an Error that names the file.
  FileDescriptor(const std::filesystem::path& file, int flags);
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  /// Leaves `other` with no file.
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  ~FileDescriptor();

  [[nodiscard]] int get() const { return descriptor_; }

  /// Throws an Error that names the file and gives the reason why the last system call failed.
  [[noreturn]] void fail() const;

 private:
  std::string name_;
  int descriptor_;
};

}  // namespace platform
