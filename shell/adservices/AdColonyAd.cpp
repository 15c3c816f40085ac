/*
 * Offers the videos of one reward zone and turns the SDK's status codes into a success or a
 * failure for the rewarded-video manager. The status handler is set before configure is sent, so a
 * status raised during that call is heard.
 */
#include "shell/adservices/AdColonyAd.h"

#include "platform/core/Text.h"
#include "shell/DebugLog.h"

namespace shell::adservices {

AdColonyAd::AdColonyAd() : AdNetworkBase(adNetwork("adc")) { supportsRewardedVideo = true; }

void AdColonyAd::start() {
  appId_ = subSetting("appID").value_or("");
  rewardZone_ = subSetting("rewardZone").value_or("");
  if (wantSdk()) {
    // The reward comes as a status code "...V4VCReward|true|..."; other codes are notices.
    onOther([this](const std::string& code, const std::string&) {
      if (code.find("V4VCReward") == std::string::npos) {
        textDebug(networkName + ":" + code);
        return;
      }
      // "V4VCReward|true|5" has "true" as its second field and reports success; a code without a
      // "|" has no second field and reports failure.
      const auto fields = platform::split(code, "|");
      fields.size() > 1 && fields[1] == "true" ? reportSuccess() : reportFailure();
    });
    ask("configure", {"1.0", appId_, rewardZone_});
  } else {
    textDebug("AdColony is not supported on this device");
  }
  registerForRewardedVideo();
}

bool AdColonyAd::isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                          const std::string&) {
  return ask("isVideoAvailable", {rewardZone_}).asBool();
}

void AdColonyAd::showRewardedVideo() {
  // With no video to show, the manager still gets an outcome at once.
  if (!ask("isVideoAvailable", {rewardZone_}).asBool()) {
    reportFailure();
    return;
  }
  ask("showV4VC", {false, rewardZone_});
}

}  // namespace shell::adservices
