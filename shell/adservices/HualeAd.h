// The HL network. Besides its interstitials it takes the back key for the whole run: a press goes to the SDK's quit
// step and to nobody else.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class HualeAd : public AdNetworkBase {
 public:
  /// The SDK's codes for its interstitial mode and its level-passed position.
  static constexpr int kInterstitialMode = 2;
  static constexpr int kLevelPassed = 102;

  HualeAd() : AdNetworkBase(adNetwork("hua")) {}

  void showAd(const std::string& location) override;

 protected:
  void start() override;
};

}  // namespace shell::adservices
