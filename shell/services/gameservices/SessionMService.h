// The second reward portal: it rewards achievements that the player claims in its own activity. While rewards wait
// and the player still claims them, it holds adverts back; on the main menu it presents a reward or a forced advert.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"
#include "shell/services/gameservices/IGameServicesAPI.h"
#include "shell/services/gameservices/StoreButton.h"

namespace platform {
class ExtensionContext;
}

namespace shell::services {

class SessionMService : public IGameServicesAPI {
 public:
  static constexpr const char* kExtensionId = "sdk.sessionM";
  /// After this many rewards closed unclaimed in a row, the portal stops holding adverts back.
  static constexpr int kMostRewardsClosed = 2;

  /// Registers with the composite unless the portal is not on this device. `forcedAdvert` asks the interstitial
  /// manager for an advert at "main_menu" that no veto stops.
  static std::shared_ptr<SessionMService> create(std::function<void()> forcedAdvert);
  explicit SessionMService(std::function<void()> forcedAdvert);

  [[nodiscard]] bool supported() const { return supported_; }

  void initialize() override {}
  [[nodiscard]] std::string getName() const override { return "sessionM"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string&) override {}
  void hideScoreboard() override {}
  void submitScore(const std::string&, double, const std::string&) override {}
  void displayAchievements() override {}
  void grantAchievement(const std::string& id) override;
  [[nodiscard]] bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string& state) override;
  [[nodiscard]] bool disableAds() override;

  void logAction();

  int rewardsClosed = 0;
  [[nodiscard]] StoreButton* storeButton() { return button_.get(); }

 private:
  platform::Value ask(const std::string& name, const platform::Value::List& arguments = {}) const;
  [[nodiscard]] bool hasUnclaimedAchievement() const;
  void onUserAction(const std::string& kind);

  bool supported_ = false;
  std::function<void()> forcedAdvert_;
  std::unique_ptr<StoreButton> button_;
  platform::Scope scope_;
};

}  // namespace shell::services
