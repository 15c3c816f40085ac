// The first screen: the studio's logo when the splash is switched on, then the main menu. The still logo holds for two
// seconds and fades; then the logo's clip plays over everything until its last frame.
#pragma once

#include <memory>

#include "game/runtime/Screen.h"

namespace platform {
class Movie;
}

namespace game {

class cSprite;

class dumLoading : public Screen {
 public:
  explicit dumLoading(Global& registry) : Screen(registry) {}
  void Start() override;

  /// The still logo has gone: the clip takes its place.
  void onSplashComplete();

 private:
  void checkClip();
  void toMenu();

  std::shared_ptr<cSprite> logoAwal;
  std::shared_ptr<platform::Movie> logoMC;
  platform::Scope clipWatch_;
};

}  // namespace game
