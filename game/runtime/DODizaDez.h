// The game's only door to the shell. In the maker modes each call goes to the shell; in the others it acts on the spot,
// so the same game runs hosted and alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/runtime/Global.h"
#include "game/runtime/RegistryView.h"

namespace game {

class Global;
class QVGameAPI;

class DODizaDez {
 public:
  /// What the shell asks of the game as a whole, pausing, resuming, quitting and muting, goes to `registry`'s.
  DODizaDez(Global& registry, Publisher publisher);
  ~DODizaDez();

  /// Declares the game ready to the shell, in the maker modes. `GameIsReady` follows once the shell has done the same.
  void InitLib(const std::string& packageName);
  [[nodiscard]] bool GameIsReady() const { return gameIsReady_; }
  [[nodiscard]] Publisher publisher() const { return publisher_; }
  /// Whether this is a maker mode, in which there is a shell to talk to.
  [[nodiscard]] bool hosted() const { return isMakerMode(publisher_); }
  /// The side of the protocol that the shell calls.
  [[nodiscard]] QVGameAPI& api() { return *api_; }
  /// What the shell is told for a state: the protocol's name once it is ready, the state's number before.
  [[nodiscard]] std::string stateName(GameState state) const;

  void Log(const std::string& line = {});
  void ReportGameState(GameState state);
  void RequestQuit();

  /// One request at a time: until the page is closed, further calls do nothing.
  void ShowMoreGames();
  void OpenAppPurchasePage(const std::string& packageName = {});

  void SubmitScore(const std::string& leaderboardID, int score, const std::string& note = {});
  void DisplayScoreboard(const std::string& leaderboardID);

  /// A banner.
  void ShowAd(double xPos, double yPos);
  void RemoveAd();
  [[nodiscard]] bool IsRewardedVideoAvailable();
  void RequestRewardedVideo();

  // Only in the mode with full adverts.
  void Show3rdPartyAd(const std::string& location = {});
  void ShowPocketChangeShop();
  void ShowMorePocketChangeGames();
  void ShowPocketChangeReward();

 private:
  [[nodiscard]] bool connected() const { return hosted() && gameIsReady_; }
  [[nodiscard]] bool showsAdverts() const { return publisher_ == Publisher::PUBLISHER_QUORGAMES_FULL_ADS; }
  void onApiReady();
  void onGamePausing();
  void onGameResumed();
  void onGameQuitting();
  void onMoreGamesDismissed();

  /// The registry whose mute the shell sets, and the view that its parts are read through.
  Global& registry_;
  RegistryView view_;
  Publisher publisher_;
  std::string packageName_;
  bool gameIsReady_ = false;
  bool moreGamesShowing_ = false;
  bool showingAd_ = false;
  std::unique_ptr<QVGameAPI> api_;
};

}  // namespace game
