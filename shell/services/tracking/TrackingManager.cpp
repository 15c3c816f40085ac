/*
 * Fans each named event out to up to two analytics extensions. The constructor decides once which
 * of them are usable and records it in useFlurry and useGoogle; the static calls then consult only
 * these flags. Set-up failures are logged and leave the flag false, while standard exceptions from
 * later calls are dropped in tell, so tracking doesn't interrupt the game. The manager is made by
 * the first static call, which therefore also starts the session.
 */
#include "shell/services/tracking/TrackingManager.h"

#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"

namespace shell::services {
namespace {

platform::ExtensionContext* events() { return platform::extensions().context(TrackingManager::kEventsExtension); }
platform::ExtensionContext* screens() { return platform::extensions().context(TrackingManager::kScreensExtension); }

/// Errors of the services after set-up are theirs.
void tell(platform::ExtensionContext* extension, const std::string& name, const platform::Value::List& arguments) {
  if (!extension) return;
  try {
    extension->call(name, arguments);
  } catch (const std::exception&) {
  }
}

// No extension, an exception and a plain "no" all count as unsupported, so the constructor has a
// single failure path.
bool screensSupported() {
  platform::ExtensionContext* extension = screens();
  if (!extension) return false;
  try {
    return extension->call("isSupported").asBool();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::unique_ptr<TrackingManager>& TrackingManager::INSTANCE() {
  return shell::context().held<std::unique_ptr<TrackingManager>>();
}

// The two services are set up independently: a failure of one leaves the other working.
TrackingManager::TrackingManager() {
  textDebug("Checking if we should create Google Analytic Tracking");
  if (settings().has(keys::kAnalytics)) {
    if (screensSupported()) {
      useGoogle = true;
      sendScreenView("GameLaunch");
      textDebug("Screen views go to the analytics service.");
    } else {
      textDebug("No supported.  Most likely extension is not enabled.");
    }
  }
  textDebug("Checking if we should create Flurry Tracking");
  if (const auto key = settings().getSetting(keys::kSecondTracker)) {
    try {
      platform::ExtensionContext* extension = events();
      // Thrown inside the try so that a missing extension ends in the same handler as a failed
      // session start.
      if (!extension) throw std::runtime_error("no event service on this device");
      extension->call("startSession", {*key});
      textDebug("Flurry init complete.");
      // Set only once startSession has returned, so no event is sent to a service without a
      // session.
      useFlurry = true;
    } catch (const std::exception&) {
      textDebug("Problem setting up flurry.");
    }
  }
}

TrackingManager& TrackingManager::getInstance() {
  // INSTANCE is filled only after the constructor returns. The constructor must therefore not call
  // the static tracking methods, which would come back here and construct again without end; it
  // uses the member sendScreenView instead.
  if (!INSTANCE()) INSTANCE() = std::make_unique<TrackingManager>();
  return *INSTANCE();
}

void TrackingManager::trackCustomEvent(const std::string& name) {
  TrackingManager& tracking = getInstance();
  textDebug("TrackingManager: " + name);
  if (tracking.useFlurry) tell(events(), "logEvent", {name});
  if (tracking.useGoogle) tracking.sendScreenView(name);
}

void TrackingManager::trackCustomEventWithParams(const std::string& event, const platform::Value& params) {
  TrackingManager& tracking = getInstance();
  textDebug("TrackingManager:: trackCustomEventWithParams - " + event);
  if (tracking.useFlurry) {
    // Null parameters take the plain call, so the service isn't handed an empty value in place of
    // a map.
    if (params.isNull()) {
      tell(events(), "logEvent", {event});
    } else {
      tell(events(), "logEventWithParams", {event, params});
    }
  }
  // A screen view carries only a name, so the parameters don't reach this service.
  if (tracking.useGoogle) tracking.sendScreenView(event);
}

void TrackingManager::endSession() {
  if (getInstance().useFlurry) tell(events(), "endSession", {});
}

// Doesn't test useGoogle itself; callers do, or have just set it. The tracker id comes first in
// the arguments, then the name.
void TrackingManager::sendScreenView(const std::string& name) {
  // The id is read again each time, as the service keeps one tracker per id.
  tell(screens(), "sendScreenView", {settings().getSetting(keys::kAnalytics).value_or(""), name});
}

}  // namespace shell::services
