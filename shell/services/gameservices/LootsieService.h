// The first reward portal: it awards achievements for play, one on a timer and one at each level end, and its button
// on the main menu opens its reward page.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "shell/services/gameservices/IGameServicesAPI.h"
#include "shell/services/gameservices/StoreButton.h"

namespace shell::services {

class LootsieService : public IGameServicesAPI {
 public:
  static constexpr const char* kExtensionId = "com.vyk.LootsieExtension";
  static constexpr platform::Seconds TIMER_DELAY = std::chrono::milliseconds(120000);

  /// Sets itself up and registers with the composite.
  static std::shared_ptr<LootsieService> create();
  LootsieService();

  void initialize() override;
  [[nodiscard]] std::string getName() const override { return "lootsie"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string&) override {}
  void hideScoreboard() override {}
  void submitScore(const std::string&, double, const std::string&) override {}
  void displayAchievements() override { showWebView(); }
  void grantAchievement(const std::string& id) override { award(id); }
  [[nodiscard]] bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string& state) override;
  [[nodiscard]] bool disableAds() override { return false; }

  /// False stops the award timer, as while the app is paused; true lets it go on, with the time that was left
  /// before the next award. Asking for what it is doing already changes nothing.
  void toggleTimer(bool on);
  [[nodiscard]] bool timerRunning() const { return timer_.active(); }
  /// The award delay that the "timer" sub-setting gives.
  [[nodiscard]] static platform::Seconds awardDelay();

  [[nodiscard]] StoreButton* storeButton() { return button_.get(); }
  /// One of "default", "topLeft", "topRight" and the other position names, when set.
  std::optional<std::string> location;

 private:
  void award(const std::string& id);
  void showWebView();

  std::unique_ptr<StoreButton> button_;
  platform::Seconds delay_ = TIMER_DELAY;
  /// Until the next award: the whole delay at first, less while the timer is stopped part of the way.
  platform::Seconds left_ = TIMER_DELAY;
  /// When the next award falls due, while the timer runs.
  platform::Seconds due_{};
  platform::Handle timer_;
  platform::Scope scope_;
};

}  // namespace shell::services
