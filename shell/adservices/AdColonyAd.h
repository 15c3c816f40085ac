// The AdColony network: a video of its reward zone pays when the SDK's reward status says "true".
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class AdColonyAd : public AdNetworkBase {
 public:
  AdColonyAd();

  void showRewardedVideo() override;
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override;

 protected:
  void start() override;

 private:
  std::string appId_;
  std::string rewardZone_;
};

}  // namespace shell::adservices
