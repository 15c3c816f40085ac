/*
 * Runs two video zones, rewards and rescue, each through a cycle of load, ready, show, confirm,
 * close and load again. init reads the settings, attaches the SDK's events and starts it;
 * onStarted then loads the zones that supportMode names. The game first asks
 * isRewardedVideoAvailable, which also picks currentMode, and showRewardedVideo shows the zone of
 * that mode. The per-zone flags carry the state between the SDK's events and these calls.
 */
#include "shell/adservices/MediaBrixAd.h"

#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "shell/DebugLog.h"
#include "shell/Protocol.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {

MediaBrixAd::MediaBrixAd() : AdNetworkBase(adNetwork("mbr"), true) { supportsRewardedVideo = true; }

// Registration comes before the SDK is started; until onAdReady arrives, the availability check
// answers false.
void MediaBrixAd::start() {
  needSdk();
  registerForRewardedVideo();
  init();
}

MediaBrixAd::~MediaBrixAd() {
  // The adapter lives until the app ends, so this is the app's exit.
  log("exiting");
  ask("onDestroy");
}

void MediaBrixAd::log(const std::string& line) const { textDebug("MediaBrix : " + line); }

// The network's setting has two forms. Without an appID entry the whole setting is the id and the
// default texts and mode stay. With one, the texts and the mode are all replaced, and a missing
// entry becomes empty: with no mode, onStarted loads neither zone.
void MediaBrixAd::init() {
  networkName = network().network;
  const auto id = subSetting("appID");
  if (!id) {
    appID = setting();
  } else {
    appID = *id;
    achievementText = subSetting("achievementText").value_or("");
    rewardText = subSetting("rewardText").value_or("");
    supportMode = subSetting("mode").value_or("");
    // The rescue texts start as copies of the achievement and reward texts; only a help text that
    // is present and not empty replaces its copy.
    rescueTitle = achievementText;
    rescueText = rewardText;
    if (const auto title = subSetting("helpTitle"); title && !title->empty()) rescueTitle = *title;
    if (const auto text = subSetting("helpText"); text && !text->empty()) rescueText = *text;
  }
  setVars();
  // Listeners are attached before the initialize call below, so an onStarted raised during that
  // call isn't missed.
  on("onStarted", [this](const std::string&) { onStarted(); });
  on("onAdReady", [this](const std::string& zone) { onAdReady(zone); });
  on("onAdRewardConfirmation", [this](const std::string& zone) { onAdRewardConfirmation(zone); });
  on("onAdClosed", [this](const std::string& zone) { onAdClosed(zone); });
  on("onAdUnavailable", [this](const std::string& zone) { onAdUnavailable(zone); });
  platform::runtime().activated.connect(scope, [this] {
    log("activate");
    ask("onResume");
    // Deactivation cancels the retry, so it is started again here, with the full 120 seconds to
    // wait.
    if (!isReadyRewards) startRetry();
  });
  platform::runtime().deactivated.connect(scope, [this] {
    log("deactivate");
    ask("onPause");
    retryTimer_.cancel();
  });
  log("starting");
  ask("initialize", {configured("mediaBrixManifest"), appID});
}

// Builds both zones' texts from the members, so it must run again after any of them changes. The
// texts go out with a load, not with a show; a change reaches the player only with the next load.
void MediaBrixAd::setVars() {
  const auto vars = [](const std::string& title, const std::string& achievement, const std::string& reward,
                       const std::string& rescue) {
    return platform::Value::Map{{"title", title},
                                {"optinbuttonText", "Watch Now!"},
                                {"enticeText", "Just watch this short video for "},
                                {"rescueTitle", rescue},
                                {"loadingText", "Loading"},
                                {"achievementText", achievement},
                                {"rewardText", reward},
                                {"useMBbutton", "true"}};
  };
  mbVars = vars(achievementText, achievementText, rewardText, rescueTitle);
  // The rescue zone uses rescueText for both the achievement and the reward line.
  mbRescueVars = vars(rescueTitle, rescueText, rescueText, rescueTitle);
}

void MediaBrixAd::loadRewards() {
  trackEvent("loadingRewardAd-" + networkName);
  ask("load", {kRewardsZone, platform::toJson(mbVars)});
}

void MediaBrixAd::loadRescue() {
  trackEvent("loadingViewsRescueVideo-" + networkName);
  ask("load", {kRescueZone, platform::toJson(mbRescueVars)});
}

void MediaBrixAd::onStarted() {
  log("started");
  trackEvent("loadingRewardAd-" + networkName);
  // The mode "both" passes this test and the next, so it loads the two zones.
  if (supportMode == "rewards" || supportMode == "both") loadRewards();
  if (supportMode == "rescue" || supportMode == "both") loadRescue();
}

void MediaBrixAd::onAdReady(const std::string& zone) {
  log("ready " + zone);
  if (zone == kRescueZone) {
    isReadyViews = true;
    trackEvent("viewAdReady-" + networkName);
  } else if (zone == kRewardsZone) {
    isReadyRewards = true;
    trackEvent("rewardVideoReady-" + networkName);
  }
}

// Only remembers the confirmation; the game is told at the close, where the flag decides between
// complete and fail.
void MediaBrixAd::onAdRewardConfirmation(const std::string& zone) {
  log("reward confirmed " + zone);
  if (zone == kRescueZone) rewardViews = true;
  if (zone == kRewardsZone) rewardRewards = true;
}

void MediaBrixAd::onAdClosed(const std::string& zone) {
  log("closed " + zone);
  bool& showing = zone == kRescueZone ? showingViews_ : showingRewards_;
  // Reads and clears the flag in one step, so a second close for the same show neither tells the
  // game again nor loads again.
  if (!std::exchange(showing, false)) {
    log("no video of " + zone + " was showing");
    return;
  }
  if (zone == kRescueZone) {
    // Clearing the confirmation here keeps it from counting for the next video.
    if (std::exchange(rewardViews, false)) {
      notifyGame(protocol::CMD_REWARD_VIDEO_COMPLETE);
      // A watched rescue video lowers the chance that later offers are skipped; the test keeps the
      // count from going below zero.
      if (skipCount > 0) --skipCount;
      trackEvent("rescueViewSuccess-" + networkName);
      loadRescue();
    } else {
      trackEvent("rescueViewdDeclined-" + networkName);
      loadRescue();
      notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
    }
  } else if (zone == kRewardsZone) {
    if (std::exchange(rewardRewards, false)) {
      notifyGame(protocol::CMD_REWARD_VIDEO_COMPLETE);
      trackEvent("rewardSuccess-" + networkName);
      loadRewards();
    } else {
      trackEvent("rewardDeclined-" + networkName);
      loadRewards();
      notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
    }
  }
}

void MediaBrixAd::onAdUnavailable(const std::string& zone) {
  log("unavailable " + zone);
  // Only the rewards zone is retried by timer; for the rescue zone the event is just tracked.
  if (zone == kRewardsZone) startRetry();
  trackEvent(zone + "-Unavailable-" + networkName);
}

void MediaBrixAd::startRetry() {
  // Repeated events while a retry is waiting don't add a second one or move the first.
  if (retryTimer_.active()) return;
  retryTimer_ = platform::clock().after(scope, kRetry, [this] {
    trackEvent("mediaBrixRecheckFromTimer");
    // Checked again when the timer fires, as an ad may have become ready during the wait.
    if (!isReadyRewards) loadRewards();
  });
}

// More than a query: it sets currentMode and the texts, so it must run before showRewardedVideo.
// With supportMode "both", the type "replace" gives "both", which then becomes "rewards", so the
// answer is isReadyRewards.
bool MediaBrixAd::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                           const std::string& bonusOffer, const std::string&) {
  if (videoType == "help") {
    currentMode = "rescue";
  } else if (videoType == "replace") {
    currentMode = supportMode;
  } else if (videoType == "achievement") {
    currentMode = "rewards";
  } else {
    currentMode = videoType;
  }
  if (currentMode == "both") currentMode = "rewards";
  // The word "replace" keeps the present text; any other value overwrites it and stays for later
  // calls too.
  if (videoTitle != "replace") achievementText = videoTitle;
  if (bonusOffer != "replace") rewardText = bonusOffer;
  setVars();
  if (skipCount > 0) {
    // The higher skipCount is, the more often the offer is withheld. At 3, the draw lies between 0
    // and 4, and a result below 3, about three in four, answers false even if a video is ready.
    if (platform::random().real(0, skipCount + 1) < skipCount) {
      trackEvent("rewardAvailableButSkippedFromPrevoiusDeclines-" + networkName);
      return false;
    }
    trackEvent("givingUserAnotherChance-" + networkName);
  }
  if (currentMode == "rewards") return isReadyRewards;
  if (currentMode == "rescue") return isReadyViews;
  trackEvent("rewardStats-" + std::string(network().network) + "-fail-unsupported-type: " + currentMode);
  return false;
}

// Acts on the currentMode left by the last availability check; with any mode other than these two
// it does nothing.
void MediaBrixAd::showRewardedVideo() {
  if (currentMode == "rewards") {
    if (!isReadyRewards) {
      log("no rewards video is ready");
      return;
    }
    trackEvent("showingRewardVideo-" + networkName);
    // Readiness is cleared so that the same load can't be shown twice, and the reward so that an
    // old confirmation can't count for this video.
    isReadyRewards = rewardRewards = false;
    // Set before the show call, because onAdClosed ignores a close whose zone isn't marked as
    // showing.
    showingRewards_ = true;
    ask("show", {kRewardsZone});
  } else if (currentMode == "rescue") {
    if (!isReadyViews) {
      log("no rescue video is ready");
      return;
    }
    trackEvent("showingViewsRescueVideo-" + networkName);
    isReadyViews = rewardViews = false;
    showingViews_ = true;
    ask("show", {kRescueZone});
  }
}

}  // namespace shell::adservices
