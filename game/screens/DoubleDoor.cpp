/*
 * Assembles a double door from atlas pictures and plays its opening as a set of tweens that start
 * together and differ in their delays. Emblems are children of their leaf and so travel with it.
 * The walls are added last, which lets the leaves slide away behind them.
 */
#include "game/screens/DoubleDoor.h"

#include "game/runtime/Global.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::Ease;
using platform::Image;

/// Where the middle of a leaf is.
struct LeafTrack {
  // In stage x. The left leaf shakes from 372 to 360 and then slides 233 further to 127.
  double closed;
  double shaken;
  double open;
};
constexpr LeafTrack kLeft{372, 360, 127};
constexpr LeafTrack kRight{620, 625, 863};

// From the middle of a leaf. The sockets in the leaves' pictures are at the same heights.
constexpr double kSunY = 45;
// Negative is above the middle of the leaf.
constexpr double kMoonY = -20;
constexpr double kStarY = 110;
constexpr double kUnlit = 0.1;

platform::ParticleConfig dustConfig() {
  // Particles grow from about 22 to 80 while the last colour component falls to 0, so they thin
  // out instead of vanishing at once.
  return {.maxParticles = 90,
          .lifespan = {2, 0.6},
          .speed = {50, 30},
          .angle = {90, 12},
          .startSize = {22, 14},
          .finishSize = {80, 30},
          .positionVariance = {230, 8},
          .gravity = {0, 80},
          .startColor = {0.85, 0.76, 0.6, 0.55},
          .finishColor = {0.7, 0.62, 0.5, 0}};
}

}  // namespace

DoubleDoor::DoubleDoor(const platform::TextureAtlas& atlas) {
  touchable = false;
  left_ = addLeaf(atlas, "pintuKiri", kLeft.closed);
  right_ = addLeaf(atlas, "pintuKanan", kRight.closed);
  addEmblem(*left_, atlas, "sun_emblem", kSunY);
  addEmblem(*right_, atlas, "star_emblem", kStarY);
  addEmblem(*right_, atlas, "moon_emblem", kMoonY);

  dust_ = add<platform::ParticleSystem>(dustConfig(), atlas.getTexture("dust"));
  dust_->setPosition(500, 30);
  dust_->scaleY = 2;

  add<Image>(atlas.getTexture("bgPintuKiri"));
  const auto rightWall = add<Image>(atlas.getTexture("bgPintuKanan"));
  rightWall->x = kStageWidth - rightWall->width();
}

std::shared_ptr<platform::Sprite> DoubleDoor::addLeaf(const platform::TextureAtlas& atlas, const char* picture,
                                                      double centerX) {
  auto leaf = add<platform::Sprite>();
  // The pivot puts the leaf's origin in the middle of its picture, which is what the emblem
  // heights are measured from.
  leaf->add<Image>(atlas.getTexture(picture))->centerPivot();
  leaf->setPosition(centerX, kStageHeight / 2.0);
  return leaf;
}

void DoubleDoor::addEmblem(platform::Sprite& leaf, const platform::TextureAtlas& atlas, const char* picture,
                           double centerY) {
  const auto emblem = leaf.add<Image>(atlas.getTexture(picture));
  emblem->centerPivot();
  emblem->y = centerY;
  emblem->alpha = kUnlit;
  emblems_.push_back(emblem);
}

void DoubleDoor::open(std::function<void()> onOpen) {
  for (const auto& emblem : emblems_) {
    // Two tweens share one alpha without overlapping: 1 s to 3 s up to 0.4, then 3 s to 5 s up to
    // 1.
    tween(*emblem, 2s).delay(1s).alpha(0.4).ease(Ease::Linear);
    tween(*emblem, 2s).delay(3s).alpha(1).ease(Ease::Linear);
  }
  // The shaking fills 5 s to 8 s, and the dust is started from its updates.
  tween(*left_, 3s).delay(5s).x(kLeft.shaken).ease(Ease::Rough).onUpdate([this] { dust_->start(2.5s); });
  tween(*right_, 3s).delay(5s).x(kRight.shaken).ease(Ease::Rough);
  // The leaves rest from 8 s to 10 s. Both slides end at 11 s, so the callback hangs on one of
  // them and runs once.
  tween(*left_, 1s).delay(10s).x(kLeft.open).ease(Ease::Linear).onComplete(std::move(onOpen));
  tween(*right_, 1s).delay(10s).x(kRight.open).ease(Ease::Linear);
}

}  // namespace game
