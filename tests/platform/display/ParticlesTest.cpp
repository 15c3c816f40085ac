/*
 * Parses an emitter's XML into a configuration, then runs a particle system from it on a headless
 * stage. The count of live particles is sampled while it emits, after it has stopped and once it
 * is off the stage.
 */
#include <gtest/gtest.h>

#include "platform/core/Xml.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Stage.h"
#include "tests/support/HeadlessStage.h"

namespace platform {
namespace {

// As particle editors write it: capitals and shortened names differ from one to the next.
constexpr const char* kSparkles = R"(<particleEmitterConfig>
    <MaxParticles value="40"/>
    <particleLifeSpan value="1"/><particleLifespanVariance value="0.5"/>
    <speed value="120"/><speedVariance value="20"/>
    <angle value="270"/><angleVariance value="30"/>
    <radialAccelVariance value="4"/>
    <gravity x="0" y="300"/>
    <sourcePositionVariance x="10" y="2"/>
    <startColor red="1" green="0.8" blue="0.2" alpha="1"/>
    <blendFuncSource value="770"/><blendFuncDestination value="1"/>
  </particleEmitterConfig>)";

TEST(Particles, ReadTheirSettingsAndLiveOutTheirTime) {
  support::HeadlessStage app;
  const ParticleConfig config = ParticleConfig::read(Xml::parse(kSparkles, "sparkles.pex"));
  EXPECT_EQ(config.maxParticles, 40);
  EXPECT_EQ(config.lifespan.variance, 0.5);
  EXPECT_EQ(config.radialAcceleration.variance, 4);
  EXPECT_EQ(config.gravity, Point(0, 300));
  EXPECT_EQ(config.startColor[1], 0.8);
  EXPECT_EQ(config.finishColor[3], 0) << "what the file leaves out keeps its default";
  // Worked out from the pair of blend functions, as the XML has no element for it.
  EXPECT_TRUE(config.additive);

  const auto sparkles = stage().add<ParticleSystem>(config, Texture(Bitmap::create(4, 4)));
  sparkles->start(3s);
  app.wait(2.5s);
  EXPECT_LE(sparkles->numParticles(), 40) << "no more than the most, though some live longer";
  EXPECT_GE(sparkles->numParticles(), 30);
  // Lives last from 0.5 to 1.5 seconds and emission ends at 3. At 3.5 seconds late particles are
  // still alive, and at 5.1 even one born at the very end, gone by 4.5, has died.
  app.wait(1s);
  EXPECT_FALSE(sparkles->emitting());
  EXPECT_GT(sparkles->numParticles(), 0);
  app.wait(1.6s);
  EXPECT_EQ(sparkles->numParticles(), 0);

  sparkles->start();
  app.step(5);
  sparkles->removeFromParent();
  const int offStage = sparkles->numParticles();
  app.wait(3s);
  EXPECT_EQ(sparkles->numParticles(), offStage) << "it moves only on a stage";
}

}  // namespace
}  // namespace platform
