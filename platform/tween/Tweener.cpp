/*
 * Steps each live, unpaused tween: it waits out the delay, takes over its numbers once, writes the
 * eased values, and completes. The scopes own the tweens; the list here holds weak handles and
 * drops dead ones at the next call.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Thirty steps of 1/30 s have to end a tween of one second, whatever the rounding.
constexpr Seconds kRounding{1e-7};

}  // namespace

void Tweener::advance(Seconds elapsed) {
  std::erase_if(tweens_, [](const Handle& handle) { return !handle.active(); });
  // Callbacks may add tweens, so the loop walks a copy. The locked pointer keeps a state alive
  // after its handle is cancelled.
  for (const Handle& handle : std::vector<Handle>(tweens_)) {
    const auto tween = handle.lock<TweenState>();
    if (tween && !tween->paused) advance(handle, *tween, elapsed);
  }
}

void Tweener::advance(const Handle& handle, TweenState& tween, Seconds elapsed) {
  tween.elapsed += elapsed;
  const Seconds running = tween.elapsed + kRounding - tween.delay;
  if (running < Seconds::zero()) return;
  if (!tween.started) {
    if (tween.onStart) tween.onStart();
    if (!handle.active()) return;
    start(tween);
  }

  const bool over = running >= tween.duration;
  const double progress = over ? 1 : eased(tween.ease, (running - kRounding) / tween.duration);
  for (const auto& track : tween.tracks) *track.number = std::lerp(track.from, track.to, progress);
  if (tween.onUpdate) tween.onUpdate();

  if (!over || !handle.active()) return;
  // Cancelled first, so that active() is already false inside onComplete.
  handle.cancel();
  if (tween.onComplete) tween.onComplete();
}

void Tweener::start(TweenState& tween) {
  for (auto& track : tween.tracks) track.from = *track.number;
  const auto takenOver = [&](const TweenState::Track& track) {
    return std::ranges::count(tween.tracks, track.number, &TweenState::Track::number) > 0;
  };
  // This tween is not marked as started yet, which keeps the loop from erasing its own tracks.
  // Tweens still in their delay are passed over too.
  for (const Handle& handle : std::vector<Handle>(tweens_)) {
    const auto other = handle.lock<TweenState>();
    if (other && other->started && std::erase_if(other->tracks, takenOver) > 0 && other->tracks.empty())
      handle.cancel();
  }
  tween.started = true;
}

}  // namespace platform
