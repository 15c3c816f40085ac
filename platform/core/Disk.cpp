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

Disk::Started Disk::start(const std::filesystem::path& file, BytesView contents) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  check(error, file);

  // A link planted in the folder could otherwise have the app write over a file anywhere that it may write.
  FileDescriptor output(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  while (!contents.empty()) {
    const auto written = ::write(output.get(), contents.data(), contents.size());
    if (written < 0 && errno != EINTR) output.fail();
    if (written > 0) contents.remove_prefix(written);
  }
  // Only a start: the device gets on with this file while the next is written. The sync in finish() is what counts.
  ::sync_file_range(output.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
  return {file, std::move(output)};
}

void Disk::finish(std::vector<Started>& files) {
  for (const Started& started : files) {
    if (started.output && ::fdatasync(started.output->get()) != 0) started.output->fail();
  }
}

void Disk::write(const std::filesystem::path& file, BytesView contents) {
  std::vector<Started> started;
  started.push_back(start(file, contents));
  finish(started);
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
