// Scoreboards, achievements, game states and the advert veto, as the game host and the interstitial manager reach the
// game services: the composite and each of its providers.
#pragma once

#include <string>

namespace shell::services {

class IGameServicesAPI {
 public:
  virtual ~IGameServicesAPI() = default;

  virtual void initialize() = 0;
  [[nodiscard]] virtual std::string getName() const = 0;
  virtual void openOverlay() = 0;
  virtual void displayScoreboard(const std::string& id) = 0;
  virtual void hideScoreboard() = 0;
  virtual void submitScore(const std::string& id, double score, const std::string& extra) = 0;
  virtual void displayAchievements() = 0;
  virtual void grantAchievement(const std::string& id) = 0;
  [[nodiscard]] virtual bool hasAchievement(const std::string& id) = 0;
  /// "main_menu", "playing", "level_end" and the others that the game host hands on.
  virtual void receiveGameState(const std::string& state) = 0;
  /// True asks that an advert which is not forced be skipped.
  [[nodiscard]] virtual bool disableAds() = 0;
};

}  // namespace shell::services
