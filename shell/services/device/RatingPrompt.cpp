/*
 * Passes the rating requests to the device's prompt extension and turns a missing extension or a
 * failed call into false or into nothing done. Both public methods ask supported() first, because
 * prompt() may give null and they call through its result directly.
 */
#include "shell/services/device/RatingPrompt.h"

#include "platform/native/Extension.h"
#include "shell/DebugLog.h"

namespace shell::services {
namespace {

platform::ExtensionContext* prompt() { return platform::extensions().context(RatingPrompt::kExtensionId); }

bool supported() {
  platform::ExtensionContext* extension = prompt();
  if (!extension) return false;
  try {
    return extension->call("isSupported").asBool();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool RatingPrompt::create(int events) {
  if (!supported()) return false;
  try {
    // The four numbers are the prompt's own: days, events, launches and a reminder.
    prompt()->call("create", {"", "Rate This Game", "If you like this app, please take a moment to rate it.  Thanks!",
                              "Rate Now", "Not Now", "Don't ask again", 0, events, 0, 1});
  } catch (const std::exception& error) {
    textDebug(std::string("The rating prompt could not be made: ") + error.what());
    return false;
  }
  // True says that the create call went through, not that the player has been asked yet.
  return true;
}

void RatingPrompt::countEvent() {
  if (!supported()) return;
  try {
    prompt()->call("incrementEventCount");
  } catch (const std::exception&) {
  }
}

}  // namespace shell::services
