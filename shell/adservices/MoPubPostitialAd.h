// Brings the postitial SDK to life: it takes its single instance, which follows the app's activation by itself from
// then on. It is no adapter, and neither manager sees it.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class MoPubPostitialAd : public AdNetworkBase {
 public:
  MoPubPostitialAd() : AdNetworkBase(adNetwork("pmp")) {}

 protected:
  void start() override;
};

}  // namespace shell::adservices
