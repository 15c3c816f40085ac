#include "platform/core/Clock.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform {
namespace {

// Thirty steps of 1/30 s have to reach a timer of one second, whatever the rounding.
constexpr Seconds kRounding{1e-7};

struct Timer {
  std::function<void()> action;
  std::optional<Seconds> period;
};

}  // namespace

Clock::Date Clock::date() const { return start_ + std::chrono::duration_cast<Date::duration>(now_); }

Handle Clock::after(Scope& owner, Seconds delay, std::function<void()> action) {
  return timers_.emplace(now_ + delay, owner.keep(Timer{std::move(action), std::nullopt}))->second;
}

Handle Clock::every(Scope& owner, Seconds period, std::function<void()> action) {
  return timers_.emplace(now_ + period, owner.keep(Timer{std::move(action), period}))->second;
}

void Clock::advance(Seconds elapsed) {
  now_ += elapsed;
  const auto firstLater = timers_.upper_bound(now_ + kRounding);
  const std::vector<std::pair<Seconds, Handle>> due(timers_.begin(), firstLater);
  timers_.erase(timers_.begin(), firstLater);

  for (const auto& [time, handle] : due) {
    const auto timer = handle.lock<Timer>();
    if (!timer) continue;
    if (timer->period) {
      // After a stall, missed beats are dropped instead of being made up for in a burst.
      timers_.emplace(std::max(time + *timer->period, now_), handle);
    } else {
      handle.cancel();
    }
    timer->action();
  }
}

}  // namespace platform
