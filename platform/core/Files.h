// Reading the files that the app ships with, and the folder of its own that it may write to.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Bytes.h"
#include "platform/core/Disk.h"

namespace platform {

/// A relative path, such as "data/English.xml", starts at the app's folder (beside the executable when no runtime is
/// running). While the app runs, a path must stay inside its folder or the folder of its saves and downloads, so that
/// a name from a download or a server reaches nothing else: any other throws an Error that names it. Before the
/// runtime starts, as the command line is read, an absolute path stays as it is. These three are safe on any thread;
/// `fileExists` is false for a path outside.
[[nodiscard]] std::filesystem::path appPath(const std::filesystem::path& file);
[[nodiscard]] bool fileExists(const std::filesystem::path& file);
/// Throws an Error that names the file.
[[nodiscard]] Bytes readFile(const std::filesystem::path& file);
/// Whether anything at all goes by `file`, taken as it is: a file, a folder, or a link, even one to nothing.
[[nodiscard]] bool present(const std::filesystem::path& file);

/// Whether `name` stays inside any folder it is looked up in: relative, with no "." or ".." and no control character.
[[nodiscard]] bool isSafeFileName(std::string_view name);

/// A folder whose files go by names that can't lead outside it; a name may have subfolders. All but `exists` throw an
/// Error that names the file, also for a name that isn't safe.
class Folder {
 public:
  Folder(std::filesystem::path root, Disk& disk) : root_(std::move(root)), disk_(disk) {}

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }
  [[nodiscard]] std::filesystem::path path(std::string_view name) const;
  [[nodiscard]] bool exists(std::string_view name) const;
  [[nodiscard]] Bytes read(std::string_view name) const;

  /// Whatever happens meanwhile, the file afterwards has its old contents or the new ones.
  void write(std::string_view name, BytesView contents);
  void remove(std::string_view name);

 private:
  std::filesystem::path root_;
  Disk& disk_;
};

/// The running app's folder for downloads and other files. The stores lie outside it, beyond the reach of any name.
[[nodiscard]] Folder& storage();

[[nodiscard]] std::filesystem::path executableFolder();
/// $XDG_DATA_HOME/hollowmere2, or its usual place in the home folder.
[[nodiscard]] std::filesystem::path userDataFolder();

}  // namespace platform
