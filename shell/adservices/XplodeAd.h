// The Xplode network, which also has a more-games page: its interstitial and its page are two promotions of its SDK.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class XplodeAd : public AdNetworkBase {
 public:
  XplodeAd() : AdNetworkBase(adNetwork("xpl")) {}

  void showAd(const std::string& location) override;
  bool isSupportsMoreGames() override;
  void showMoreGames() override;

 protected:
  void start() override;
};

}  // namespace shell::adservices
