// Native extensions: how the app reaches a vendor's SDK or a service of the device. A desktop has none, so an extension
// is absent unless the configuration's "extensions" names a simulation of it (docs/configuration.md).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

namespace platform {

struct StatusEvent {
  std::string code;
  std::string level;
};

class ExtensionContext {
 public:
  virtual ~ExtensionContext();

  /// Answers at once. Throws an Error when the call fails.
  virtual Value call(const std::string& name, const Value::List& arguments = {}) = 0;

  /// Raised between frames, never inside a call.
  Signal<const StatusEvent&> status;
};

class Extensions {
 public:
  /// Gets the extension's id and its entry in the configuration.
  using Simulation = std::function<std::unique_ptr<ExtensionContext>(const std::string& id, const Value& entry)>;

  explicit Extensions(Value configured) : configured_(std::move(configured)) {}

  /// Offers a kind of simulation to the entries that name it as their "simulation". An entry that names none gets a
  /// ScriptedExtension.
  void addSimulation(Scope& owner, const std::string& kind, Simulation simulation);

  /// Null when the extension is absent. Otherwise it is the same context for the rest of the run.
  [[nodiscard]] ExtensionContext* context(const std::string& id);

 private:
  Value configured_;
  std::map<std::string, Handle> simulations_;
  std::map<std::string, std::unique_ptr<ExtensionContext>> contexts_;
};

[[nodiscard]] Extensions& extensions();

}  // namespace platform
