/*
 * Drives the network's SDK through named requests and events. start only asks for the advertising
 * identifier; its answer builds the user id, initialises rewarded video and attaches the event
 * handlers. Those handlers keep rewardReady, which showRewardedVideo checks before asking for a
 * video.
 */
#include "shell/adservices/SupersonicAd.h"

#include "platform/core/Text.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/AdvertisingId.h"

namespace shell::adservices {

SupersonicAd::SupersonicAd() : AdNetworkBase(adNetwork("ssa")) { supportsRewardedVideo = true; }

void SupersonicAd::start() {
  needSdk();
  ask("initialize");
  askAdvertisingId(scope, [this](const std::string& id) { onAdvertisingId(id); });
}

void SupersonicAd::onAdvertisingId(const std::string& id) {
  // A later answer stops here, so the SDK is initialised and the network registered once per
  // object.
  if (std::exchange(initialized, true)) return;
  userId = userIdFrom(id);
  ask("initRewardedVideo", {subSetting("applicationKey").value_or(""), userId});
  on("rewardedVideoInitialized", [this](const std::string& units) {
    // A count of "3" makes videos ready; "0" or a text that is no number leaves them unready.
    rewardReady = platform::parseInt(units).value_or(0) > 0;
    trackEvent((rewardReady ? "onOffersAvailable-" : "onNoOffersAvailable-") + networkName);
  });
  on("rewardedVideoInitFailed", [this](const std::string& message) {
    trackEvent("onError-" + networkName);
    trackEvent("errorDetails-" + message);
    rewardReady = false;
  });
  on("noMoreOffers", [this](const std::string&) {
    trackEvent("onNoOffersAvailable-" + networkName);
    rewardReady = false;
  });
  on("adCredited", [this](const std::string&) {
    trackEvent("rewardComplete-" + networkName);
    reportSuccess();
    bCompleted = true;
  });
  on("videoClosed", [this](const std::string&) {
    // Reading the credit also clears it, so the next video starts uncredited.
    if (std::exchange(bCompleted, false)) return;
    trackEvent("rewardFail-" + networkName);
    reportFailure();
  });
  registerForRewardedVideo();
}

void SupersonicAd::showRewardedVideo() {
  if (!rewardReady) {
    trackEvent("showAttemptFail-" + networkName);
    reportFailure();
    return;
  }
  trackEvent("showingRewardVideo-" + networkName);
  ask("showRewardedVideo");
}

}  // namespace shell::adservices
