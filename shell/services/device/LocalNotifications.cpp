#include "shell/services/device/LocalNotifications.h"

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/native/Extension.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"

namespace shell::services {
namespace {

platform::ExtensionContext* notifications() { return platform::extensions().context(LocalNotifications::kExtensionId); }

bool supported() {
  platform::ExtensionContext* extension = notifications();
  if (!extension) return false;
  try {
    return extension->call("isSupported").asBool();
  } catch (const std::exception&) {
    return false;
  }
}

struct Listening {
  platform::Scope scope;
};

platform::Scope& listening() { return shell::context().held<Listening>().scope; }

/// A notification comes as its kind, with its title, message and data in JSON.
void onNotification(const platform::StatusEvent& event) {
  const platform::Value notification = platform::tryParseJson(event.level).value_or(platform::Value());
  textDebug("OnNotification");
  textDebug(event.code + ": " + notification["title"].asText() + "/ " + notification["message"].asText() + " /" +
            platform::toJson(notification["data"]));
}

}  // namespace

bool LocalNotifications::start() {
  listening().clear();
  if (!supported()) return false;
  notifications()->status.connect(listening(), onNotification);
  return true;
}

void LocalNotifications::schedule(int id, double seconds, const std::string& title, const std::string& message,
                                  const platform::Value& extra) {
  if (!supported()) throw platform::Error(kExtensionId, "local notifications are not on this device");
  notifications()->call("schedule", {id, seconds, title, message, extra["action"], extra["data"]});
}

}  // namespace shell::services
