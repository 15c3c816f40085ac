/*
 * Emits, moves and draws short-lived particles according to a ParticleConfig. Each advance() first
 * moves the living particles and removes those past their lifespan, then, while emitting, adds as
 * many new ones as the elapsed time has earned. Random variation is drawn once, in spawn(), so a
 * particle keeps its own values for life. draw() changes nothing and works out size, turn and
 * colour from the age.
 */
#include "platform/display/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/display/Canvas.h"

namespace platform {
namespace {

// A floor for divisors: lifespans are divided by when emitting and when drawing, and must not be
// 0.
constexpr double kShortestLife = 0.01;

// Lands within the variance on either side: 10 with a variance of 2 gives 8 to 12.
double vary(double value, double variance) { return value + variance * random().real(-1, 1); }
double vary(const ParticleConfig::Range& range) { return vary(range.value, range.variance); }

ParticleConfig::Rgba vary(ParticleConfig::Rgba color, const ParticleConfig::Rgba& variance) {
  for (std::size_t i = 0; i < color.size(); ++i) color[i] = std::clamp(vary(color[i], variance[i]), 0.0, 1.0);
  return color;
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleConfig settings, Texture texture)
    : config(settings), texture_(std::move(texture)) {}

// Without a duration the remaining time is so large that subtracting each frame never uses it up
// in practice.
void ParticleSystem::start(std::optional<Seconds> duration) { emitFor_ = duration.value_or(Seconds::max()); }

void ParticleSystem::stop() {
  pause();
  particles_.clear();
}

// The origin keeps the emitter's place at birth, apart from the scattered position, so the radial
// pull still refers to it after the emitter has moved.
ParticleSystem::Particle ParticleSystem::spawn() const {
  const double angle = radians(vary(config.angle));
  return {.origin = {emitterX, emitterY},
          .position = {vary(emitterX, config.positionVariance.x), vary(emitterY, config.positionVariance.y)},
          .velocity = Point{std::cos(angle), std::sin(angle)} * vary(config.speed),
          .age = 0,
          .lifespan = std::max(vary(config.lifespan), kShortestLife),
          .radialAcceleration = vary(config.radialAcceleration),
          .tangentialAcceleration = vary(config.tangentialAcceleration),
          .startSize = std::max(vary(config.startSize), 0.0),
          .finishSize = std::max(vary(config.finishSize), 0.0),
          .startRotation = radians(vary(config.startRotation)),
          .finishRotation = radians(vary(config.finishRotation)),
          .startColor = vary(config.startColor, config.startColorVariance),
          .finishColor = vary(config.finishColor, config.finishColorVariance)};
}

void ParticleSystem::move(Particle& particle, double seconds) const {
  const Point offset = particle.position - particle.origin;
  // A particle exactly on its origin has no direction; the floor makes this zero instead of
  // dividing by 0.
  const Point outward = offset / std::max(offset.length(), 0.01);
  // Swapping the coordinates and negating one turns the outward direction by a quarter: (1, 0)
  // becomes (0, 1).
  const Point acceleration = config.gravity + outward * particle.radialAcceleration +
                             Point{-outward.y, outward.x} * particle.tangentialAcceleration;
  // Velocity changes first, so the position already moves at the new speed in this step.
  particle.velocity = particle.velocity + acceleration * seconds;
  particle.position = particle.position + particle.velocity * seconds;
  particle.age += seconds;
}

void ParticleSystem::advance(Seconds elapsed) {
  for (Particle& particle : particles_) move(particle, elapsed.count());
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });
  if (!emitting()) return;

  // The rate that keeps about maxParticles alive: 100 particles living 2 seconds need 50 a second.
  const double perSecond = config.maxParticles / std::max(config.lifespan.value, kShortestLife);
  emitFor_ -= elapsed;
  // The fraction left over is carried to the next call. At 50 a second, 0.05 seconds from zero
  // owes 2.5: two particles start, aged 0.03 and 0.01 seconds, and 0.5 remains. The debt shrinks
  // even when the system is full, so no burst follows once there is room.
  for (owed_ += perSecond * elapsed.count(); owed_ >= 1; --owed_) {
    // Each is as old as it would be had it left on time, so that they don't come in clumps.
    if (numParticles() < config.maxParticles) move(particles_.emplace_back(spawn()), (owed_ - 1) / perSecond);
  }
}

void ParticleSystem::draw(Canvas& canvas) const {
  if (config.additive) canvas.setBlendMode(BlendMode::Add);
  // Applied before the turn and scale, so that both happen about the middle of the texture.
  const Matrix centered = Matrix::translation({-texture_.width() / 2, -texture_.height() / 2});
  for (const Particle& particle : particles_) {
    // A new particle can be aged past its lifespan after the expired ones were removed, so the
    // share is capped at 1.
    const double spent = std::min(particle.age / particle.lifespan, 1.0);
    const auto level = [&](int channel) {
      return std::lerp(particle.startColor[channel], particle.finishColor[channel], spent);
    };
    const auto byte = [&](int channel) { return static_cast<Color>(level(channel) * 255); };
    // Sizes are widths: 16 with a texture 32 wide gives 0.5, and the height follows in proportion.
    const double scale = std::lerp(particle.startSize, particle.finishSize, spent) / texture_.width();
    const double angle = std::lerp(particle.startRotation, particle.finishRotation, spent);
    const double cosine = std::cos(angle) * scale;
    const double sine = std::sin(angle) * scale;
    canvas.picture(texture_, Matrix{cosine, sine, -sine, cosine, particle.position.x, particle.position.y} * centered,
                   byte(0) << 16 | byte(1) << 8 | byte(2), level(3));
  }
}

}  // namespace platform
