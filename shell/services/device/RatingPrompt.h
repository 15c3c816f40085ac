// The platform's rating prompt, which asks the player to rate the app once enough events have been counted.
#pragma once

namespace shell::services {

class RatingPrompt {
 public:
  static constexpr const char* kExtensionId = "device.ratingPrompt";

  /// Creates the prompt that asks after `events` counted events; false when the device has no prompt.
  static bool create(int events);
  static void countEvent();
};

}  // namespace shell::services
