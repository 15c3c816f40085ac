/*
 * Sets up push notifications and opens the link that one carries when the player acts on it. The
 * constructor goes through support, permission and "init" in turn, and stops at the first that
 * fails, leaving `active` unset and no listener connected. After that the work is done by
 * onEvent(), which gets each status event's code and its details.
 */
#include "shell/services/retention/EasyPushNotificationManager.h"

#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/native/Extension.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"

namespace shell::services {
namespace {

platform::ExtensionContext* push() { return platform::extensions().context(EasyPushNotificationManager::kExtensionId); }

// A missing extension, a "no" and a failed call all come out as false, so the constructor has one
// case to handle.
bool answers(const std::string& question) {
  try {
    return push() && push()->call(question).asBool();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::unique_ptr<EasyPushNotificationManager>& EasyPushNotificationManager::INSTANCE() {
  return shell::context().held<std::unique_ptr<EasyPushNotificationManager>>();
}

EasyPushNotificationManager& EasyPushNotificationManager::create(std::function<void(const std::string&)> openLink) {
  // A second call replaces the instance: the new one is fully built before the old one is
  // destroyed, and references to the old one end there.
  INSTANCE() = std::make_unique<EasyPushNotificationManager>(std::move(openLink));
  return *INSTANCE();
}

EasyPushNotificationManager::EasyPushNotificationManager(std::function<void(const std::string&)> openLink)
    : openLink_(std::move(openLink)) {
  if (!answers("isSupported") || !answers("areNotificationsEnabled")) {
    textDebug("Push is not supported or is turned off...");
    return;
  }
  // The service's ids for this app are the build's, given in the configuration.
  const platform::Value& ids = platform::config()["push"];
  try {
    push()->call("init", {ids["appId"].asText(), ids["senderId"].asText(), true});
  } catch (const std::exception& error) {
    textDebug(std::string("Push could not be set up: ") + error.what());
    return;
  }
  // Reached only when "init" has returned without throwing, so `active` means set up, not yet
  // registered; "tokenRegistered" reports that separately.
  active = true;
  push()->status.connect(scope_, [this](const platform::StatusEvent& event) { onEvent(event.code, event.level); });
}

void EasyPushNotificationManager::onEvent(const std::string& code, const std::string& details) {
  if (code == "tokenRegistered") {
    // The token itself stays out of the log.
    textDebug("Push: registered");
    return;
  }
  if (code == "tokenRegistrationFailed") {
    textDebug("Push: registration failed: " + details);
    return;
  }
  // Parsed only after the token events, which use their details as plain text or not at all.
  // Details that are not valid JSON become an empty value.
  const platform::Value notification = platform::tryParseJson(details).value_or(platform::Value());
  if (code == "foregroundNotification") {
    textDebug("Push: a notification came while the game was in front");
    return;
  }
  if (code != "resumedFromNotification" && code != "alertDismissed") return;
  textDebug("Push: " + notification["payload"].asText() + " badge " + notification["badge"].asText() + " " +
            notification["title"].asText());
  const platform::Value& link = notification["custom"]["link"];
  // Details of {"custom":{"link":"shop"}} call openLink_ with "shop". A link that is missing,
  // empty or not text is ignored, as is any link when no callback was given.
  if (link.isText() && !link.asText().empty() && openLink_) openLink_(link.asText());
}

}  // namespace shell::services
