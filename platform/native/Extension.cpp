/*
 * Makes each configured extension's context when it is first asked for and keeps it. The entry's
 * "simulation" picks the registered maker.
 */
#include "platform/native/Extension.h"

#include <fmt/core.h>

#include "platform/core/Log.h"
#include "platform/native/ScriptedExtension.h"

namespace platform {

ExtensionContext::~ExtensionContext() = default;

void Extensions::addSimulation(Scope& owner, const std::string& kind, Simulation simulation) {
  simulations_[kind] = owner.keep(std::move(simulation));
}

ExtensionContext* Extensions::context(const std::string& id) {
  if (const auto made = contexts_.find(id); made != contexts_.end()) return made->second.get();
  const Value& entry = configured_[id];
  if (!entry.isMap()) return nullptr;

  std::unique_ptr<ExtensionContext> context;
  if (const std::string kind = entry["simulation"].asText(); kind.empty()) {
    context = std::make_unique<ScriptedExtension>(id, entry);
  } else if (const auto simulation = simulations_[kind].lock<Simulation>()) {
    context = (*simulation)(id, entry);
  } else {
    logError(fmt::format("{}: there is no simulation \"{}\"", id, kind));
  }
  // A null from an unknown kind is kept too, so the error is logged once per id, and a simulation
  // must be added before its extension is first asked for.
  return (contexts_[id] = std::move(context)).get();
}

}  // namespace platform
