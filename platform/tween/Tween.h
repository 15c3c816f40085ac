// Numbers that change over time:
//
//   tween(*panel, 1s).x(850).ease(Ease::ExpoOut).onComplete([this] { slideBack(); });
//
// A tween reads its starting values when its delay is over, and then takes those numbers away from any tween that was
// already moving them; one left with nothing to move ends silently.
#pragma once

#include <functional>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "platform/tween/Ease.h"

namespace platform {

class DisplayObject;
struct TweenState;

/// A weak reference to a tween: keeping or dropping it changes nothing, and once the tween is over its calls do
/// nothing.
class Tween {
 public:
  Tween() = default;
  /// It ends with `owner` and with `target`; one of the two may be null.
  Tween(Scope* owner, DisplayObject* target, Seconds duration);

  /// Where the target's fields go.
  Tween x(double to) const;
  Tween y(double to) const;
  Tween scaleX(double to) const;
  Tween scaleY(double to) const;
  Tween scale(double to) const { return scaleX(to).scaleY(to); }
  Tween rotation(double to) const;
  Tween alpha(double to) const;
  /// Any other number. It must live as long as the target or the owner.
  Tween value(double& number, double to) const;

  /// QuadOut unless told otherwise.
  Tween ease(Ease ease) const;
  Tween delay(Seconds delay) const;
  Tween onStart(std::function<void()> action) const;
  Tween onUpdate(std::function<void()> action) const;
  Tween onComplete(std::function<void()> action) const;

  void pause() const;
  void resume() const;
  /// Stops where it is, without completing.
  void cancel() const { handle_.cancel(); }
  [[nodiscard]] bool active() const { return handle_.active(); }

  static void cancelAllOf(DisplayObject& target);

 private:
  explicit Tween(Handle handle) : handle_(std::move(handle)) {}
  Tween field(double DisplayObject::*member, double to) const;
  Tween change(const std::function<void(TweenState&)>& edit) const;

  Handle handle_;
};

/// Lasts no longer than its target. Use the second form when its callbacks need something else to be alive.
inline Tween tween(DisplayObject& target, Seconds duration) { return {nullptr, &target, duration}; }
inline Tween tween(Scope& owner, DisplayObject& target, Seconds duration) { return {&owner, &target, duration}; }
/// For `value`s alone.
inline Tween tween(Scope& owner, Seconds duration) { return {&owner, nullptr, duration}; }

/// A timer that can be paused.
inline Tween delayedCall(Scope& owner, Seconds delay, std::function<void()> action) {
  return tween(owner, delay).onComplete(std::move(action));
}

inline void killTweensOf(DisplayObject& target) { Tween::cancelAllOf(target); }

}  // namespace platform
