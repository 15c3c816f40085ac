// The glue to the studio's own Android extension. Without the extension every call does nothing, and no call ever
// reports a failure to its caller.
#pragma once

#include <string>

namespace shell::overlays {

class AndroidOS {
 public:
  static constexpr const char* kExtensionId = "com.quorvel.android";

  /// Hands the link to Android, which opens it in the app or store registered for it.
  static void launchViewIntent(const std::string& url);
  static void logDebug(const std::string& text);
  static void logError(const std::string& text);
  static void makeToast(const std::string& text);
};

}  // namespace shell::overlays
