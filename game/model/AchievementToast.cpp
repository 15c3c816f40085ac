/*
 * Moves a panel and two text fields across the stage as one notice. Only the panel is tweened;
 * each update copies its x to the texts. Showing a toast sets the texts, drops whatever motion is
 * running and slides the panel in, and the end of that slide starts the way out. The screen layer
 * has to be given first, since the panel is created without a picture.
 */
#include "game/model/AchievementToast.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr double kPanelY = 200;
constexpr double kPanelScaleX = 0.6;
constexpr double kPanelScaleY = 0.4;
constexpr double kTitleAbove = 50;
constexpr double kInfoBelow = 10;
constexpr double kTextWidth = 400;
constexpr double kTitleHeight = 40;
constexpr double kInfoHeight = 60;
constexpr platform::Seconds kSlide = 1s;
constexpr platform::Seconds kStay = 1s;

// The window layer's text fields draw their type 4 points below the size asked; these are the sizes 30 and 20 of the
// toast as the windows draw them.
std::shared_ptr<platform::TextField> toastText(double height, double fontSize, platform::Color color) {
  auto field = std::make_shared<platform::TextField>(
      kTextWidth, height, std::string(),
      platform::TextStyle{.fontName = "mulan", .fontSize = fontSize, .color = color});
  // With the pivot in the middle, giving a text the panel's x centres it on the panel.
  field->pivotX = kTextWidth / 2;
  field->pivotY = height / 2;
  field->touchable = false;
  return field;
}

}  // namespace

AchievementToast::AchievementToast()
    : achievementNotif(std::make_shared<platform::Image>()),
      achievementNotifTitle(toastText(kTitleHeight, 26, platform::Color(0xD8B71E))),
      achievementNotifInfo(toastText(kInfoHeight, 16, platform::Color(0x381B0E))) {
  achievementNotif->touchable = false;
  achievementNotif->scaleX = kPanelScaleX;
  achievementNotif->scaleY = kPanelScaleY;
  achievementNotif->setPosition(kParkedX, kPanelY);
  // The title's centre sits at y 150 and the info's at 210, around the panel's 200. Only x changes
  // after this.
  achievementNotifTitle->y = kPanelY - kTitleAbove;
  achievementNotifInfo->y = kPanelY + kInfoBelow;
  follow();
}

AchievementToast::~AchievementToast() = default;

void AchievementToast::raise(platform::Sprite& layer, const platform::Texture& panel) {
  achievementNotif->texture = panel;
  // The pivot is centred again with each new picture, so it has to follow the texture.
  achievementNotif->centerPivot();
  // The panel goes in first, so that the texts are drawn over it.
  for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(achievementNotif),
                           std::static_pointer_cast<platform::DisplayObject>(achievementNotifTitle),
                           std::static_pointer_cast<platform::DisplayObject>(achievementNotifInfo)}) {
    layer.addChild(part);
  }
}

void AchievementToast::show(const std::string& title, const std::string& info, std::function<void()> leaving) {
  achievementNotifInfo->setText(info);
  achievementNotifTitle->setText(title);
  // Clearing also drops the earlier toast's leaving callback if its way out had not finished.
  scope_.clear();
  platform::tween(scope_, *achievementNotif, kSlide)
      .x(kShownX)
      .ease(platform::Ease::ExpoOut)
      .onUpdate([this] { follow(); })
      .onComplete([this, leaving = std::move(leaving)] { slideOut(leaving); });
}

void AchievementToast::slideOut(std::function<void()> leaving) {
  platform::tween(scope_, *achievementNotif, kSlide)
      .delay(kStay)
      .x(kParkedX)
      .ease(platform::Ease::ExpoIn)
      .onUpdate([this, leaving = std::move(leaving)] {
        follow();
        // Called once per update, not once per toast, so the callback must tolerate being
        // repeated.
        if (leaving) leaving();
      });
}

void AchievementToast::follow() { achievementNotifTitle->x = achievementNotifInfo->x = achievementNotif->x; }

}  // namespace game
