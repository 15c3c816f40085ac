/*
 * Draws a dark quad into a half-size buffer, erases a soft oval from it and shows the result as
 * this image's own texture at scale 2. Callers work in full-size points; positions and sizes are
 * halved on the way in and doubled on the way out. `create` must run before the other methods,
 * since it makes the quad and the spot they use.
 */
#include "game/play/Spotlight.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"

namespace game {
namespace {

constexpr int kOvalSize = 128;
/// The share of the radius over which the light fades into the dark.
constexpr double kSoftEdge = 0.35;

}  // namespace

platform::Texture ovalPicture(int size) {
  auto bitmap = platform::Bitmap::create(size, size);
  auto pixels = bitmap->edit();
  const double radius = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double distance = std::hypot(x + 0.5 - radius, y + 0.5 - radius) / radius;
      // Full light up to 0.65 of the radius, then a smooth fall to none at the rim: at 0.825
      // `light` is 0.5 and the alpha about 128.
      const double light = std::clamp((1 - distance) / kSoftEdge, 0.0, 1.0);
      const double smooth = light * light * (3 - 2 * light);
      pixels[static_cast<std::size_t>(y) * size + x] =
          platform::premultiplied(platform::kWhite, static_cast<std::uint8_t>(std::lround(smooth * 255)));
    }
  }
  return platform::Texture(std::move(bitmap));
}

Spotlight::Spotlight(double width, double height)
    : scrWidth_(width),
      scrHeight_(height),
      mBuffer_(std::make_unique<platform::RenderTexture>(static_cast<int>(width / 2), static_cast<int>(height / 2))) {
  texture = mBuffer_->texture();
}

Spotlight::~Spotlight() = default;

void Spotlight::create(double alphaVal, platform::Color color) {
  mOverlay_ = std::make_shared<platform::Quad>(scrWidth_ / 2, scrHeight_ / 2, color);
  mOverlay_->alpha = alphaVal;
  mSpot_ = std::make_shared<platform::Image>(ovalPicture(kOvalSize));
  mSpot_->centerPivot();
  mSpot_->blendMode = platform::BlendMode::Erase;
  mSpot_->setPosition(scrWidth_ / 4, scrHeight_ / 4);
  touchable = false;
  setScale(2);
  redraw();
}

void Spotlight::updateSpot(double xp, double yp, double szX, double szY) {
  mSpot_->setPosition(xp / 2, yp / 2);
  // A size of 0 or less keeps the spot's present one, so a caller can move it without resizing.
  if (szX > 0) mSpot_->setWidth(szX / 2);
  if (szY > 0) mSpot_->setHeight(szY / 2);
  redraw();
}

platform::Point Spotlight::spotCenter() const { return {mSpot_->x * 2, mSpot_->y * 2}; }

platform::Point Spotlight::spotSize() const { return {mSpot_->width() * 2, mSpot_->height() * 2}; }

void Spotlight::redraw() {
  mBuffer_->clear();
  mBuffer_->draw(*mOverlay_);
  // The spot comes after the overlay because its erase blend takes away only what is already in
  // the buffer.
  mBuffer_->draw(*mSpot_);
  texture = mBuffer_->texture();
}

}  // namespace game
