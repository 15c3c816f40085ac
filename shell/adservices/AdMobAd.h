// The AdMob network: an interstitial is loaded for its id and shown once it is loaded. A failure to receive one is
// tracked, with the SDK's reason, before the backups are asked. Where AdMob is not supported it still registers.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class AdMobAd : public AdNetworkBase {
 public:
  AdMobAd() : AdNetworkBase(adNetwork("adm")) {}

  void showAd(const std::string& location) override;

 protected:
  void start() override;

 private:
  std::string unitId_;
};

}  // namespace shell::adservices
