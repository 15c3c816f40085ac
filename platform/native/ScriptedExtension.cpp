/*
 * Plays an extension from a script: call() records the request, picks a behaviour and then throws,
 * returns null, or schedules the scripted events and returns the scripted result. The events reach
 * listeners later through raise() and the clock, not during the call itself.
 */
#include "platform/native/ScriptedExtension.h"

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr std::size_t kMostRecordedCalls = 2000;

}  // namespace

Value ScriptedExtension::call(const std::string& name, const Value::List& arguments) {
  // Without the arguments, which may hold an SDK's keys.
  trace(fmt::format("[simulated] {}: {}", id_, name));
  // Drops the oldest once 2000 are held, so call 2001 pushes out call 1. Recording comes before
  // the behaviour is looked at, so failed and stalled calls are found by callsOf() too.
  if (calls.size() == kMostRecordedCalls) calls.erase(calls.begin());
  calls.push_back({name, arguments});

  const Value& answer = script["calls"][name];
  const std::string behaviour = answer["behaviour"].asText(script["behaviour"].asText());
  if (behaviour == "fail") throw Error(id_, fmt::format("simulated failure of {}", name));
  if (behaviour == "stall") return {};
  for (const Value& event : answer["events"].asList()) {
    const Value& level = event["level"];
    raise({event["code"].asText(), level.isMap() || level.isList() ? toJson(level) : level.asText()},
          Seconds(event["after"].asNumber()));
  }
  return answer["result"];
}

std::vector<Value::List> ScriptedExtension::callsOf(std::string_view name) const {
  std::vector<Value::List> arguments;
  for (const Call& call : calls) {
    if (call.name == name) arguments.push_back(call.arguments);
  }
  return arguments;
}

void ScriptedExtension::raise(StatusEvent event, Seconds delay) {
  clock().after(scope_, delay, [this, event = std::move(event)] { status.emit(event); });
}

}  // namespace platform
