// The platform's local notifications: scheduled on the device, they bring the player back at a set time.
#pragma once

#include <string>

#include "platform/core/Value.h"

namespace shell::services {

class LocalNotifications {
 public:
  static constexpr const char* kExtensionId = "device.localNotifications";

  /// Listens for notifications; false when the device has none.
  static bool start();
  /// `extra` may hold an "action" text and the "data" that comes back with the notification. Throws when the device
  /// has no notifications or refuses this one.
  static void schedule(int id, double seconds, const std::string& title, const std::string& message,
                       const platform::Value& extra);
};

}  // namespace shell::services
