// Carries a display object, or a particle system's emitter, along a cubic curve through four points in a given time.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/display/Geometry.h"
#include "platform/tween/Ease.h"

namespace platform {
class DisplayObject;
class ParticleSystem;
}  // namespace platform

namespace game {

class BezierPath {
 public:
  /// The curve is sampled at t = 0, 0.0005, ... below 1: 2001 samples.
  void init(const std::array<platform::Point, 4>& points);
  void setFollower(const std::shared_ptr<platform::DisplayObject>& follower);
  void setFollower(const std::shared_ptr<platform::ParticleSystem>& follower);
  /// Moves the follower along the samples, and `arrived` runs 0.2 s after the end, while `stillWanted` says so.
  void start(double seconds, platform::Ease ease, std::function<bool()> stillWanted, std::function<void()> arrived);
  /// Moves the particle emitter, and `arrived` runs at the end while `stillWanted` says so.
  void startPS(double seconds, platform::Ease ease, std::function<bool()> stillWanted, std::function<void()> arrived);
  void kill();

  [[nodiscard]] const std::vector<platform::Point>& plotPoints() const { return plotPoints_; }
  [[nodiscard]] bool running() const;

  /// How long a found item flies over a distance.
  [[nodiscard]] static double flightTime(double distance);

 private:
  void place(double position);
  void run(double seconds, platform::Ease ease, std::function<void()> ended);

  std::vector<platform::Point> plotPoints_;
  double positionCount_ = 0;
  std::weak_ptr<platform::DisplayObject> follower_;
  std::weak_ptr<platform::ParticleSystem> emitter_;
  bool tweenPS_ = false;
  platform::Scope scope_;
};

}  // namespace game
