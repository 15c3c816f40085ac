/*
 * Asks the SDK for interstitials at start and turns its direct answer to a show into either a
 * finished request or a call for a backup.
 */
#include "shell/adservices/GameHouseAd.h"

#include "shell/DebugLog.h"

namespace shell::adservices {

void GameHouseAd::start() {
  if (!wantSdk()) {
    textDebug("GameHouse is not supported on this device");
    return;
  }
  ask("create", {setting()});
  ask("startRequestingInterstitials");
  noteEvents({"adReceived", "adFailed", "adOpened", "adClosed", "leftApplication"});
  registerForInterstitials();
}

void GameHouseAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  const std::string result = ask("presentInterstitial", {"interstitial"}).asText();
  // Any other answer, an empty one included, counts as a failure.
  if (result == "Presented") {
    textDebug(networkName + ": Presented");
    return;
  }
  textDebug(networkName + " could not present an interstitial: " + result);
  backup();
}

}  // namespace shell::adservices
