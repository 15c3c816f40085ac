// The makers' notification poll service: the app names the channels it wants news on, and the service polls them.
#pragma once

#include <string>

namespace shell::services {

class QVNotifyExtension {
 public:
  static constexpr const char* kExtensionId = "com.quorvel.qvnotifyservice";

  /// Makes the run's shared context when there is none yet.
  QVNotifyExtension();

  /// Throws an Error for a channel of other characters than ASCII letters, digits and "_", and without the extension.
  void checkPollService(const std::string& channel, const std::string& context);
};

}  // namespace shell::services
