// The device identifier that the shell knows the device by, from the makers' identifier extension.
#pragma once

#include <string>

#include "platform/core/Value.h"

namespace shell::services {

class NIDU {
 public:
  static constexpr const char* kExtensionId = "com.vyk.nidu";

  /// "unknown" without the extension, empty when the call fails.
  [[nodiscard]] static std::string getNIDU();
  [[nodiscard]] static std::string getPackageName();
  static void logcat(const platform::Value::List& values);
};

}  // namespace shell::services
