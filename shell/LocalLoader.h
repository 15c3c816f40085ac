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
  /// The module's file: the one asked for, or the shipped one when a download of it could not run.
  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

  /// Null until loaded.
  [[nodiscard]] platform::Module* module() { return module_.get(); }
  /// For unloading it once nothing of its code is on the stack.
  [[nodiscard]] std::unique_ptr<platform::Module> takeModule() { return std::move(module_); }

 private:
  std::unique_ptr<platform::Module> module_;
  std::filesystem::path file_;
};

}  // namespace shell
