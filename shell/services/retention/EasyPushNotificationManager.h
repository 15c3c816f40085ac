// Push notifications: once the push service has the device, a notification that the player opens, or whose alert
// the player dismisses, may carry a link, which opens the way the store wants.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace shell::services {

class EasyPushNotificationManager {
 public:
  static constexpr const char* kExtensionId = "device.push";

  /// `openLink` opens a link through the store context.
  static EasyPushNotificationManager& create(std::function<void(const std::string&)> openLink);

  explicit EasyPushNotificationManager(std::function<void(const std::string&)> openLink);

  /// The run's one, held by the shell context.
  [[nodiscard]] static std::unique_ptr<EasyPushNotificationManager>& INSTANCE();
  bool active = false;

 private:
  void onEvent(const std::string& code, const std::string& details);

  std::function<void(const std::string&)> openLink_;
  platform::Scope scope_;
};

}  // namespace shell::services
