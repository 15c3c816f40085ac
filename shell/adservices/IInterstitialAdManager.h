// The interstitial manager as the game host, the start-up and the adapters use it. The shell's own manager chooses a
// network by the server's weights; the connector's hands every request to the connector.
#pragma once

#include <memory>
#include <string>

namespace shell::adservices {

class AdNetworkBase;

class IInterstitialAdManager {
 public:
  virtual ~IInterstitialAdManager() = default;

  /// A forced request is shown even when the game services would veto it.
  virtual void showAd(const std::string& location, bool forced = false) = 0;
  virtual void receiveGameState(const std::string& state) = 0;
  virtual void gameEnd() = 0;
  virtual void includeAdProvider(std::shared_ptr<AdNetworkBase> provider) = 0;
  /// The network last asked could not show its advert: another is tried.
  virtual void showBackupAd() = 0;
};

}  // namespace shell::adservices
