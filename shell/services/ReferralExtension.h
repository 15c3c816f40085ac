// The install referral: what the store told the app about how it was installed, read through the makers' referral
// extension and sent once to each destination that wants it. A destination that accepted it is remembered on the
// device and never sent again.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"

namespace shell::services {

class ReferralExtension {
 public:
  static constexpr const char* kExtensionId = "com.vyk.extensions.referral";
  /// The local store that remembers the destinations that accepted the referral.
  static constexpr const char* kStoreName = ".vyktrans";

  static void init();
  static void setLoggingEnabled(bool enabled);
  [[nodiscard]] static std::string getReferralTag();
  /// Absent without the extension.
  [[nodiscard]] static std::optional<platform::Value::Map> getReferral();
  [[nodiscard]] static std::string getDeviceID();
  [[nodiscard]] static std::string getPackageName();
  /// Joins the values with spaces, while logging is on.
  static void log(const platform::Value::List& values);
  /// Keeps only the newest `truncateTo` entries, and gives them one a line.
  [[nodiscard]] static std::string getLog(std::size_t truncateTo = 100);
  /// Sends the referral to each destination that has not accepted it yet.
  static void run(const std::string& context = "unknown");

 private:
  /// The run's, held by the shell context.
  struct State {
    bool logging = false;
    std::deque<std::string> log;
    platform::Scope transmissions;
  };
  [[nodiscard]] static State& state();
};

}  // namespace shell::services
