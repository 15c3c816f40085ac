// The AppLovin network, for interstitials and rewarded videos: a rewarded video is preloaded at start and after each
// one that paid, and a failed load hands an outstanding interstitial request to the backups.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class ApplovinAd : public AdNetworkBase {
 public:
  ApplovinAd();

  void showAd(const std::string& location) override;
  void showRewardedVideo() override;
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override;

  bool rewardVideoAvailable = false;
  bool adRequested = false;

 protected:
  void start() override;
};

}  // namespace shell::adservices
