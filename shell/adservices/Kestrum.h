// The shell's one door to the distributing firm's ad-mediation native extension: it forwards the extension's 58 named
// calls, each checked against its table row for its arguments, and turns each status event of the native side into a
// connector event on the dispatcher its caller supplies. It keeps no state of its own beyond that.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"
#include "shell/adservices/KestrumEvent.h"

namespace platform {
class ExtensionContext;
}  // namespace platform

namespace shell::adservices {

class Kestrum {
 public:
  static constexpr const char* kExtensionId = "com.vyk.airconnector";

  /// Builds the connector on the first call. Throws when the device has no such extension; the next call tries again.
  [[nodiscard]] static Kestrum& getInstance();
  /// For the end of the run: the connector goes with its native context.
  static void dropInstance();

  /// Fails, as the connector is one: use getInstance.
  Kestrum();
  Kestrum(const Kestrum&) = delete;
  Kestrum& operator=(const Kestrum&) = delete;

  /// Later events go there, until another is set; null stops them.
  void setEventDispatcher(std::weak_ptr<KestrumEventDispatcher> eventDispatcher);

  /// One call of the native side by its name. Throws std::logic_error for a name that isn't one of the 58 or
  /// arguments that don't fit it: that is a fault of the caller.
  void send(std::string_view name, const platform::Value::List& arguments = {});
  /// A call that answers a text; none when the native side gives none.
  [[nodiscard]] std::optional<std::string> text(std::string_view name, const platform::Value::List& arguments = {});
  /// A call that answers a truth value; false when the native side gives none.
  [[nodiscard]] bool query(std::string_view name, const platform::Value::List& arguments = {});

  /// Every call's name, in its table's order.
  [[nodiscard]] static std::vector<std::string_view> callNames();

 private:
  platform::Value forward(std::string_view name, const platform::Value::List& arguments, char result);

  /// The run's, held by the shell context.
  [[nodiscard]] static std::unique_ptr<Kestrum>& mInstance();
  platform::ExtensionContext* context_ = nullptr;
  std::weak_ptr<KestrumEventDispatcher> mEventDispatcher;
  platform::Scope scope_;
};

}  // namespace shell::adservices
