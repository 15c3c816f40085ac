/*
 * Loads a module, then sets its frame rate and shows it, so a failed load changes neither.
 */
#include "shell/ModuleHost.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace shell {

ModuleHost::ModuleHost(const std::filesystem::path& file) : module_(std::make_unique<platform::Module>(file)) {
  platform::runtime().setFrameRate(module_->frameRate());
  module_->showIn(platform::stage());
}

}  // namespace shell
