/*
 * Samples a cubic curve into a list of points, then moves a follower by tweening an index into
 * that list. Call init() and setFollower() before start() or startPS(); both go through run(),
 * whose updates have place() move the display object or the emitter, as tweenPS_ says. Followers
 * are held weakly, so one that is destroyed in flight is simply moved no more.
 */
#include "game/play/BezierPath.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;
namespace {

constexpr double kStep = 0.0005;
constexpr platform::Seconds kRestBeforeRemoval = 0.2s;

}  // namespace

void BezierPath::init(const std::array<platform::Point, 4>& points) {
  plotPoints_.clear();
  const auto& [p0, p1, p2, p3] = points;
  for (double t = 0; t < 1; t += kStep) {
    const double u = 1 - t;
    // The four weights add up to 1 for every t. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    plotPoints_.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
}

void BezierPath::setFollower(const std::shared_ptr<platform::DisplayObject>& follower) {
  follower_ = follower;
  tweenPS_ = false;
}

void BezierPath::setFollower(const std::shared_ptr<platform::ParticleSystem>& follower) {
  emitter_ = follower;
  tweenPS_ = true;
}

void BezierPath::place(double position) {
  const auto index = static_cast<std::size_t>(position);
  // The tween ends at the number of samples, one past the last index, so its final update moves
  // nothing and the follower rests where it was last placed.
  if (index >= plotPoints_.size()) return;
  const platform::Point at = plotPoints_[index];
  if (tweenPS_) {
    if (const auto emitter = emitter_.lock()) {
      emitter->emitterX = at.x;
      emitter->emitterY = at.y;
    }
  } else if (const auto follower = follower_.lock()) {
    follower->setPosition(at);
  }
}

void BezierPath::run(double seconds, platform::Ease ease, std::function<void()> ended) {
  const double end = static_cast<double>(plotPoints_.size());
  platform::tween(scope_, platform::Seconds(seconds))
      .value(positionCount_, end)
      .ease(ease)
      .onUpdate([this] { place(positionCount_); })
      .onComplete(std::move(ended));
}

void BezierPath::start(double seconds, platform::Ease ease, std::function<bool()> stillWanted,
                       std::function<void()> arrived) {
  run(seconds, ease, [this, stillWanted = std::move(stillWanted), arrived = std::move(arrived)] {
    // stillWanted is asked after the rest, not when the motion ends, so a change of mind during
    // the rest still counts.
    platform::delayedCall(scope_, kRestBeforeRemoval, [stillWanted, arrived] {
      if (stillWanted()) arrived();
    });
  });
}

void BezierPath::startPS(double seconds, platform::Ease ease, std::function<bool()> stillWanted,
                         std::function<void()> arrived) {
  tweenPS_ = true;
  run(seconds, ease, [stillWanted = std::move(stillWanted), arrived = std::move(arrived)] {
    if (stillWanted()) arrived();
  });
}

void BezierPath::kill() {
  scope_.clear();
  plotPoints_.clear();
}

// False again once the count reaches the end, and after kill(), as no count is below the size of
// an empty list.
bool BezierPath::running() const { return positionCount_ > 0 && positionCount_ < plotPoints_.size(); }

double BezierPath::flightTime(double distance) {
  // Exactly 200 and 500 take the middle rate. A distance of 100 takes 0.55 s, 300 takes 0.75 s and
  // 600 takes 0.9 s.
  const double perPoint = distance > 500 ? 0.001 : distance < 200 ? 0.0025 : 0.0015;
  return 0.3 + distance * perPoint;
}

}  // namespace game
