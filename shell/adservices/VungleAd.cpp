/*
 * Connects interstitials and rewarded videos to one SDK, which answers availability for both
 * through the same request. The flag showingRewardedVideo tells them apart when adViewed arrives:
 * only a rewarded viewing is reported as success or failure.
 */
#include "shell/adservices/VungleAd.h"

#include "platform/core/Text.h"
#include "shell/DebugLog.h"

namespace shell::adservices {

VungleAd::VungleAd() : AdNetworkBase(adNetwork("vun")) { supportsRewardedVideo = true; }

void VungleAd::start() {
  if (wantSdk()) {
    ask("init", {platform::Value::List{setting()}});
    ask("allowBackKeyInIncentivizedAds", {true});
  } else {
    textDebug("Vungle is not supported on this device");
  }
  noteEvents({"adStarted", "adFinished"});
  // "watched|length", in seconds.
  on("adViewed", [this](const std::string& level) {
    // Taking the flag down here means a second adViewed for the same video reports nothing.
    if (!std::exchange(showingRewardedVideo, false)) return;
    const auto fields = platform::split(level, "|");
    const double watched = fields.empty() ? 0 : platform::parseNumber(fields[0]).value_or(0);
    const double length = fields.size() > 1 ? platform::parseNumber(fields[1]).value_or(0) : 0;
    // "28|30" gives about 0.93 and succeeds; "27|30" gives 0.9, which is not above the limit, and
    // fails. Without a usable length, any time watched counts as the whole video.
    const double share = length > 0 ? watched / length : (watched > 0 ? 1 : 0);
    share > kWatchedEnough ? reportSuccess() : reportFailure();
  });
  registerForInterstitials();
  registerForRewardedVideo();
}

bool VungleAd::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                        const std::string&) {
  return ask("isAdAvailable").asBool();
}

void VungleAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  showingRewardedVideo = false;
  if (!ask("isAdAvailable").asBool()) {
    backup();
    return;
  }
  ask("displayAd");
}

void VungleAd::showRewardedVideo() {
  // Raised before the SDK is asked, so the viewing's event finds it set; lowered again when there
  // is no ad.
  showingRewardedVideo = true;
  if (ask("isAdAvailable").asBool()) {
    ask("displayIncentivizedAd", {"", true});
    return;
  }
  showingRewardedVideo = false;
  reportFailure();
}

}  // namespace shell::adservices
