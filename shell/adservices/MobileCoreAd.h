// The MobileCore network: its offer wall is the interstitial, and a sticky advert of its own shows at the game's end
// and hides at the next state.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class MobileCoreAd : public AdNetworkBase {
 public:
  MobileCoreAd() : AdNetworkBase(adNetwork("mco")) {}

  void showAd(const std::string& location) override;
  void receiveGameState(const std::string& gameState) override;

 protected:
  void start() override;
};

}  // namespace shell::adservices
