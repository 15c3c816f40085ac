#include "shell/LocalLoader.h"

#include "platform/core/Files.h"
#include "shell/services/FileStorage.h"

namespace shell {
namespace {

using Reason = platform::ModuleError::Reason;

bool isDownload(const std::filesystem::path& file) {
  const std::filesystem::path root = services::FileStorage::getStorageDirectory().root();
  return file.is_absolute() && file.lexically_normal().parent_path() == root.lexically_normal();
}

/// Throws unless `file` is code the app may run: a module of the install folder, named without a way out of it, or
/// a downloaded one in the app's storage whose signature holds for its bytes now, just before they are linked.
void checkMayRun(const std::filesystem::path& file) {
  if (file.is_relative()) {
    if (platform::isSafeFileName(file.string())) return;
    throw platform::ModuleError(Reason::Untrusted, file, "a module's name may not lead out of the app's folder");
  }
  if (!isDownload(file)) {
    throw platform::ModuleError(Reason::Untrusted, file, "a module runs only from the app's folder or its downloads");
  }
  if (const auto refusal = services::FileStorage::moduleRefusal(file.filename().string())) {
    throw platform::ModuleError(Reason::Untrusted, file, *refusal);
  }
}

}  // namespace

void LocalLoader::load(const std::filesystem::path& file, platform::CodeDomain domain) {
  checkMayRun(file);
  file_ = file;
  try {
    module_ = std::make_unique<platform::Module>(file, domain);
  } catch (const platform::ModuleError& error) {
    if (!isDownload(file)) throw;
    // A signed download that can't run makes way for the game shipped under its name.
    services::FileStorage::setAside(file.filename().string(), error.what());
    file_ = file.filename();
    module_ = std::make_unique<platform::Module>(file_, domain);
  }
  module_->showIn(*this);
}

}  // namespace shell
