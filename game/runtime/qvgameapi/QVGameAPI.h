// The game's side of the protocol between the game and the shell that hosts it. The shell writes a few fields, calls
// three entry points, takes the game's commands through a callback it hands over, and answers calls by name on the host
// object it plants. Either side may declare itself ready first; the second completes the handshake.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace platform {
class ModuleClass;
}

namespace game {

/// A use of the protocol out of turn. Its text is what the shell and the game are told.
class ProtocolError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The shell's switches for the game's buttons.
struct ConfigAPI {
  bool showQuitButtons = false;
  bool showMoreGamesButtons = false;
  bool showLeaderboardButtons = false;
};

/// A listener added through the protocol, which the shell's disposal removes.
struct ListenerContainer {
  std::string type;
  std::string listener;
  bool useCapture = false;
  bool operator==(const ListenerContainer&) const = default;
};

class QVGameAPI {
 public:
  static constexpr std::string_view kClassName = "com.quorvel.qvgameapi.QVGameAPI";
  static constexpr std::string_view VERSION = "0.2";
  static constexpr std::string_view GAMESTATE_MAIN_MENU = "main_menu";
  static constexpr std::string_view GAMESTATE_LEVEL_SELECT = "level_select";
  static constexpr std::string_view GAMESTATE_PLAYING = "playing";
  static constexpr std::string_view GAMESTATE_LEVEL_END = "level_end";
  static constexpr std::string_view GAMESTATE_GAME_END = "game_end";
  static constexpr std::string_view STAT_TYPE_MIN = "min";
  static constexpr std::string_view STAT_TYPE_MAX = "max";
  static constexpr std::string_view STAT_TYPE_REPLACE = "replace";

  using Listener = std::function<void()>;
  using Callback = platform::Value;  ///< A function of the game that the shell calls back later, or null.

  // What the game calls. Every one but `create` throws a ProtocolError before `create` and after `__dispose`; the
  // commands also before the shell is ready.

  void create(std::string gameId);
  [[nodiscard]] bool exists() const { return instance_.has_value(); }
  void gameReady();
  /// A listener is known by its name: the same one added twice is registered once, but recorded twice.
  void addEventListener(const std::string& type, std::string listener, Listener function, bool useCapture = false,
                        int priority = 0);
  void removeEventListener(std::string_view type, std::string_view listener, bool useCapture = false);
  /// From the dispatcher only, leaving the records.
  void removeSuperListener(std::string_view type, std::string_view listener, bool useCapture = false);
  [[nodiscard]] bool hasEventListener(std::string_view type) const;
  [[nodiscard]] const std::vector<ListenerContainer>& activeListeners() const { return instance().activeListeners; }
  [[nodiscard]] bool isContainerReady() const;

  void log(const std::string& message);
  void showMoreGames();
  void openAppPurchasePage(const std::string& packageName);
  void requestQuit();
  void requestPause();
  void requestResume();
  void changeProfile();
  void setFrameRate(double frameRate);
  void setStageQuality(const std::string& stageQuality);
  /// `type` is one of the three stat types.
  void submitStat(const std::string& name, int value, bool displayLeaderboard = true, std::string_view type = "max");
  void showLeaderboard(const std::string& name);
  void showAd(double xPos, double yPos);
  void removeAd();
  void showNextAd();
  void customCommand(const std::string& command);

  // Calls by name on the host. A function that the host lacks gives no result.
  void reportGameState(std::string_view currentGameState);
  void show3rdPartyAd(const std::string& location = {}, const std::string& extraData = {});
  [[nodiscard]] bool isRewardedVideoAvailable();
  void requestRewardedVideo();
  void submitScore(const std::string& scoreboardId, double score, const std::string& extra);
  void displayScoreboard(const std::string& scoreboardId);
  void hideScoreboard();
  void grantAchievement(const std::string& achievementId);
  void showAchievements();
  [[nodiscard]] bool hasAchievement(const std::string& achievementId);
  [[nodiscard]] bool isPackageInstalled(const std::string& packageId);
  [[nodiscard]] bool usingGameServices();
  [[nodiscard]] std::optional<std::string> getGameServicesName();
  [[nodiscard]] std::optional<std::string> getFilePath(const std::string& filename);
  [[nodiscard]] std::optional<std::string> getConfigVariable(const std::string& varName);
  void initChartBoost(const std::string& appId, const std::string& appSignature);
  void chartBoostShowInterstitial(const std::string& location = {});
  void chartBoostShowMoreApps();
  void initPocketChange(const std::string& id);
  void showRewardScreen();
  void showShopScreen();
  void showMorePocketChangeGames();
  void showRewardsOverlay(const std::string& location, const std::string& extraData);
  void hideRewardsOverlay();

  // The facades, which call by name the same way.
  void coinsInit(const std::string& appId, int gameId);
  [[nodiscard]] bool coinsLoggedIn();
  [[nodiscard]] std::optional<std::string> coinsUsername();
  void coinsGrantCurrency(const std::string& currency, int amount, const std::string& reason,
                          const std::string& trigger, Callback onSuccess = {}, Callback onFailed = {});
  void coinsSpendCurrency(const std::string& currency, int amount, const std::string& reason,
                          const std::string& trigger, Callback onSuccess = {}, Callback onFailed = {});
  void insightsInit(const std::string& applicationKey, const std::string& privateKey);
  void insightsLoadAB(const std::string& projectName);
  void insightsRecordEvent(const std::string& event);
  [[nodiscard]] bool insightsIsABLoaded(const std::string& projectName);
  [[nodiscard]] std::optional<std::string> insightsGetABVariable(const std::string& projectName,
                                                                 const std::string& variable,
                                                                 const std::string& defaultValue = {});
  void gamedataSubscribe(const std::string& email, const std::string& name = {}, Callback onSuccess = {},
                         Callback onFailed = {});
  void gamedataLogStat(int stat, const std::string& data = {}, Callback onSuccess = {}, Callback onFailed = {});

  // What the shell calls.

  /// `callback(command, gameId, arguments)` takes the game's commands. It may come before `create`.
  void __containerReady(platform::Value callback);
  /// Turned into an event, once the game is ready. `params` is only counted.
  void __onContainerMessage(const std::string& type, const platform::Value::List& params);
  /// Removes every listener added through the protocol, and the instance with them.
  void __dispose();

  // What the shell writes.
  std::string platform = "willBeSetAfterAPIReadyEvent";
  std::string playerName = "NotSet";
  platform::Value wrapperAPI;  ///< The host: a map of its functions by name.
  bool gameHandlesBackButton = false;
  ConfigAPI config;

  /// Lets a host reach this side as the class `kClassName`, with its fields and entry points.
  void exposeTo(platform::ModuleClass& moduleClass);

 private:
  struct Registered {
    std::string listener;
    bool useCapture;
    int priority;
    Listener function;
  };
  struct Instance {
    std::string gameId;
    std::map<std::string, std::vector<Registered>, std::less<>> listeners;
    std::vector<ListenerContainer> activeListeners;
  };

  [[nodiscard]] Instance& instance();
  [[nodiscard]] const Instance& instance() const;
  void dispatch(std::string_view type);
  void completeHandshake();
  void command(std::string_view name, platform::Value::List args = {});
  void containerDispatch(std::string_view event, const std::string& gameId, platform::Value::List args);
  [[nodiscard]] platform::Value apiCall(std::string_view function, const platform::Value::List& args = {});
  [[nodiscard]] bool booleanCall(std::string_view function, const platform::Value::List& args = {});
  [[nodiscard]] std::optional<std::string> textCall(std::string_view function, const platform::Value::List& args = {});

  bool gameReady_ = false;
  bool containerReady_ = false;
  platform::Value containerCallback_;
  std::optional<Instance> instance_;
};

}  // namespace game
