#include "shell/LocalLoader.h"

#include "platform/core/Files.h"
#include "shell/services/FileStorage.h"

namespace shell {
namespace {

using Reason = platform::ModuleError::Reason;

/// Throws unless `file` is code the app may run: a module of the install folder, named without a way out of it, or
/// a downloaded one in the app's storage whose signature holds for its bytes now, just before they are linked.
void checkMayRun(const std::filesystem::path& file) {
  if (file.is_relative()) {
    if (platform::isSafeFileName(file.string())) return;
    throw platform::ModuleError(Reason::Untrusted, file, "a module's name may not lead out of the app's folder");
  }
  const std::filesystem::path root = services::FileStorage::getStorageDirectory().root();
  if (file.lexically_normal().parent_path() != root.lexically_normal()) {
    throw platform::ModuleError(Reason::Untrusted, file, "a module runs only from the app's folder or its downloads");
  }
  if (const auto refusal = services::FileStorage::moduleRefusal(file.filename().string())) {
    throw platform::ModuleError(Reason::Untrusted, file, *refusal);
  }
}

}  // namespace

void LocalLoader::load(const std::filesystem::path& file, platform::CodeDomain domain) {
  checkMayRun(file);
  module_ = std::make_unique<platform::Module>(file, domain);
  module_->showIn(*this);
}

}  // namespace shell
