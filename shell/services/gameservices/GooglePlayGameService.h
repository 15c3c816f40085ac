// The first store's game service: scoreboards and achievements under the ids that the sub-settings of "goo" map the
// game's own ids to. It signs the player in once, and again whenever a scoreboard is asked for signed out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"
#include "shell/services/gameservices/IGameServicesAPI.h"

namespace shell::services {

class GooglePlayGameService : public IGameServicesAPI {
 public:
  static constexpr const char* kExtensionId = "sdk.googlePlayGames";

  /// `notifyGame` tells the game how a score submission went.
  static std::shared_ptr<GooglePlayGameService> create(std::function<void(const std::string&)> notifyGame);
  explicit GooglePlayGameService(std::function<void(const std::string&)> notifyGame);

  void initialize() override;
  [[nodiscard]] std::string getName() const override { return "GooglePlayGameServices"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string& id) override;
  void hideScoreboard() override {}
  void submitScore(const std::string& id, double score, const std::string& extra) override;
  void displayAchievements() override;
  void grantAchievement(const std::string& id) override;
  [[nodiscard]] bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string& state) override;
  [[nodiscard]] bool disableAds() override { return false; }

  /// The service's id for one of the game's, or none.
  [[nodiscard]] static platform::Value mapped(const std::string& id);

  bool initialized = false;
  bool supported = false;

 private:
  platform::Value ask(const std::string& name, const platform::Value::List& arguments = {}) const;
  [[nodiscard]] bool signedIn() const { return ask("isSignedIn").asBool(); }

  std::function<void(const std::string&)> notifyGame_;
  bool created_ = false;
  platform::Scope scope_;
};

}  // namespace shell::services
