/*
 * Passes calls to the native context and turns its status events into calls to the listeners
 * registered by name. The constructor needs the context and connects to its status; an event
 * without a listener is dropped.
 */
#include "shell/adservices/HyprMXExtension.h"

#include "platform/core/Error.h"
#include "platform/native/Extension.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {

HyprMXExtension::HyprMXExtension() : context_(sdk(std::string(extensionID))) {
  if (!context_) throw platform::Error(std::string(extensionID), "this device has no such extension");
  context_->status.connect(scope_, [this](const platform::StatusEvent& event) {
    if (event.code == EVENT_OFFER_AVAILABLE || event.code == EVENT_NO_OFFERS_AVAILABLE || event.code == EVENT_ERROR) {
      dispatch(event.code);
    } else if (event.code == kInvoke && !event.level.empty()) {
      // For the code "invoke" with the level "onOfferCompleted", the listener of
      // "onOfferCompleted" runs.
      dispatch(event.level);
    }
  });
}

void HyprMXExtension::init(const std::string& distributorId, const std::string& propertyId) {
  context_->call("initFunctionKey", {distributorId, propertyId});
}

void HyprMXExtension::overrideUserId(const std::string& userId) { context_->call("overrideFunctionKey", {userId}); }

void HyprMXExtension::prepare() { context_->call("prepareFunctionKey"); }

void HyprMXExtension::show() { context_->call("showFunctionKey"); }

void HyprMXExtension::addEventListener(const std::string& event, std::function<void()> listener) {
  // One listener per event: a later one replaces the earlier.
  listeners_[event] = std::move(listener);
}

void HyprMXExtension::dispatch(const std::string& event) {
  if (const auto listener = listeners_.find(event); listener != listeners_.end()) {
    // Runs a copy, so that a listener may replace its own entry while it is running.
    const auto run = listener->second;
    run();
  }
}

}  // namespace shell::adservices
