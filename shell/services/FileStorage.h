// Where a file that the shell loads at run time comes from: the copy the daily content update downloaded, when there
// is one, or else the file shipped with the app.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"

namespace platform {
class Folder;
}

namespace shell::services {

class FileStorage {
 public:
  [[nodiscard]] static platform::Folder& getStorageDirectory();
  /// Writes the whole of `bytes` under the flat name of `name`. Throws an Error that names the file.
  static void storeFile(std::string_view name, platform::BytesView bytes);
  /// The stored copy's path, or `name` unchanged. Never empty for a name that isn't.
  [[nodiscard]] static std::string getFilePath(std::string_view name);
  /// Why the stored module of that flat name may not run, or nothing when the makers' signature beside it holds for
  /// its bytes as they are now.
  [[nodiscard]] static std::optional<std::string> moduleRefusal(std::string_view stored);
  /// The name a shipped file's copy goes by: its first "/" and then its first "\" turned into "_".
  [[nodiscard]] static std::string flatName(std::string_view name);
};

}  // namespace shell::services
