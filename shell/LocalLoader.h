// What shows a loaded game module: a container on the stage that holds the module and its root.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/native/Module.h"

namespace shell {

class LocalLoader : public platform::Sprite {
 public:
  /// Loads and starts the module and shows its root inside. Throws a ModuleError, which names the file.
  void load(const std::filesystem::path& file, platform::CodeDomain domain);

  /// Null until loaded.
  [[nodiscard]] platform::Module* module() { return module_.get(); }
  /// For unloading it once nothing of its code is on the stack.
  [[nodiscard]] std::unique_ptr<platform::Module> takeModule() { return std::move(module_); }

 private:
  std::unique_ptr<platform::Module> module_;
};

}  // namespace shell
