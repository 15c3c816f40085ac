/*
 * Checks how tweens read, move and release a target's numbers while the headless app's clock is
 * run forward. A shared box is tweened, time passes through wait(), and its properties and the
 * count of completion callbacks show what ran.
 */
#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/tween/Timeline.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

struct Tweens : testing::Test {
  support::HeadlessStage app;
  std::shared_ptr<Quad> box = std::make_shared<Quad>(10, 10);
  int completions = 0;
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, StartFromWhereTheTargetIsAfterTheDelayAndEndExactly) {
  tween(*box, 1s).x(300).delay(1s).onComplete(count);
  box->x = 100;
  app.wait(1.5s);
  // The delay is over and half of the one second tween has passed. It began at 100, set after the
  // tween was made, and the default easing has covered three quarters of the 200 to go: 100 + 150.
  EXPECT_NEAR(box->x, 250, 1e-6);
  app.wait(0.5s);
  EXPECT_EQ(box->x, 300);
  app.wait(1s);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TakeOverOnlyTheNumbersTheyMove) {
  tween(*box, 2s).x(100).y(100).onComplete(count);
  // The later tween takes alpha, this one's only number, so this one never completes. The first
  // loses x but still finishes y.
  tween(*box, 2s).alpha(0).onComplete([] { FAIL() << "it had nothing left to move"; });
  app.wait(0.5s);
  tween(*box, 0.5s).x(-5).alpha(0.5);
  app.wait(2s);
  EXPECT_EQ(box->position(), Point(-5, 100));
  EXPECT_EQ(box->alpha, 0.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndWithTheirTargetOrTheirOwner) {
  Scope owner;
  tween(owner, *box, 1s).x(1).onComplete(count);
  owner.clear();
  tween(*box, 1s).y(1).onComplete(count);
  killTweensOf(*box);
  app.wait(2s);
  EXPECT_EQ(box->position(), Point());

  tween(*box, 1s).y(1).onUpdate([this] { box.reset(); }).onComplete(count);
  tween(owner, *box, 1s).x(1).onComplete(count);
  app.wait(2s);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, OnATimelineStandStillTogether) {
  Timeline timeline;
  timeline.add(0s, *box, 1s).x(100).ease(Ease::Linear);
  app.wait(0.5s);
  timeline.pause();
  timeline.call(0.5s, count);
  app.wait(5s);
  EXPECT_NEAR(box->x, 50, 1e-6);
  EXPECT_EQ(completions, 0);
  timeline.resume();
  app.wait(0.5s);
  EXPECT_EQ(box->x, 100);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace platform
