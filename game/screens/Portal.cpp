/*
 * Builds the page with its two rings and brings it up to the middle of the stage. The constructor
 * parks everything small, with the rings hidden. `open` shows the rings and starts a half-second
 * rise, and the endless turning and pulsing begin when that rise completes.
 */
#include "game/screens/Portal.h"

#include <numbers>

#include "game/runtime/Global.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::DisplayObject;
using platform::Ease;

constexpr double kParkedY = 800;
constexpr double kParkedScale = 0.1;
constexpr double kFaintGlow = 0.1;
// 25 degrees in radians, so a full turn takes 14.4 seconds.
constexpr double kTurnPerSecond = 25 * std::numbers::pi / 180;

std::shared_ptr<platform::Image> addCentered(platform::Sprite& parent, platform::Texture texture) {
  auto image = parent.add<platform::Image>(std::move(texture));
  image->centerPivot();
  return image;
}

// Each one-second step starts the next from its own completion. The linear ease keeps the speed
// even across the joins.
void keepTurning(DisplayObject& ring, double turnPerSecond) {
  tween(ring, 1s).rotation(ring.rotation + turnPerSecond).ease(Ease::Linear).onComplete([&ring, turnPerSecond] {
    keepTurning(ring, turnPerSecond);
  });
}

// Each two-second leg starts the opposite one. `open` begins with the dimming leg while the glow
// is already at `kFaintGlow`, so it first brightens two seconds later.
void keepPulsing(DisplayObject& glow, bool brighten) {
  tween(glow, 2s).alpha(brighten ? 1 : kFaintGlow).ease(Ease::Linear).onComplete([&glow, brighten] {
    keepPulsing(glow, !brighten);
  });
}

}  // namespace

Portal::Portal(const platform::TextureAtlas& atlas, const platform::Texture& page) {
  addCentered(*this, page);
  inner_ = addRing(atlas, "inner_Circle", "inner_Glow");
  outer_ = addRing(atlas, "outer_Circle", "outer_Glow");
  setPosition(kStageWidth / 2.0, kParkedY);
  setScale(kParkedScale);
}

Portal::Ring Portal::addRing(const platform::TextureAtlas& atlas, const char* circle, const char* glow) {
  const auto group = add<platform::Sprite>();
  group->visible = false;
  addCentered(*group, atlas.getTexture(circle));
  Ring ring{group, addCentered(*group, atlas.getTexture(glow))};
  ring.glow->alpha = kFaintGlow;
  return ring;
}

void Portal::open() {
  inner_.group->visible = outer_.group->visible = true;
  platform::tween(*this, 0.5s).y(kStageHeight / 2.0).scale(1).onComplete([this] {
    keepTurning(*inner_.group, -kTurnPerSecond);
    keepTurning(*outer_.group, kTurnPerSecond);
    keepPulsing(*inner_.glow, false);
    keepPulsing(*outer_.glow, false);
  });
}

}  // namespace game
