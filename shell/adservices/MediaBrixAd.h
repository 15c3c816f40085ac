// The MediaBrix network, which brings its own opt-in and tells the game the outcome itself. It keeps up to two zones
// loaded, the rewards zone and the rescue zone, as its mode says, and reloads a zone after each close; a rewards zone
// that can't be filled is tried again after two minutes.
#pragma once

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class MediaBrixAd : public AdNetworkBase {
 public:
  static constexpr platform::Seconds kRetry = std::chrono::seconds(120);
  static constexpr const char* kRescueZone = "Android_Rescue";
  static constexpr const char* kRewardsZone = "Android_Rewards";

  /// The name is set by `init`.
  MediaBrixAd();
  ~MediaBrixAd() override;

  /// Reads the settings and starts the SDK; start-up calls it right after construction.
  void init();

  bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                const std::string& bonusOffer, const std::string& bonusConfirmation) override;
  void showRewardedVideo() override;
  bool includesRewardUI() override { return true; }

  std::string appID;
  bool isReadyViews = false;
  bool rewardViews = false;
  bool isReadyRewards = false;
  bool rewardRewards = false;
  std::string achievementText = "Level Complete!";
  std::string rewardText = "Unlock Next Level For Free!";
  std::string rescueTitle = "Title";
  std::string rescueText = "Unlock to keep playing!";
  std::string supportMode = "rewards";
  std::string currentMode;
  int skipCount = 0;
  platform::Value mbVars;
  platform::Value mbRescueVars;

 protected:
  void start() override;

 private:
  void setVars();
  void loadRewards();
  void loadRescue();
  void onStarted();
  void onAdReady(const std::string& zone);
  void onAdRewardConfirmation(const std::string& zone);
  void onAdClosed(const std::string& zone);
  void onAdUnavailable(const std::string& zone);
  void startRetry();
  void log(const std::string& line) const;

  platform::Handle retryTimer_;
  /// A zone's video is on screen: its close is the one outcome the game hears of it.
  bool showingViews_ = false;
  bool showingRewards_ = false;
};

}  // namespace shell::adservices
