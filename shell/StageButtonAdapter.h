// Gives a named button of a loaded movie its behaviour: a tap on it runs a command. A button that already reacts to
// taps of its own is left alone, so binding the same movie twice binds each button once.
#pragma once

#include <memory>

#include "platform/core/Scope.h"
#include "platform/display/DisplayObject.h"
#include "shell/ICommand.h"

namespace shell {

class StageButtonAdapter {
 public:
  /// The binding lasts as long as the button, whether or not the adapter is kept.
  StageButtonAdapter(platform::DisplayObject& button, std::shared_ptr<ICommand> command);

  [[nodiscard]] bool bound() const { return binding_.active(); }
  /// Unbinds the button and takes it off its parent. Nothing for an adapter that did not bind.
  void dispose();

 private:
  std::weak_ptr<platform::DisplayObject> button_;
  platform::Handle binding_;
};

}  // namespace shell
