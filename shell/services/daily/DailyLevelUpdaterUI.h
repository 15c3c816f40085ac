// The daily update's screen: a backdrop, a progress bar and a skip button, in stage points without scaling.
#pragma once

#include <memory>

#include "platform/core/Scope.h"
#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"

namespace platform {
class Quad;
}

namespace shell::services {

class DailyLevelUpdaterUI : public platform::Sprite {
 public:
  static constexpr const char* EVENT_SKIP = "skip";
  static constexpr double kBarWidth = 288;
  static constexpr double kBarHeight = 33;
  /// The size the screen is laid out for.
  static constexpr double kWidth = 600;
  static constexpr double kHeight = 1024;

  DailyLevelUpdaterUI();

  /// From 0 to 1.
  void setProgress(double progress);
  void destroy();
  /// Unscaled on a stage that holds it; shrunk to fit and centred on a smaller one, so that skip stays in reach.
  void fitTo(double stageWidth, double stageHeight);

  /// "skip".
  platform::Signal<> skip;
  [[nodiscard]] double barWidth() const;
  [[nodiscard]] const std::shared_ptr<platform::Sprite>& skipButton() const { return skipButton_; }

 private:
  std::shared_ptr<platform::Sprite> skipButton_;
  std::shared_ptr<platform::Quad> bar_;
  platform::Scope scope_;
};

}  // namespace shell::services
