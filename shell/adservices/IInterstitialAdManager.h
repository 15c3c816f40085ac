// The interstitial manager as the game host and the start-up use it.
#pragma once

#include <string>

namespace shell::adservices {

class IInterstitialAdManager {
 public:
  virtual ~IInterstitialAdManager() = default;

  virtual void showAd(const std::string& location) = 0;
  virtual void gameEnd() = 0;
  virtual void receiveGameState(const std::string& state) = 0;
};

}  // namespace shell::adservices
