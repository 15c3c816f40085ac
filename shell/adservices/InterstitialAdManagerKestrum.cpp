/*
 * Turns an interstitial request into a single connector call without arguments, and the
 * connector's dismissed and failed events into the matching notices for the game.
 */
#include "shell/adservices/InterstitialAdManagerKestrum.h"

#include "shell/DebugLog.h"
#include "shell/Protocol.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/Kestrum.h"

namespace shell::adservices {
namespace {

// Logs before the reference member is bound. If getInstance throws here, the manager itself is
// never constructed.
Kestrum& connector() {
  textDebug("InterstitialAdManagerKestrum:: constructor");
  return Kestrum::getInstance();
}

}  // namespace

InterstitialAdManagerKestrum::InterstitialAdManagerKestrum() : kestrum_(connector()) {}

// The location and the forced flag are dropped, because the connector's row for this call takes no
// arguments.
void InterstitialAdManagerKestrum::showAd(const std::string&, bool) {
  textDebug("InterstitialAdManagerKestrum:: showAd");
  kestrum_.send("showInterstitialAd");
}

void InterstitialAdManagerKestrum::onInterstitialAdDismissed(const KestrumEvent&) {
  textDebug("InterstitialAdManagerKestrum:: onInterstitialAdDismissed");
  notifyGame(protocol::CMD_INTERSTITIAL_DISMISSED);
}

void InterstitialAdManagerKestrum::onInterstitialAdFailed(const KestrumEvent&) {
  textDebug("InterstitialAdManagerKestrum:: onInterstitialAdFailed");
  notifyGame(protocol::CMD_INTERSTITIAL_FAILED);
}

}  // namespace shell::adservices
