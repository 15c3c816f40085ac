// The app's one clock, and the timers that hang on it. The frame loop moves it: by real time in a window, by one
// frame's worth at each step of a test.
#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "platform/core/Scope.h"

namespace platform {

/// Any duration converts to it: `250ms`, `1.5s`, `Seconds(x)`.
using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

class Clock {
 public:
  using Date = std::chrono::system_clock::time_point;

  explicit Clock(Date start) : start_(start) {}

  /// The time since the app started.
  [[nodiscard]] Seconds now() const { return now_; }
  /// The calendar time.
  [[nodiscard]] Date date() const;

  Handle after(Scope& owner, Seconds delay, std::function<void()> action);
  Handle every(Scope& owner, Seconds period, std::function<void()> action);

  /// Runs the timers that fall due, earliest first. One that is set meanwhile waits for the next call.
  void advance(Seconds elapsed);

 private:
  Date start_;
  Seconds now_{};
  std::multimap<Seconds, Handle> timers_;
};

}  // namespace platform
