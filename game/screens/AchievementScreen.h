// The current profile's seven achievements as badges: a tap on one tells what it is for and how far the player has
// come.
#pragma once

#include <memory>
#include <vector>

#include "game/runtime/Screen.h"
#include "platform/display/TextureAtlas.h"

namespace game {

class cSprite;
class ExtendTextField;

class AchievementScreen : public Screen {
 public:
  explicit AchievementScreen(Global& registry) : Screen(registry, SceneId::ACHIEVEMENTSCREEN_ID) {}
  void Start() override;
  void Kill() override;

 private:
  void initialize();
  void describe(int id);

  platform::TextureAtlas achievementAtlas;
  std::vector<std::shared_ptr<cSprite>> allAchivementAr;
  std::shared_ptr<ExtendTextField> achievement, achievementInfo;
  bool onLoadProgress_ = false;
};

}  // namespace game
