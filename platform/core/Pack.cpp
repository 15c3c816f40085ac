/*
 * Loads a folder or a zip whole into memory, keyed by path within it, so later reads never go back
 * to the disk.
 */
#include "platform/core/Pack.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/ZipArchive.h"

namespace platform {
namespace {

constexpr std::size_t kMostBytes = std::size_t{128} << 20;

}  // namespace

Pack Pack::open(const std::filesystem::path& path) {
  Pack pack;
  pack.name_ = path;
  const std::filesystem::path root = appPath(path);
  // A failed check counts as no folder, and the path is then read as a zip.
  if (std::error_code ignored; is_directory(root, ignored)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
      if (entry.is_regular_file()) pack.files_[entry.path().lexically_relative(root)] = readFile(entry.path());
    }
    return pack;
  }

  const ZipArchive archive(readFile(path), path);
  std::size_t total = 0;
  for (const std::string& name : archive.names()) {
    total += (pack.files_[name] = archive.read(name)).size();
    // The sum runs over all entries: 100 MiB and then 28 MiB pass, one byte more throws.
    if (total > kMostBytes) throw Error(path, "too large when unpacked");
  }
  return pack;
}

const std::string& Pack::read(const std::string& file) const {
  const auto found = files_.find(file);
  if (found == files_.end()) throw Error(name_, "it holds no " + file);
  return found->second;
}

}  // namespace platform
