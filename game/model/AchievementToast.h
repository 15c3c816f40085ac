// The notice that slides in from the right of the stage when an achievement is unlocked or makes progress.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace platform {
class Image;
class Sprite;
class TextField;
class Texture;
}  // namespace platform

namespace game {

class AchievementToast {
 public:
  AchievementToast();
  ~AchievementToast();

  /// Gives the panel its picture and puts the toast on top of `layer`.
  void raise(platform::Sprite& layer, const platform::Texture& panel);

  /// Slides in with these texts, waits, and slides out again; `leaving` runs on every frame of the way out. A toast
  /// that is still on its way is cut short, and the new one starts from where the panel is.
  void show(const std::string& title, const std::string& info, std::function<void()> leaving = {});

  std::shared_ptr<platform::Image> achievementNotif;
  std::shared_ptr<platform::TextField> achievementNotifTitle;
  std::shared_ptr<platform::TextField> achievementNotifInfo;

  static constexpr double kParkedX = 1500;
  static constexpr double kShownX = 850;

 private:
  void slideOut(std::function<void()> leaving);
  /// The texts go wherever the panel goes.
  void follow();

  platform::Scope scope_;
};

}  // namespace game
