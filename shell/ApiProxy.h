// The host's hold on a wired game: the game's API class, whose static members it uses by name, and the callback
// through which the game's commands arrive.
#pragma once

#include <string>

#include "platform/core/Value.h"
#include "platform/native/ModuleInterface.h"

namespace shell {

class ApiProxy {
 public:
  ApiProxy(platform::ModuleClass& apiClass, platform::Value apiCallback)
      : apiClass(apiClass), apiCallback_(std::move(apiCallback)) {}

  /// Hands the command callback over: the game's half of the handshake may run inside.
  void tellGameAPIReady() { apiClass.call("__containerReady", {apiCallback_}); }
  /// Every notice carries the list holding 0.
  void notifyGame(const std::string& name) { apiClass.call("__onContainerMessage", {name, platform::Value::List{0}}); }
  void dispose() {
    if (apiClass.has("__dispose")) apiClass.call("__dispose");
  }

  platform::ModuleClass& apiClass;

 private:
  platform::Value apiCallback_;
};

}  // namespace shell
