// Ownership of callbacks. Every listener, timer, tween and request belongs to a Scope and is destroyed with it; the
// service that will call it holds only a Handle. So no callback outlives its owner, and once a module's scopes are
// gone nothing points into its code.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

/// A weak ticket to something that a Scope owns. Dropping the ticket changes nothing.
class Handle {
 public:
  Handle() = default;

  /// Destroys the thing now, or as soon as it returns if it is running. Harmless when it is already gone.
  void cancel() const;
  [[nodiscard]] bool active() const;

  /// For services: the thing, kept alive while it is being called, or null when it is gone. Never store the result.
  template <class T>
  [[nodiscard]] std::shared_ptr<T> lock() const {
    return std::static_pointer_cast<T>(payload());
  }

 private:
  friend class Scope;
  struct Slot;

  [[nodiscard]] std::shared_ptr<void> payload() const;

  std::weak_ptr<Slot> slot_;
};

/// Declare it as the last member of its owner, so that the callbacks go before what they use.
class Scope {
 public:
  Scope() = default;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  ~Scope();

  /// Cancels everything. The scope can be used again afterwards, and may be cleared from one of its own callbacks.
  void clear();

  /// For services: keeps `value` until it is cancelled. Read it back with `Handle::lock<T>()`.
  template <class T>
  Handle keep(T value) {
    return adopt(std::make_shared<T>(std::move(value)));
  }
  Handle adopt(std::shared_ptr<void> payload);

 private:
  std::vector<std::shared_ptr<Handle::Slot>> slots_;
};

}  // namespace platform
