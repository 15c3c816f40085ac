// The shell's one door to usage analytics: each named event goes to the event service of setting "flr" and, as a
// screen view, to the one of setting "ana", each only when its setting and its extension are there.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"

namespace platform {
class ExtensionContext;
}

namespace shell::services {

class TrackingManager {
 public:
  static constexpr const char* kEventsExtension = "sdk.flurry";
  static constexpr const char* kScreensExtension = "sdk.googleAnalytics";

  [[nodiscard]] static TrackingManager& getInstance();
  static void trackCustomEvent(const std::string& name);
  /// `params` is a map of named values, or null for a plain event.
  static void trackCustomEventWithParams(const std::string& event, const platform::Value& params);
  static void endSession();

  TrackingManager();

  bool useFlurry = false;
  bool useGoogle = false;

 private:
  void sendScreenView(const std::string& name);

  /// The run's one, held by the shell context.
  [[nodiscard]] static std::unique_ptr<TrackingManager>& INSTANCE();
};

}  // namespace shell::services
