// The darkness of a night level: a dark cover over the play area with a soft oval of light cut out of it. It is drawn
// at half size and shown twice as large, so that following a finger stays cheap.
#pragma once

#include <memory>

#include "platform/display/Image.h"

namespace platform {
class Quad;
class RenderTexture;
}  // namespace platform

namespace game {

class Spotlight : public platform::Image {
 public:
  /// Covers `width` x `height` stage points.
  Spotlight(double width, double height);
  ~Spotlight() override;

  void create(double alphaVal = 0.7, platform::Color color = 0x333333);
  /// The centre in points of the covered area, and the size of the spot when above 0.
  void updateSpot(double xp, double yp, double szX = 0, double szY = 0);

  /// The spot's centre and size in points of the covered area.
  [[nodiscard]] platform::Point spotCenter() const;
  [[nodiscard]] platform::Point spotSize() const;

 private:
  void redraw();

  double scrWidth_, scrHeight_;
  std::unique_ptr<platform::RenderTexture> mBuffer_;
  std::shared_ptr<platform::Quad> mOverlay_;
  std::shared_ptr<platform::Image> mSpot_;
};

/// A white oval whose alpha falls off softly towards its edge.
[[nodiscard]] platform::Texture ovalPicture(int size);

}  // namespace game
