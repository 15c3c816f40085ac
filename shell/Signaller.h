// How the game host passes each command name that the game sends on to whoever listens, such as the app controller.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace shell {

/// Calls every bound callback with each command name the game sends, in the order of binding.
class Signaller {
 public:
  using Callback = std::function<void(const std::string& name)>;

  void bind(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void dispatch(const std::string& name) const {
    for (const Callback& callback : std::vector<Callback>(callbacks_)) callback(name);
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace shell
