/*
 * Owns one open descriptor, or -1 for none, and closes it when the owner goes.
 */
#include "platform/core/FileDescriptor.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Error.h"

namespace platform {

// A file created here can be read and written by its owner alone, and programs the app executes
// don't inherit the descriptor.
FileDescriptor::FileDescriptor(const std::filesystem::path& file, int flags)
    : name_(file.string()), descriptor_(::open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
  if (descriptor_ < 0) fail();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : name_(std::move(other.name_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  // Without this, a move onto itself would close the file and keep the dead number.
  if (this == &other) return *this;
  if (descriptor_ >= 0) ::close(descriptor_);
  name_ = std::move(other.name_);
  descriptor_ = std::exchange(other.descriptor_, -1);
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// Call it right after the failure, before anything else can change errno.
void FileDescriptor::fail() const { throw Error(name_, std::generic_category().message(errno)); }

}  // namespace platform
