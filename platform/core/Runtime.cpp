#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

constexpr double kLowestFrameRate = 1;
constexpr double kHighestFrameRate = 240;

// A headless run replays exactly, so it always starts on the same day.
constexpr std::chrono::sys_days kHeadlessStart{std::chrono::year{2026} / 1 / 15};

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      clock_(options_.headless ? Clock::Date(kHeadlessStart) : std::chrono::system_clock::now()) {
  assert(!current && "only one runtime at a time");
  current = this;
}

Runtime::~Runtime() { current = nullptr; }

void Runtime::step(Seconds elapsed) {
  clock_.advance(elapsed);
  frameStarted.emit(elapsed);
  enterFrame.emit();
  for (const Handle& handle : std::exchange(afterFrame_, {})) {
    const auto action = handle.lock<std::function<void()>>();
    handle.cancel();
    if (action) (*action)();
  }
}

void Runtime::setFrameRate(double framesPerSecond) {
  frameRate_ = std::clamp(framesPerSecond, kLowestFrameRate, kHighestFrameRate);
}

Handle Runtime::afterFrame(Scope& owner, std::function<void()> action) {
  return afterFrame_.emplace_back(owner.keep(std::move(action)));
}

void Runtime::setActive(bool active) {
  if (std::exchange(active_, active) != active) (active ? activated : deactivated).emit();
}

Runtime& runtime() {
  assert(current && "no runtime is running");
  return *current;
}

Clock& clock() { return runtime().clock(); }

}  // namespace platform
