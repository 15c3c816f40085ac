#include "platform/core/Scope.h"

namespace platform {

// Slots are made only here: a weak pointer to one may outlive the module that made its payload.
struct Handle::Slot {
  std::shared_ptr<void> payload;
};

void Handle::cancel() const {
  if (const auto slot = slot_.lock()) slot->payload.reset();
}

bool Handle::active() const {
  const auto slot = slot_.lock();
  return slot && slot->payload;
}

std::shared_ptr<void> Handle::payload() const {
  const auto slot = slot_.lock();
  return slot ? slot->payload : nullptr;
}

Scope::~Scope() {
  // Destroying a callback may hand this scope another.
  while (!slots_.empty()) clear();
}

void Scope::clear() { std::exchange(slots_, {}); }

Handle Scope::adopt(std::shared_ptr<void> payload) {
  if (slots_.size() == slots_.capacity()) std::erase_if(slots_, [](const auto& slot) { return !slot->payload; });
  Handle handle;
  handle.slot_ = slots_.emplace_back(std::make_shared<Handle::Slot>(Handle::Slot{std::move(payload)}));
  return handle;
}

}  // namespace platform
