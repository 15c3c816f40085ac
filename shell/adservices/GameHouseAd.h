// The GameHouse network: where its SDK is supported it is asked once to keep requesting interstitials, and a show
// answers at once whether it presented one. Where it is not supported the adapter exists but does not register.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class GameHouseAd : public AdNetworkBase {
 public:
  GameHouseAd() : AdNetworkBase(adNetwork("gho")) {}

  void showAd(const std::string& location) override;

 protected:
  void start() override;
};

}  // namespace shell::adservices
