#include "shell/services/NIDU.h"

#include "platform/native/Extension.h"

namespace shell::services {
namespace {

platform::ExtensionContext* context() { return platform::extensions().context(NIDU::kExtensionId); }

std::string ask(const std::string& name) {
  platform::ExtensionContext* extension = context();
  if (!extension) return "unknown";
  try {
    return extension->call(name).asText();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::string NIDU::getNIDU() { return ask("getNIDU"); }

std::string NIDU::getPackageName() { return ask("getPackageName"); }

void NIDU::logcat(const platform::Value::List& values) {
  platform::ExtensionContext* extension = context();
  if (!extension) return;
  try {
    extension->call("log", values);
  } catch (const std::exception&) {
    // A log line that can't be written is no reason to stop.
  }
}

}  // namespace shell::services
