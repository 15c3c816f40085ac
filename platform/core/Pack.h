// A bundle of named files: a zip, or a folder. Movies and asset packs come in one.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

class Pack {
 public:
  /// A relative path is a shipped file's. Throws Error, which names it.
  [[nodiscard]] static Pack open(const std::filesystem::path& path);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::map<std::string, std::string>& files() const { return files_; }
  /// Throws Error when there is no such file.
  [[nodiscard]] const std::string& read(const std::string& file) const;

 private:
  std::string name_;
  std::map<std::string, std::string> files_;
};

}  // namespace platform
