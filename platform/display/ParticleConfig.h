// The settings of a particle system. Angles are in degrees, times in seconds and lengths in points.
#pragma once

#include <array>

#include "platform/display/Geometry.h"

namespace platform {

class Xml;

struct ParticleConfig {
  /// Each particle draws its own value from within `variance` of `value`.
  struct Range {
    double value = 0;
    double variance = 0;
  };
  /// Each from 0 to 1.
  using Rgba = std::array<double, 4>;

  /// Whatever the XML leaves out keeps the value here.
  [[nodiscard]] static ParticleConfig read(const Xml& xml);

  int maxParticles = 100;
  Range lifespan{1};
  Range speed;
  Range angle;
  Range radialAcceleration;
  Range tangentialAcceleration;
  Range startSize{16};
  Range finishSize{16};
  Range startRotation;
  Range finishRotation;
  Point positionVariance;
  Point gravity;
  Rgba startColor{1, 1, 1, 1};
  Rgba startColorVariance{};
  Rgba finishColor{1, 1, 1, 0};
  Rgba finishColorVariance{};
  /// Particles add their light to what is behind them.
  bool additive = false;
};

}  // namespace platform
