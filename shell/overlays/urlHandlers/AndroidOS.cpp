/*
 * Forwards each call, with one text argument, to the native extension function of the same name.
 */
#include "shell/overlays/urlHandlers/AndroidOS.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/native/Extension.h"

namespace shell::overlays {
namespace {

void callExtension(const std::string& name, const std::string& argument) {
  platform::ExtensionContext* context = platform::extensions().context(AndroidOS::kExtensionId);
  // Without the extension's context the call silently does nothing.
  if (!context) return;
  try {
    // The result is dropped, so callers can't tell whether the call worked; a platform error only
    // leaves a trace line.
    static_cast<void>(context->call(name, {platform::Value(argument)}));
  } catch (const platform::Error& error) {
    platform::trace(std::string("AndroidOS ") + name + ": " + error.what());
  }
}

}  // namespace

void AndroidOS::launchViewIntent(const std::string& url) { callExtension("launchViewIntent", url); }

void AndroidOS::logDebug(const std::string& text) { callExtension("logDebug", text); }

void AndroidOS::logError(const std::string& text) { callExtension("logError", text); }

void AndroidOS::makeToast(const std::string& text) { callExtension("makeToast", text); }

}  // namespace shell::overlays
