// Where the shell's ad, device, engagement and promotion services plug into its start-up, its controllers and its
// game host. Each entry stays empty until the service that fills it is part of the app; the shell skips an empty
// entry, so that without them it starts, hosts the game and opens no connection.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Value.h"
#include "shell/adservices/IInterstitialAdManager.h"
#include "shell/adservices/IRewardAdManager.h"
#include "shell/services/gameservices/IGameServicesAPI.h"

namespace shell {

struct ServiceHooks {
  /// The device's own log, beside the trace: a tag and a line.
  std::function<void(const std::string& tag, const std::string& line)> platformLog;

  // The start-up, in its order.
  std::function<void()> createTracking;
  std::function<void()> createRetention;
  std::function<void()> createSharing;
  /// The device identifier and the app's package name.
  std::function<std::string()> deviceId;
  std::function<std::string()> packageName;
  /// Asks for the device record; `synced` or `offline` follows, at most once each.
  std::function<void(const std::string& ctx, std::function<void()> synced, std::function<void()> offline)>
      startDeviceRecord;
  /// Reading and writing the device record; a missing value is null.
  std::function<platform::Value(const std::string& name)> readDeviceRecord;
  std::function<void(const std::string& name, platform::Value value)> writeDeviceRecord;
  /// Writes the record to the debug log.
  std::function<void()> dumpDeviceRecord;
  std::function<void()> flushDeviceRecord;
  /// Makes the two ad managers, the connector's when `connector`. May throw.
  std::function<std::pair<std::shared_ptr<adservices::IInterstitialAdManager>,
                          std::shared_ptr<adservices::IRewardAdManager>>(bool connector)>
      createAdManagers;
  /// The ad-network adapters by the key of their setting. Each may throw.
  std::map<std::string, std::function<void()>> createAdapter;
  /// Each gives false when the device has no such service.
  std::function<bool(int events)> createRatingPrompt;
  std::function<void()> countRatingEvent;
  /// Whether the rating prompt's conditions are met: an advert gives way to the prompt when one count meets them.
  std::function<bool()> ratingConditionsMet;
  /// Puts up the newsletter sign-up when it is due, and says whether it did.
  std::function<bool()> showEmailSignUpAd;
  std::function<bool()> startLocalNotifications;
  /// `extra` may hold an "action" and the "data" the notification brings back. Throws when it can't be scheduled.
  std::function<void(int id, double seconds, const std::string& title, const std::string& message,
                     const platform::Value& extra)>
      scheduleLocalNotification;
  /// The same for the game's own call by name, which the mediation connector takes over when it is in force; the
  /// start-up's test notification keeps to the device's.
  std::function<void(int id, double seconds, const std::string& title, const std::string& message,
                     const platform::Value& extra)>
      scheduleGameNotification;
  std::function<void(const std::string& platformName)> runReferral;
  std::function<std::string()> referralDeviceId;
  std::function<void(const std::string& appId, const std::string& deviceId, const std::string& platformName,
                     bool combo)>
      startGameData;
  std::function<void(int stat, const std::string& data)> logStat;
  std::function<void(const std::string& overlay)> registerOverlay;
  std::function<void()> createQuickLaunch;
  /// Opens the lock-screen quick launch's own settings; does nothing while quick launch is off.
  std::function<void()> showQuickLaunchSettings;
  /// May throw.
  std::function<void()> startDolbyAudio;
  std::function<std::shared_ptr<services::IGameServicesAPI>()> createGameServices;
  /// Stops the reward portal's award timer while the game is paused, and lets it go on after.
  std::function<void(bool on)> toggleRewardTimer;
  std::function<void()> createPushNotifications;
  std::function<void(const std::string& channel, const std::string& ctx)> checkPollService;

  // The controllers and the game host.
  std::function<void(const std::string& event)> trackEvent;
  std::function<void()> endTrackingSession;
  std::function<void(const std::string& location)> checkOverlays;
  std::function<void()> overlaysActivated;
  std::function<void(const std::string& state)> retentionGameState;
  std::function<void(const std::string& state)> quickLaunchGameState;
  std::function<void(const std::string& state)> connectorGameState;
  std::function<void(const std::string& gameId)> comboGameLoaded;
  std::function<void()> unloadComboGame;
  /// Opens the more-games page over the stage, closed by `close`; `removeMoreGamesPage` takes it off again.
  std::function<void(const std::string& baseUrl, std::function<void()> close)> showMoreGamesPage;
  std::function<void()> removeMoreGamesPage;
  /// The vendor page of the Huale network, offered when its setting is there; throws when it can't be shown.
  std::function<void()> showVendorMoreGames;
  /// The in-game advert slot at a stage position, and its removal and rotation.
  std::function<void(int x, int y)> showInGameAd;
  std::function<void()> removeInGameAd;
  std::function<void()> showNextInGameAd;
  std::function<std::vector<std::string>()> installedPackages;
  std::function<std::string(const std::string& file)> filePath;
  /// Brings the daily content up to date, then calls `done` once; for a game picker.
  std::function<void(const std::string& gameName, std::function<void()> done)> updateDailyContent;
  /// A call by name that the game host hands on as it is: coins, game data, sharing and the connector's calls.
  std::map<std::string, platform::Value::Function> calls;
  /// Opens a link the way the store wants.
  std::function<void(const std::string& url)> openStoreLink;
};

/// The run's set, which is the shell context's.
[[nodiscard]] ServiceHooks& hooks();

}  // namespace shell
