// Runs the game module on the main stage: loads it from beside the executable, shows it and takes on its frame rate.
// The shell's own hosting of the game will grow from here.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/native/Module.h"

namespace shell {

class ModuleHost {
 public:
  /// Throws a ModuleError, which names the file.
  explicit ModuleHost(const std::filesystem::path& file);

  [[nodiscard]] platform::Module& module() { return *module_; }

 private:
  std::unique_ptr<platform::Module> module_;
};

}  // namespace shell
