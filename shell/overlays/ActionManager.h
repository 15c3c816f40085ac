// The action language of promotion overlays. Buttons and menus carry texts such as "showMenu,102;setVar,sound,false":
// actions separated by ";", each a name followed by its ","-separated arguments, with no quoting and nothing trimmed.
// Any part of the shell registers a handler under a name, and the promotion XML reaches it by naming it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scope.h"

namespace shell::overlays {

class ActionManager {
 public:
  using Arguments = std::vector<std::string>;
  using Handler = std::function<void(const Arguments&)>;
  /// The name whose handlers get, as their one argument, every action that has no handler of its own.
  static constexpr std::string_view kDefault = "DEFAULT";

  /// Runs each action of the text in order. An action without handler, or one given another number of arguments than
  /// its handler takes, is logged and skipped. A handler's own failure reaches the caller.
  static void doAction(std::string_view call);

  /// Appends the handler, which lasts as long as `owner`; it takes exactly `arguments` arguments.
  static platform::Handle registerAction(platform::Scope& owner, const std::string& action, int arguments,
                                         Handler handler);
  /// Removes that one registration; nothing when it is not one of the action's.
  static void unregisterAction(const std::string& action, const platform::Handle& registration);
  /// Forgets every registration. Whether a default handler was ever set is kept.
  static void clear();

 private:
  struct Entry {
    int arguments;
    Handler handler;
  };

  static void runOne(std::string_view call);

  /// The run's registrations, held by the shell context.
  struct State {
    std::map<std::string, std::vector<platform::Handle>, std::less<>> actionFunctions;
    bool defaultSet = false;
  };
  [[nodiscard]] static State& state();
};

}  // namespace shell::overlays
