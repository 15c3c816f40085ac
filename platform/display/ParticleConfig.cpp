/*
 * Reads particle settings from XML into a ParticleConfig. Two tables pair setting names with
 * members, so most values need only a table row, while the particle count, the vectors and the
 * blending are read one by one. All lookups go through setting(), which tolerates differences in
 * spelling.
 */
#include "platform/display/ParticleConfig.h"

#include <algorithm>
#include <string>

#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace platform {
namespace {

constexpr int kMostParticles = 5000;
// The file names its blending by OpenGL's numbers.
constexpr int kBlendFactorOne = 1;

// Each name is also looked up with "Variance" appended, which fills the second half of the Range.
constexpr std::pair<const char*, ParticleConfig::Range ParticleConfig::*> kRanges[] = {
    {"particleLifeSpan", &ParticleConfig::lifespan},
    {"speed", &ParticleConfig::speed},
    {"angle", &ParticleConfig::angle},
    {"radialAcceleration", &ParticleConfig::radialAcceleration},
    {"tangentialAcceleration", &ParticleConfig::tangentialAcceleration},
    {"startParticleSize", &ParticleConfig::startSize},
    {"finishParticleSize", &ParticleConfig::finishSize},
    {"rotationStart", &ParticleConfig::startRotation},
    {"rotationEnd", &ParticleConfig::finishRotation},
};

constexpr std::pair<const char*, ParticleConfig::Rgba ParticleConfig::*> kColors[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVariance},
    {"finishColor", &ParticleConfig::finishColor},
    {"finishColorVariance", &ParticleConfig::finishColorVariance},
};

/// Particle editors disagree on capitals, and shorten "AccelerationVariance".
Xml setting(const Xml& xml, const std::string& name) {
  const auto plain = [](const std::string& text) { return replaceAll(toLower(text), "acceleration", "accel"); };
  for (const Xml& child : xml.children()) {
    if (plain(child.name()) == plain(name)) return child;
  }
  return {};
}

Point pointOf(const Xml& xml) { return {xml.numberAttribute("x"), xml.numberAttribute("y")}; }

}  // namespace

ParticleConfig ParticleConfig::read(const Xml& xml) {
  ParticleConfig config;
  for (const auto& [name, member] : kRanges) {
    Range& range = config.*member;
    // The current value serves as the fallback, so a missing setting keeps the default from the
    // header.
    range = {setting(xml, name).numberAttribute("value", range.value),
             setting(xml, std::string(name) + "Variance").numberAttribute("value")};
  }
  for (const auto& [name, member] : kColors) {
    // A colour that is present replaces all four channels together; one that is absent leaves the
    // default whole.
    if (const Xml color = setting(xml, name)) {
      config.*member = {color.numberAttribute("red"), color.numberAttribute("green"), color.numberAttribute("blue"),
                        color.numberAttribute("alpha")};
    }
  }
  // Keeps the count usable whatever the file says: 8000 becomes 5000 and -3 becomes 0.
  config.maxParticles =
      std::clamp(setting(xml, "maxParticles").intAttribute("value", config.maxParticles), 0, kMostParticles);
  config.positionVariance = pointOf(setting(xml, "sourcePositionVariance"));
  config.gravity = pointOf(setting(xml, "gravity"));
  config.additive = setting(xml, "blendFuncDestination").intAttribute("value") == kBlendFactorOne;
  return config;
}

}  // namespace platform
