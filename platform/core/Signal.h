// An event that any number of listeners can follow.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Scope.h"

namespace platform {

/// Listeners run in the order they were connected. During `emit` anything may be connected, cancelled or destroyed,
/// the signal included: a new listener waits for the next event, and a cancelled one is not called.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { disconnectAll(); }

  Handle connect(Scope& owner, Listener listener) { return add(owner.keep(Entry{std::move(listener), false})); }
  Handle connectOnce(Scope& owner, Listener listener) { return add(owner.keep(Entry{std::move(listener), true})); }

  void disconnectAll() {
    for (const Handle& handle : std::exchange(handles_, {})) handle.cancel();
  }

  void emit(Args... args) const {
    for (const Handle& handle : std::vector<Handle>(handles_)) {
      const auto entry = handle.lock<Entry>();
      if (!entry) continue;
      if (entry->once) handle.cancel();
      entry->listener(args...);
    }
  }

  [[nodiscard]] bool hasListeners() const {
    for (const Handle& handle : handles_) {
      if (handle.active()) return true;
    }
    return false;
  }

 private:
  struct Entry {
    Listener listener;
    bool once;
  };

  Handle add(Handle handle) {
    std::erase_if(handles_, [](const Handle& known) { return !known.active(); });
    return handles_.emplace_back(std::move(handle));
  }

  std::vector<Handle> handles_;
};

}  // namespace platform
