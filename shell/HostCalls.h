// The functions of the game host that a game calls by name: the kinds of arguments each takes, the check that a call
// brings them, and what each does with the host. The host gives the game these as its wrapper API.
#pragma once

#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"

namespace shell {

class GameWrapper;

class HostCalls {
 public:
  explicit HostCalls(GameWrapper& host) : host_(host) {}

  /// The function `name`, as the game calls it. An unknown name or arguments of the wrong kind are logged on the host
  /// and give null.
  platform::Value call(const std::string& name, const platform::Value::List& arguments);
  /// Every function as a callback by its name, living as long as `scope`.
  [[nodiscard]] platform::Value api(platform::Scope& scope);

 private:
  GameWrapper& host_;
};

}  // namespace shell
