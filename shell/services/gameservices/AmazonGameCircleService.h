// The second store's game service: scoreboards and achievements under the game's own ids, with the features that
// the setting "agc" names.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"
#include "shell/services/gameservices/IGameServicesAPI.h"

namespace shell::services {

class AmazonGameCircleService : public IGameServicesAPI {
 public:
  static constexpr const char* kExtensionId = "sdk.gameCircle";

  static std::shared_ptr<AmazonGameCircleService> create();
  AmazonGameCircleService();

  void initialize() override;
  [[nodiscard]] std::string getName() const override { return "amazongamecircle"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string& id) override;
  void hideScoreboard() override {}
  void submitScore(const std::string& id, double score, const std::string& extra) override;
  void displayAchievements() override;
  void grantAchievement(const std::string& id) override;
  [[nodiscard]] bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string&) override {}
  [[nodiscard]] bool disableAds() override { return false; }

  /// "Achievements", "Leaderboards" and "Whispersync", those that are on, in this order.
  [[nodiscard]] platform::Value::List features() const;

  bool hasAchievements = false;
  bool hasLeaderboards = false;
  bool hasWhispersync = false;

 private:
  void tell(const std::string& name, const platform::Value::List& arguments = {}) const;

  platform::Scope scope_;
};

}  // namespace shell::services
