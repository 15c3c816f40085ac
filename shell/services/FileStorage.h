// Where a file that the shell loads at run time comes from: the copy the daily content update downloaded, when there
// is one, or else the file shipped with the app.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Bytes.h"
#include "platform/core/Error.h"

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
  /// Moves the stored copy of `name` out of the way, for good, so that the shipped file is used from now on.
  static void setAside(std::string_view name, std::string_view why);
  /// Calls `use` with the path of `name` (see getFilePath). When it throws a platform::Error for a stored copy, that
  /// copy is set aside and `use` is called again with the shipped file, whose error goes to the caller.
  template <class Use>
  static auto useFile(std::string_view name, Use&& use) -> decltype(use(std::string())) {
    return useFile(name, name, std::forward<Use>(use));
  }
  /// The same for a file shipped as `shipped` whose copy is stored under the name `stored`.
  template <class Use>
  static auto useFile(std::string_view stored, std::string_view shipped, Use&& use) -> decltype(use(std::string())) {
    const std::string path = getFilePath(stored);
    if (path == stored) return use(std::string(shipped));
    try {
      return use(path);
    } catch (const platform::Error& error) {
      setAside(stored, error.what());
    }
    return use(std::string(shipped));
  }
  /// The name a shipped file's copy goes by: its first "/" and then its first "\" turned into "_".
  [[nodiscard]] static std::string flatName(std::string_view name);
};

}  // namespace shell::services
