// A simulated extension that answers as its entry in the configuration says, and records what it was asked:
//
//   {"behaviour": "succeed",
//    "calls": {"getId": {"result": "abc"},
//              "signIn": {"events": [{"after": 0.5, "code": "signedIn", "level": "Ada"}]},
//              "submit": {"behaviour": "fail"}}}
//
// A call that succeeds gives its result and raises its events; one that stalls gives null and raises nothing; one that
// fails throws. A call's own behaviour goes before the extension's, and a call that isn't listed gives null.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/native/Extension.h"

namespace platform {

class ScriptedExtension : public ExtensionContext {
 public:
  struct Call {
    std::string name;
    Value::List arguments;
  };

  ScriptedExtension(std::string id, Value entry) : script(std::move(entry)), id_(std::move(id)) {}

  Value script;
  /// The latest ones, oldest first.
  std::vector<Call> calls;

  Value call(const std::string& name, const Value::List& arguments = {}) override;

  /// The arguments of each recorded call of that name.
  [[nodiscard]] std::vector<Value::List> callsOf(std::string_view name) const;
  void raise(StatusEvent event, Seconds delay = {});

 private:
  std::string id_;
  Scope scope_;
};

}  // namespace platform
