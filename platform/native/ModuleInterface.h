// All that a host and a module it loads know of each other. The module exports one C function; through it the host
// starts the module, shows its root, finds its classes by name, and uses their static members with plain values.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace platform {

class Sprite;

/// The static members of one of a module's classes. A member of a member goes by a dotted name: "config.showQuit".
/// An object that the host hands over is a map of callbacks.
class ModuleClass {
 public:
  /// For the module. A field's `read` and `write`, and a function, may throw an Error to refuse.
  void addField(std::string name, std::function<Value()> read, std::function<void(const Value&)> write);
  void addFunction(std::string name, Value::Function function);
  /// A field kept in a variable that outlives this class.
  template <class T>
  void addField(std::string name, T& variable) {
    addField(
        std::move(name), [&variable] { return Value(variable); },
        [&variable](const Value& value) { variable = value.as<T>(); });
  }

  /// For the host. All but `has` throw an Error when there is no such member.
  [[nodiscard]] bool has(std::string_view name) const;
  [[nodiscard]] Value get(std::string_view field) const;
  void set(std::string_view field, const Value& value);
  Value call(std::string_view function, const Value::List& arguments = {});

 private:
  struct Field {
    std::function<Value()> read;
    std::function<void(const Value&)> write;
  };

  std::map<std::string, Field, std::less<>> fields_;
  std::map<std::string, Value::Function, std::less<>> functions_;
};

/// A started module. Destroying it must destroy every object and Scope that the module made: its code goes next.
class ModuleInstance {
 public:
  virtual ~ModuleInstance() = default;

  /// What the module shows. The host puts it on the stage.
  [[nodiscard]] virtual std::shared_ptr<Sprite> root() = 0;
  /// Null when the module has no class of that full name.
  [[nodiscard]] virtual ModuleClass* findClass(std::string_view name) = 0;
};

/// Raise it with every change to this header.
inline constexpr int kModuleInterfaceVersion = 1;

struct ModuleEntry {
  /// First in every version, so that a host can tell a module it must not touch.
  int version = kModuleInterfaceVersion;
  double frameRate = 30;
  std::unique_ptr<ModuleInstance> (*start)() = nullptr;
};

}  // namespace platform

/// Each module defines this, giving an entry that lasts as long as the module is loaded.
extern "C" [[gnu::visibility("default")]] const platform::ModuleEntry* hollowmere2ModuleEntry();
