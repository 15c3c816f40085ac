// The game services as one: each call goes to every provider that the settings switched on, in the order they
// registered, and the veto and achievement questions are true when any provider says so.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/services/gameservices/IGameServicesAPI.h"

namespace shell::services {

class GameServicesManager : public IGameServicesAPI {
 public:
  /// The composite; null until the start-up or the first provider makes it.
  /// The run's one, held by the shell context.
  [[nodiscard]] static std::shared_ptr<GameServicesManager>& REFERENCE();

  [[nodiscard]] static GameServicesManager& getInstance();
  static void addProvider(std::shared_ptr<IGameServicesAPI> service);

  void initialize() override {}
  [[nodiscard]] std::string getName() const override { return "Game Service Manager"; }
  void openOverlay() override;
  void displayScoreboard(const std::string& id) override;
  void hideScoreboard() override;
  void submitScore(const std::string& id, double score, const std::string& extra) override;
  void displayAchievements() override;
  void grantAchievement(const std::string& id) override;
  [[nodiscard]] bool hasAchievement(const std::string& id) override;
  void receiveGameState(const std::string& state) override;
  [[nodiscard]] bool disableAds() override;

  /// The provider of that name, or null.
  [[nodiscard]] IGameServicesAPI* provider(const std::string& name) const;

  std::vector<std::shared_ptr<IGameServicesAPI>> activeServices;
};

}  // namespace shell::services
