#include "platform/core/Disk.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/FileDescriptor.h"

namespace platform {
namespace {

void check(const std::error_code& error, const std::filesystem::path& file) {
  if (error) throw Error(file.string(), error.message());
}

}  // namespace

Disk::~Disk() = default;

void Disk::write(const std::filesystem::path& file, BytesView contents) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  check(error, file);

  // A link planted in the folder could otherwise have the app write over a file anywhere that it may write.
  const FileDescriptor output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  while (!contents.empty()) {
    const auto written = ::write(output.get(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) output.fail();
    if (written > 0) contents.remove_prefix(written);
  }
  if (::fdatasync(output.get()) != 0) output.fail();
}

void Disk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  check(error, to);
}

void Disk::remove(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
  check(error, file);
}

void Disk::syncFolder(const std::filesystem::path& folder) {
  const FileDescriptor entries(folder, O_RDONLY | O_DIRECTORY);
  // Some file systems can't sync a folder, and say so with EINVAL.
  if (::fsync(entries.get()) != 0 && errno != EINVAL) entries.fail();
}

}  // namespace platform
