/*
 * Keeps a handle to each tween so that pausing reaches them all, while scope_ owns them and ends
 * them when cleared.
 */
#include "platform/tween/Timeline.h"

namespace platform {

Tween Timeline::add(Seconds at, DisplayObject& target, Seconds duration) {
  return enrol(tween(scope_, target, duration).delay(at));
}

Tween Timeline::call(Seconds at, std::function<void()> action) {
  return enrol(delayedCall(scope_, at, std::move(action)));
}

Tween Timeline::enrol(Tween entry) {
  // An entry added during a pause must wait as well, or it would run alone.
  if (paused_) entry.pause();
  return entries_.emplace_back(std::move(entry));
}

void Timeline::pause() {
  paused_ = true;
  for (const Tween& entry : entries_) entry.pause();
}

void Timeline::resume() {
  paused_ = false;
  for (const Tween& entry : entries_) entry.resume();
}

void Timeline::clear() {
  entries_.clear();
  scope_.clear();
}

}  // namespace platform
