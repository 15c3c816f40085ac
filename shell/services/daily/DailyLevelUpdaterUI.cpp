#include "shell/services/daily/DailyLevelUpdaterUI.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Pack.h"
#include "platform/display/Movie.h"
#include "platform/display/Quad.h"
#include "shell/DebugLog.h"

namespace shell::services {
namespace {

constexpr const char* kBackground = "data/dailyUpdateScreen.dat";
constexpr const char* kSkipPicture = "data/dailyUpdateSkip.dat";
constexpr platform::Point kSkipAt{415, 748};
constexpr platform::Point kBarAt{117, 753};
constexpr double kBarShade = 0.8;

std::shared_ptr<platform::DisplayObject> picture(const char* movie) {
  try {
    return platform::Movie::load(platform::Pack::open(movie));
  } catch (const platform::Error& error) {
    textDebug(std::string("The daily update's screen lacks a picture: ") + error.what());
    return std::make_shared<platform::Sprite>();
  }
}

}  // namespace

DailyLevelUpdaterUI::DailyLevelUpdaterUI() {
  addChild(picture(kBackground));
  skipButton_ = add<platform::Sprite>();
  skipButton_->addChild(picture(kSkipPicture));
  skipButton_->setPosition(kSkipAt);
  skipButton_->clicked.connect(scope_, [this] { skip.emit(); });
  auto shade = add<platform::Quad>(kBarWidth, kBarHeight, platform::kBlack);
  shade->alpha = kBarShade;
  shade->setPosition(kBarAt);
  bar_ = add<platform::Quad>(1, kBarHeight, platform::kWhite);
  bar_->setPosition(kBarAt);
  setProgress(0);
}

void DailyLevelUpdaterUI::setProgress(double progress) {
  const double width = kBarWidth * std::clamp(progress, 0.0, 1.0);
  bar_->visible = width > 0;
  bar_->scaleX = width;
}

double DailyLevelUpdaterUI::barWidth() const { return bar_->visible ? bar_->scaleX : 0; }

void DailyLevelUpdaterUI::fitTo(double stageWidth, double stageHeight) {
  const double scale = std::min({1.0, stageWidth / kWidth, stageHeight / kHeight});
  setScale(scale);
  setPosition(scale < 1 ? (stageWidth - kWidth * scale) / 2 : 0, 0);
}

void DailyLevelUpdaterUI::destroy() {
  scope_.clear();
  removeChildren();
  removeFromParent();
}

}  // namespace shell::services
