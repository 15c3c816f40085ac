// The game host: it loads a game module after an optional splash, places it on the stage, wires the game's API with
// the handshake and shuts it down again; and it carries the protocol between shell and game: container notices to
// the game, the game's commands, and the functions the game calls by name.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"
#include "platform/display/Stage.h"
#include "shell/ApiProxy.h"
#include "shell/AppContext.h"
#include "shell/DebugLog.h"
#include "shell/HostCalls.h"
#include "shell/LocalLoader.h"
#include "shell/Signaller.h"
#include "shell/services/gameservices/IGameServicesAPI.h"

namespace platform {
class Movie;
class Quad;
class TextField;
class Viewport;
}  // namespace platform

namespace shell {

class AppController;

class GameWrapper {
 public:
  static constexpr platform::Seconds SPLASH_DURATION = std::chrono::milliseconds(3000);
  /// The game module, beside the app.
  static constexpr std::string_view GAME_URL = "game.so";
  static constexpr std::string_view SPLASH_URL = "data/qvSplashAnim.dat";
  /// The full name of the game's class that the host talks to.
  static constexpr std::string_view API_CLASS = "com.quorvel.qvgameapi.QVGameAPI";

  /// `controller` may be null when the host is used alone.
  GameWrapper(platform::Stage& stage, platform::Rect screenRect, std::shared_ptr<AppContext> context,
              AppController* controller);
  GameWrapper(const GameWrapper&) = delete;
  GameWrapper& operator=(const GameWrapper&) = delete;
  ~GameWrapper();

  void loadGame(const std::string& url);
  /// Safe with no game. The module goes at the end of the frame, as the game may be asking from inside its own call.
  void shutdownGame();
  /// Throws an Error "apiProxy is null" when no game is wired.
  void sendPlatformToGame(std::shared_ptr<AppContext> newContext);
  /// Dropped while no game is wired.
  void notifyGame(const std::string& name);
  void onDSOReady();
  void onDSOFailed();

  void addFakePackageId(const std::string& id) { fallbackPackages_.push_back(id); }
  void onOpenAppPurchasePage(const std::string& packageName);

  /// A function of the host by its name, as the game calls it (see `HostCalls`).
  platform::Value callByName(const std::string& name, const platform::Value::List& arguments) {
    return calls_.call(name, arguments);
  }
  void reportGameState(const std::string& state);
  void showAdvertisement(const std::string& location, const std::string& extraData = {});
  void grantAchievement(std::string achievementId);
  [[nodiscard]] bool isPackageInstalled(const std::string& id);
  /// The partner's games, through the app controller when there is one.
  void showPartnerGames();
  /// In the desktop context: the call only shows `message` as a test message. Returns whether it did.
  bool desktopTest(const std::string& message);

  [[nodiscard]] const std::shared_ptr<AppContext>& context() const { return context_; }
  /// The display of the game's own inside the hosted module, which a game may make only once it is wired.
  [[nodiscard]] platform::Viewport* gameDisplay();
  [[nodiscard]] bool wired() const { return apiProxy.has_value(); }
  /// What the window shows when the game could not be started; null otherwise.
  [[nodiscard]] platform::TextField* failureMessage() { return failure_.get(); }

  platform::Stage& stage;
  std::string gameURL;
  std::shared_ptr<LocalLoader> gameLoader;
  std::optional<ApiProxy> apiProxy;
  bool showingSplash = false;
  bool splashComplete = false;
  bool dsoReady = false;
  bool checkForPackages = true;
  std::shared_ptr<services::IGameServicesAPI> gameServicesAPI;
  Signaller signaller;
  LevelLog log = traceLog;

 private:
  void showSplash();
  void removeSplash();
  void onSplashComplete();
  void loadModule();
  void place(LocalLoader& loader);
  void wire();
  void failToLoad(const std::string& problem);
  void onGameApiEvent(const std::string& command, const std::string& gameId, const platform::Value::List& args);
  void showInGameAd(double x, double y);
  void removeInGameAd();

  std::shared_ptr<AppContext> context_;
  AppController* controller_;
  std::shared_ptr<platform::Quad> splashBackground_;
  std::shared_ptr<platform::Movie> splash_;
  platform::Handle splashTimer_;
  std::shared_ptr<platform::TextField> failure_;
  std::vector<std::string> installedPackages_;
  std::vector<std::string> fallbackPackages_{"empty"};
  bool hasInGameAd_ = false;
  platform::Seconds lastSyncedInterstitial_ = std::chrono::milliseconds(-50000);
  int uncaughtErrors_ = 0;
  /// What lives as long as the current game: its callbacks into the host and the listeners on it.
  platform::Scope gameScope_;
  HostCalls calls_{*this};
  platform::Scope scope_;
};

}  // namespace shell
