// The interstitial manager when the connector is in force: every request goes to the connector as it is, which
// chooses and shows; its dismissal and failure reach the game as notices. Adapters that register here are ignored.
#pragma once

#include "shell/adservices/IInterstitialAdManager.h"
#include "shell/adservices/KestrumEvent.h"

namespace shell::adservices {

class Kestrum;

class InterstitialAdManagerKestrum : public IInterstitialAdManager {
 public:
  /// Builds the connector; throws when it can't be built.
  InterstitialAdManagerKestrum();

  void showAd(const std::string& location, bool forced = false) override;
  void receiveGameState(const std::string&) override {}
  void gameEnd() override {}
  void includeAdProvider(std::shared_ptr<AdNetworkBase>) override {}
  void showBackupAd() override {}

  void onInterstitialAdsAvailable(const KestrumEvent&) {}
  void onInterstitialAdDismissed(const KestrumEvent& event);
  void onInterstitialAdFailed(const KestrumEvent& event);

 private:
  Kestrum& kestrum_;
};

}  // namespace shell::adservices
