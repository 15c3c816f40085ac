/*
 * Shows an interstitial in two steps: showAd asks whether one is available, and the SDK's answer
 * either shows it or leads to a backup. Until the session has started, showAd goes straight to the
 * backups.
 */
#include "shell/adservices/FuseBoxAd.h"

#include "platform/core/Text.h"
#include "shell/DebugLog.h"

namespace shell::adservices {

void FuseBoxAd::start() {
  needSdk();
  ask("startSession", {setting()});
  on("sessionStarted", [this](const std::string&) { isReady = true; });
  on("adNotAvailable", [this](const std::string&) { backupGuard(); });
  // The answer to the availability question: "available,errorCode".
  on("adAvailabilityResponse", [this](const std::string& level) {
    const auto fields = platform::split(level, ",");
    const bool available = !fields.empty() && fields[0] == "1";
    // "1,0" shows the advert. "1,3" does not, nor does a bare "1", whose missing error code counts
    // as -1.
    const int error = fields.size() > 1 ? platform::parseInt(fields[1]).value_or(-1) : -1;
    if (available && error == 0) {
      AdNetworkBase::showAd("fuseCallBack");
      ask("showAd");
      return;
    }
    backupGuard();
  });
  noteEvents({"configurationReceived", "adClosed", "adAvailabilityError", "adAvailable", "log"});
  // These empty handlers keep the two codes out of the debug log.
  on("moreGamesClosed", [](const std::string&) {});
  on("purchaseResponse", [](const std::string&) {});
  registerForInterstitials();
}

void FuseBoxAd::showAd(const std::string& location) {
  location_ = location;
  if (!isReady) {
    backup();
    return;
  }
  adRequested = true;
  ask("checkAdAvailable");
}

void FuseBoxAd::backupGuard() {
  if (!adRequested) {
    textDebug(networkName + ": no advert, and no request waiting for one");
    return;
  }
  // Cleared first, so a second failure event for the same request asks for no second backup.
  adRequested = false;
  backup();
}

}  // namespace shell::adservices
