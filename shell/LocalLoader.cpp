#include "shell/LocalLoader.h"

namespace shell {

void LocalLoader::load(const std::filesystem::path& file, platform::CodeDomain domain) {
  module_ = std::make_unique<platform::Module>(file, domain);
  module_->showIn(*this);
}

}  // namespace shell
