// A labelled action that a button runs: the test console shows the label, and the buttons of loaded movies are bound
// to one each.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Value.h"

namespace shell {

class ICommand {
 public:
  virtual ~ICommand() = default;

  [[nodiscard]] virtual std::string getLabel() const = 0;
  virtual void execute() = 0;
};

/// A command made of a callback and the arguments it is always called with.
class InlineCommand : public ICommand {
 public:
  using Callback = std::function<void(const platform::Value::List& arguments)>;

  InlineCommand(std::string label, Callback callback, platform::Value::List args = {})
      : label_(std::move(label)), callback_(std::move(callback)), args_(std::move(args)) {}

  [[nodiscard]] std::string getLabel() const override { return label_; }
  void execute() override { callback_(args_); }

 private:
  std::string label_;
  Callback callback_;
  platform::Value::List args_;
};

}  // namespace shell
