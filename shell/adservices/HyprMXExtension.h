// The glue to the HyprMX native extension: four calls, and its answers as named events, from its status codes and
// from the app invocations by which it reports the end of a shown offer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"
#include "shell/adservices/AdNetworks.h"

namespace platform {
class ExtensionContext;
}  // namespace platform

namespace shell::adservices {

class HyprMXExtension {
 public:
  static constexpr const char* EVENT_OFFER_AVAILABLE = "offersAvailable";
  static constexpr const char* EVENT_NO_OFFERS_AVAILABLE = "noOffersAvailable";
  static constexpr const char* EVENT_ERROR = "error";
  static constexpr const char* EVENT_NO_CONTENT_AVAILABLE = "onNoContentAvailable";
  static constexpr const char* EVENT_OFFER_CANCELLED = "onOfferCancelled";
  static constexpr const char* EVENT_OFFER_COMPLETED = "onOfferCompleted";
  static constexpr const char* EVENT_USER_OPTED_OUT = "onUserOptedOut";
  static constexpr std::string_view extensionID = adNetwork("hyp").sdk;
  /// The status code under which the native side passes an app invocation; its level is the first argument.
  static constexpr const char* kInvoke = "invoke";

  /// Throws when the device has no such extension.
  HyprMXExtension();

  void init(const std::string& distributorId, const std::string& propertyId);
  void overrideUserId(const std::string& userId);
  void prepare();
  void show();

  void addEventListener(const std::string& event, std::function<void()> listener);

 private:
  void dispatch(const std::string& event);

  platform::ExtensionContext* context_;
  std::map<std::string, std::function<void()>> listeners_;
  platform::Scope scope_;
};

}  // namespace shell::adservices
