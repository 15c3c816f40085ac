// Scoreboards, achievements and game states, as the game host hands them on to the game services.
#pragma once

#include <string>

namespace shell::services {

class IGameServicesAPI {
 public:
  virtual ~IGameServicesAPI() = default;

  [[nodiscard]] virtual std::string getName() const = 0;
  virtual void displayScoreboard(const std::string& id) = 0;
  virtual void hideScoreboard() = 0;
  virtual void submitScore(const std::string& id, double score, const std::string& extra) = 0;
  virtual void grantAchievement(const std::string& id) = 0;
  virtual void displayAchievements() = 0;
  [[nodiscard]] virtual bool hasAchievement(const std::string& id) = 0;
  virtual void receiveGameState(const std::string& state) = 0;
  /// Whether the services ask for no interstitials now.
  [[nodiscard]] virtual bool disableAds() { return false; }
};

}  // namespace shell::services
