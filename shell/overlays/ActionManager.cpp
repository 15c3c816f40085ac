/*
 * Runs the action texts of overlays against handlers registered by name. doAction cuts the text
 * into single actions, and runOne looks each one up and calls its handlers in the order they were
 * registered. The shared state holds only handles: the entries belong to the owners' scopes, so
 * every use locks a handle first and passes over one whose owner is gone.
 */
#include "shell/overlays/ActionManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "shell/ShellContext.h"

namespace shell::overlays {

ActionManager::State& ActionManager::state() { return shell::context().held<State>(); }

void ActionManager::doAction(std::string_view call) {
  if (call.find(';') != std::string_view::npos) {
    for (const std::string& piece : platform::split(call, ";")) runOne(piece);
    return;
  }
  runOne(call);
}

void ActionManager::runOne(std::string_view call) {
  std::vector<std::string> tokens = platform::split(call, ",");
  const std::string name = tokens.empty() ? std::string() : tokens.front();
  const Arguments arguments(tokens.empty() ? tokens.end() : std::next(tokens.begin()), tokens.end());

  State& kept = state();
  const auto found = kept.actionFunctions.find(name);
  // Unregistering the last handler leaves an empty list under the name, which counts as unhandled
  // too.
  if (found == kept.actionFunctions.end() || found->second.empty()) {
    platform::trace("Unhandled action:" + name);
    // The name test keeps an unhandled "DEFAULT" from being passed to itself.
    if (!kept.defaultSet || name == kDefault) return;
    platform::trace("Passing to the default handler:");
    const auto fallback = kept.actionFunctions.find(kDefault);
    if (fallback == kept.actionFunctions.end()) return;
    for (const platform::Handle& handle : std::vector(fallback->second)) {
      // The default handler gets the action uncut: "foo,1,2" arrives as one argument, and its
      // registered argument count is not checked.
      if (const auto entry = handle.lock<Entry>()) entry->handler({std::string(call)});
    }
    return;
  }
  // A handler may register or unregister others, so it works on a copy.
  for (const platform::Handle& handle : std::vector(found->second)) {
    const auto entry = handle.lock<Entry>();
    if (!entry) continue;
    // "setVar,sound,false" carries two arguments, so a handler registered for one is skipped while
    // others of the name still run.
    if (static_cast<int>(arguments.size()) != entry->arguments) {
      platform::logError("The action " + name + " takes " + std::to_string(entry->arguments) + " argument(s), not " +
                         std::to_string(arguments.size()) + ": skipping \"" + std::string(call) + "\"");
      continue;
    }
    entry->handler(arguments);
  }
}

platform::Handle ActionManager::registerAction(platform::Scope& owner, const std::string& action, int arguments,
                                               Handler handler) {
  State& kept = state();
  if (action == kDefault) kept.defaultSet = true;
  auto& handlers = kept.actionFunctions[action];
  // Dropping dead handles at each registration keeps the list from growing as owners come and go.
  std::erase_if(handlers, [](const platform::Handle& handle) { return !handle.active(); });
  return handlers.emplace_back(owner.keep(Entry{arguments, std::move(handler)}));
}

void ActionManager::unregisterAction(const std::string& action, const platform::Handle& registration) {
  State& kept = state();
  const auto found = kept.actionFunctions.find(action);
  if (found == kept.actionFunctions.end()) return;
  const auto target = registration.lock<Entry>();
  // An expired registration locks to null and would compare equal to any other expired handle in
  // the list.
  if (!target) return;
  auto& handlers = found->second;
  const auto at = std::ranges::find_if(handlers, [&](const platform::Handle& h) { return h.lock<Entry>() == target; });
  if (at == handlers.end()) return;
  handlers.erase(at);
  registration.cancel();
}

void ActionManager::clear() { state().actionFunctions.clear(); }

}  // namespace shell::overlays
