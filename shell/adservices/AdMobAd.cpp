/*
 * Requests interstitials and answers a failed one by calling for a backup.
 */
#include "shell/adservices/AdMobAd.h"

#include "shell/DebugLog.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {

void AdMobAd::start() {
  unitId_ = setting();
  if (wantSdk()) {
    ask("init", {unitId_});
  } else {
    textDebug("AdMob is not supported on this device");
  }
  on("failedToReceiveAd", [this](const std::string& reason) {
    // For the reason "timeout" the two events are "adFailed-admob" and "adFailed-admob-timeout",
    // so failures can be counted in total or by reason.
    trackEvent("adFailed-" + networkName);
    trackEvent("adFailed-" + networkName + "-" + reason);
    backup();
  });
  noteEvents({"receivedAd", "presentScreen", "dismissScreen", "leaveApplication"});
  registerForInterstitials();
}

void AdMobAd::showAd(const std::string&) { ask("loadInterstitial", {unitId_, true}); }

}  // namespace shell::adservices
