/*
 * Exercises signals, scopes and the clock with callbacks that cancel, connect or destroy things in
 * mid-call. A listener belongs to a Scope, and clearing or ending that scope drops its callbacks.
 * Time moves by stepping a HeadlessStage, so timers fire on exact frames.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

TEST(Signal, SurvivesWhateverAListenerDoesToIt) {
  Scope owner;
  auto signal = std::make_unique<Signal<>>();
  std::string heard;
  Handle third;
  signal->connect(owner, [&] {
    heard += "a";
    third.cancel();
    signal->connect(owner, [&] { heard += "late"; });
  });
  signal->connectOnce(owner, [&] { heard += "b"; });
  third = signal->connect(owner, [&] { heard += "c"; });
  signal->emit();
  EXPECT_EQ(heard, "ab");

  owner.clear();
  // Reading the word after the signal is gone shows that a running callback keeps its captures
  // until it returns.
  signal->connect(owner, [&, word = std::string(40, 'x')] {
    signal.reset();
    heard = word;
  });
  signal->connect(owner, [&] { heard += "after its end"; });
  signal->emit();
  EXPECT_EQ(heard, std::string(40, 'x'));
}

TEST(Scope, DestroysItsCallbacksAtOnce) {
  support::HeadlessStage app;
  const auto captured = std::make_shared<int>();
  {
    Scope owner;
    runtime().enterFrame.connect(owner, [captured] { FAIL(); });
    runtime().afterFrame(owner, [captured] { FAIL(); });
    platform::clock().after(owner, 1s, [captured] { FAIL(); });
  }
  EXPECT_EQ(captured.use_count(), 1);
  app.wait(2s);
}

TEST(Clock, RunsTimersInOrderOnTheirFrame) {
  support::HeadlessStage app;
  Scope owner;
  std::string heard;
  platform::clock().after(owner, 1s, [&] { heard += "1"; });
  platform::clock().after(owner, 990ms, [&] { heard += "0"; });
  const Handle beat = platform::clock().every(owner, 400ms, [&] { heard += "."; });
  // Thirty frames make a second: frame 29, at about 967 ms, is past the beats at 400 and 800 but
  // short of both timers. Frame 30 fires both, the earlier due first.
  app.step(29);
  EXPECT_EQ(heard, "..");
  app.step();
  EXPECT_EQ(heard, "..01");
  beat.cancel();
  app.wait(1s);
  EXPECT_EQ(heard, "..01");
}

}  // namespace
}  // namespace platform
