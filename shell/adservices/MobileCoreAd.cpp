/*
 * Drives the MobileCore SDK through named calls: start-up installs a status handler before it
 * sends init, and a status whose level is the show error calls backup() for another try at an
 * advert.
 */
#include "shell/adservices/MobileCoreAd.h"

#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {
namespace {

constexpr std::string_view kShowError = "OFFERWALL_SHOW_ERROR";

}  // namespace

void MobileCoreAd::start() {
  needSdk();
  onOther([](const std::string& code, const std::string& level) {
    textDebug("MobileCore status:" + code);
    textDebug("MobileCore level:" + level);
    if (level == kShowError) backup();
  });
  ask("init", {configured("mobileCoreDeveloperHash"), "DEBUG", "ALL_UNITS"});
  registerForInterstitials();
}

void MobileCoreAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  ask("showOfferWall");
}

void MobileCoreAd::receiveGameState(const std::string& gameState) {
  if (settings().is(network().key, "both") || settings().is(network().key, "stickeez")) {
    textDebug("Stickeez is enabled, checking game state");
  }
  if (gameState == "game_end") {
    ask("showStickee");
  } else if (ask("isStickeeShowing").asBool()) {
    ask("hideStickee");
  }
}

}  // namespace shell::adservices
