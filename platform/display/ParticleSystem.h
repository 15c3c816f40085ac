// A spray of small pictures, described by particle XML: a `particleEmitterConfig` whose children each hold a `value`,
// an `x` and a `y`, or a `red`, `green`, `blue` and `alpha`. It moves while it is on a stage, and takes no touches.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/ParticleConfig.h"
#include "platform/display/Texture.h"

namespace platform {

class ParticleSystem : public DisplayObject {
 public:
  ParticleSystem(ParticleConfig settings, Texture texture);

  ParticleConfig config;
  /// Where new particles appear, in the system's own space.
  double emitterX = 0;
  double emitterY = 0;

  /// Emits for so long, or until told otherwise.
  void start(std::optional<Seconds> duration = std::nullopt);
  /// Emits no more; the particles in the air live out their time.
  void pause() { emitFor_ = Seconds::zero(); }
  /// Emits no more, and removes those in the air.
  void stop();
  [[nodiscard]] bool emitting() const { return emitFor_ > Seconds::zero(); }
  [[nodiscard]] int numParticles() const { return static_cast<int>(particles_.size()); }

  [[nodiscard]] Rect localBounds() const override { return {}; }
  void draw(Canvas& canvas) const override;
  void advance(Seconds elapsed) override;

 private:
  struct Particle {
    Point origin, position, velocity;
    double age, lifespan;
    double radialAcceleration, tangentialAcceleration;
    double startSize, finishSize, startRotation, finishRotation;
    ParticleConfig::Rgba startColor, finishColor;
  };

  [[nodiscard]] Particle spawn() const;
  void move(Particle& particle, double seconds) const;

  Texture texture_;
  std::vector<Particle> particles_;
  Seconds emitFor_{};
  double owed_ = 0;
};

}  // namespace platform
