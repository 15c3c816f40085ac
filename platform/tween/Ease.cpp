/*
 * Maps a tween's elapsed share to its progress, with one formula for each curve, and settles both
 * ends before choosing one.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "platform/core/Random.h"

namespace platform {
namespace {

constexpr double kElasticPeriod = 0.3;
constexpr int kRoughPoints = 120;
constexpr double kRoughReach = 0.4;

/// A straight line through points that are each thrown off it, the same way every time.
double rough(double time) {
  // Seeded by its index, a point is thrown the same way in each call. The first and last stay on
  // the line.
  const auto jolt = [](int point) {
    return point == 0 || point == kRoughPoints ? 0 : Random(point).real(-kRoughReach, kRoughReach);
  };
  const double position = time * kRoughPoints;
  // A time of 0.504 is position 60.48: 48% of the way from point 60 to point 61.
  const int point = static_cast<int>(position);
  return time + std::lerp(jolt(point), jolt(point + 1), position - point);
}

}  // namespace

double eased(Ease ease, double time) {
  // The ends are exact: ExpoIn's formula alone would begin near 0.001.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::QuadIn:
      return time * time;
    case Ease::QuadOut:
      return 1 - std::pow(1 - time, 2);
    case Ease::QuintOut:
      return 1 - std::pow(1 - time, 5);
    case Ease::ExpoIn:
      return std::exp2(10 * (time - 1));
    case Ease::ExpoOut:
      return 1 - std::exp2(-10 * time);
    case Ease::ElasticOut:
      return 1 - std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi / kElasticPeriod);
    case Ease::Rough:
      return rough(time);
  }
  return time;
}

}  // namespace platform
