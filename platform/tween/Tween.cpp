/*
 * Builds tweens and edits them through weak handles. The constructor puts a new TweenState in a
 * scope, which owns it, and registers the handle with the tweener, which moves it on. Each setter
 * goes through change(), so a call on a tween that is over is skipped and the chain carries on.
 */
#include "platform/tween/Tween.h"

#include <cassert>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tweener.h"

namespace platform {
namespace {

// Held in a target's scope, it carries the end of the target over to a tween that another scope
// owns.
class CancelWhenDestroyed {
 public:
  explicit CancelWhenDestroyed(Handle handle) : handle_(std::move(handle)) {}
  CancelWhenDestroyed(const CancelWhenDestroyed&) = delete;
  CancelWhenDestroyed& operator=(const CancelWhenDestroyed&) = delete;
  ~CancelWhenDestroyed() { handle_.cancel(); }

 private:
  Handle handle_;
};

}  // namespace

Tween::Tween(Scope* owner, DisplayObject* target, Seconds duration) {
  assert(owner || target);
  const auto state = std::make_shared<TweenState>();
  state->target = target;
  state->duration = duration;
  // The state belongs to the owner's scope if there is one, otherwise to the target's own. This
  // comes before the tie, which copies the handle.
  handle_ = (owner ? *owner : target->tweens_).adopt(state);
  if (owner && target) state->tie = target->tweens_.adopt(std::make_shared<CancelWhenDestroyed>(handle_));
  tweener().add(handle_);
}

Tween Tween::change(const std::function<void(TweenState&)>& edit) const {
  if (const auto state = handle_.lock<TweenState>()) edit(*state);
  return *this;
}

Tween Tween::field(double DisplayObject::*member, double to) const {
  return change([&](TweenState& state) {
    assert(state.target && "this tween has no display object");
    value(state.target->*member, to);
  });
}

Tween Tween::x(double to) const { return field(&DisplayObject::x, to); }
Tween Tween::y(double to) const { return field(&DisplayObject::y, to); }
Tween Tween::scaleX(double to) const { return field(&DisplayObject::scaleX, to); }
Tween Tween::scaleY(double to) const { return field(&DisplayObject::scaleY, to); }
Tween Tween::rotation(double to) const { return field(&DisplayObject::rotation, to); }
Tween Tween::alpha(double to) const { return field(&DisplayObject::alpha, to); }

Tween Tween::value(double& number, double to) const {
  // The third value is provisional: Tweener::start() reads the number again when the delay is
  // over. A track added after that runs from the value read here.
  return change([&](TweenState& state) { state.tracks.push_back({&number, to, number}); });
}

Tween Tween::ease(Ease ease) const {
  return change([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::delay(Seconds delay) const {
  return change([&](TweenState& state) { state.delay = delay; });
}

Tween Tween::onStart(std::function<void()> action) const {
  return change([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::onUpdate(std::function<void()> action) const {
  return change([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::onComplete(std::function<void()> action) const {
  return change([&](TweenState& state) { state.onComplete = std::move(action); });
}

void Tween::pause() const {
  change([](TweenState& state) { state.paused = true; });
}

void Tween::resume() const {
  change([](TweenState& state) { state.paused = false; });
}

// This drops the ties too, so tweens of the target that other scopes own end as well.
void Tween::cancelAllOf(DisplayObject& target) { target.tweens_.clear(); }

}  // namespace platform
