/*
 * Finds, reads and replaces files while keeping names within the app's own folders. Paths to read
 * go through appPath(), which checks them against the folders in the runtime's options; names go
 * through Folder::path(), which checks their spelling. Folder::read() does both. Writing goes
 * through the Disk: a draft is written and renamed over the old file, then the folder is synced.
 */
#include "platform/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr std::string_view kAppName = "hollowmere2";
constexpr std::size_t kReadChunk = 4096;

std::filesystem::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// Whether `file`, once its "." and ".." are resolved, lies inside `folder`.
bool inside(const std::filesystem::path& file, const std::filesystem::path& folder) {
  if (folder.empty()) return false;
  // Compares whole parts of the text and follows no links. Against /app, /app/data/a.xml gives
  // data/a.xml and is inside, while /app2/a.xml gives ../app2/a.xml and isn't.
  const std::filesystem::path relative = file.lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

/// Where the running app keeps its saves and downloads, without opening it; empty when there is no such place.
std::filesystem::path dataFolder(const RuntimeOptions& options) {
  if (!options.storageFolder.empty()) return std::filesystem::absolute(options.storageFolder);
  try {
    return userDataFolder();
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

std::filesystem::path appPath(const std::filesystem::path& file) {
  if (!hasRuntime()) return file.is_absolute() ? file : executableFolder() / file;
  const RuntimeOptions& options = runtime().options();
  // Normalised before the check, so that .. can't hide in the middle. An absolute file replaces
  // appFolder in this join and is then checked like the rest.
  std::filesystem::path path = (options.appFolder / file).lexically_normal();
  if (inside(path, options.appFolder) || inside(path, dataFolder(options))) return path;
  throw Error(percentEncode(file.string(), "/ "), "lies outside the app's folders");
}

bool present(const std::filesystem::path& file) {
  std::error_code ignored;
  // A look that fails for other reasons, such as missing rights, counts as present.
  return std::filesystem::symlink_status(file, ignored).type() != std::filesystem::file_type::not_found;
}

bool fileExists(const std::filesystem::path& file) {
  std::error_code ignored;
  try {
    return std::filesystem::is_regular_file(appPath(file), ignored);
  } catch (const Error&) {
    return false;
  }
}

Bytes readFile(const std::filesystem::path& file) {
  // Without O_NONBLOCK, opening a named pipe would wait for ever.
  const FileDescriptor input(appPath(file), O_RDONLY | O_NONBLOCK);
  struct stat status {};
  // Asks the open descriptor, so the file that is checked is the one that is read.
  if (::fstat(input.get(), &status) != 0) input.fail();
  if (!S_ISREG(status.st_mode)) throw Error(file.string(), "not a file");

  Bytes contents(status.st_size + kReadChunk, '\0');
  std::size_t filled = 0;
  while (const auto count = ::read(input.get(), contents.data() + filled, contents.size() - filled)) {
    if (count < 0 && errno != EINTR) input.fail();
    if (count > 0) filled += count;
    // A full buffer would ask for 0 bytes, get 0 and look like the end of the file.
    if (filled == contents.size()) contents.resize(filled + kReadChunk);
  }
  contents.resize(filled);
  return contents;
}

bool isSafeFileName(std::string_view name) {
  // Unsigned, so that the bytes of UTF-8 letters don't count as below a space.
  const auto forbidden = [](unsigned char letter) { return letter < ' ' || letter == '\\'; };
  const auto special = [](const std::string& part) { return part.empty() || part == "." || part == ".."; };
  return std::ranges::none_of(name, forbidden) && std::ranges::none_of(split(name, "/"), special);
}

std::filesystem::path Folder::path(std::string_view name) const {
  if (!isSafeFileName(name)) throw Error(percentEncode(name, "/ "), "not a name for a file of the app");
  return root_ / name;
}

bool Folder::exists(std::string_view name) const { return isSafeFileName(name) && fileExists(root_ / name); }

Bytes Folder::read(std::string_view name) const { return readFile(path(name)); }

void Folder::write(std::string_view name, BytesView contents) {
  const std::filesystem::path file = path(name);
  // Beside the file, because a rename can't cross file systems.
  const std::filesystem::path draft = file.string() + ".writing";
  try {
    // Left by a write that was cut short.
    if (present(draft)) disk_.remove(draft);
    disk_.write(draft, contents);
    // Only after the contents are on the device, or a power cut could leave the new name on a
    // partial file.
    disk_.rename(draft, file);
  } catch (const Error&) {
    std::error_code ignored;
    // Not through the Disk, whose own Error would take the place of the first one.
    std::filesystem::remove(draft, ignored);
    throw;
  }
  // When this throws, the new contents are already in place.
  disk_.syncFolder(file.parent_path());
}

void Folder::remove(std::string_view name) { disk_.remove(path(name)); }

std::filesystem::path executableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path userDataFolder() {
  // A relative value is passed over like an unset one.
  if (const auto data = environmentPath("XDG_DATA_HOME"); data.is_absolute()) return data / kAppName;
  if (const auto home = environmentPath("HOME"); home.is_absolute()) return home / ".local/share" / kAppName;
  throw Error("the folder for saved games", "neither XDG_DATA_HOME nor HOME names a folder");
}

}  // namespace platform
