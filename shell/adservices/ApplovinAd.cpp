/*
 * Serves interstitials and rewarded videos, with a flag for each: one says that a rewarded video
 * has loaded, the other that an interstitial is still awaited. The SDK's events and the show
 * methods move both flags. Without the SDK, start throws before it registers anything.
 */
#include "shell/adservices/ApplovinAd.h"

#include "platform/core/Text.h"
#include "shell/DebugLog.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {
namespace {

constexpr std::string_view kNoFill = "204";

}  // namespace

ApplovinAd::ApplovinAd() : AdNetworkBase(adNetwork("lov")) { supportsRewardedVideo = true; }

void ApplovinAd::start() {
  needSdk();
  ask("setSdkKey", {configured("appLovinSdkKey")});
  ask("setVerboseLogging", {true});
  ask("initialize");
  ask("preloadRewardedVideo");
  // "kind" ("rewarded" or "interstitial") on a load; "kind|error code" on a failed one.
  on("adLoaded", [this](const std::string& kind) {
    if (kind == "rewarded") rewardVideoAvailable = true;
    // The interstitial asked for is there: a later failed load is no longer this request's.
    if (kind == "interstitial") adRequested = false;
  });
  on("adLoadFailed", [this](const std::string& level) {
    // "interstitial|204" is logged as no fill; another code, or a level without a "|", is logged
    // whole as a failed load.
    const auto fields = platform::split(level, "|");
    const bool noFill = fields.size() > 1 && fields[1] == kNoFill;
    textDebug(networkName + ": " + (noFill ? "no fill" : "load failed with code " + level));
    // Reading the flag also clears it, so one request calls for at most one backup, and a failure
    // with no request outstanding calls for none.
    if (std::exchange(adRequested, false)) backup();
  });
  on("reward", [this](const std::string& description) {
    if (description == "ACCEPTED") {
      reportSuccess();
      ask("preloadRewardedVideo");
      return;
    }
    reportFailure();
  });
  registerForInterstitials();
  registerForRewardedVideo();
}

bool ApplovinAd::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {
  trackEvent("isRewardVideoAvailable-" + networkName);
  return rewardVideoAvailable;
}

void ApplovinAd::showRewardedVideo() {
  // The loaded video is being used up; the next rewarded "adLoaded" sets the flag again.
  rewardVideoAvailable = false;
  ask("showRewardedVideo");
}

void ApplovinAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  // Set before the call, so that an event raised during it finds the request outstanding.
  adRequested = true;
  ask("showInterstitial");
}

}  // namespace shell::adservices
