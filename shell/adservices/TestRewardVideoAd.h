// The test network for rewarded video: it always has a video, and playing one opens the promotion overlays of the
// location "rewardedVideoTesting", whose actions let the tester end it as a success or a failure.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class TestRewardVideoAd : public AdNetworkBase {
 public:
  TestRewardVideoAd();

  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    return true;
  }
  void showRewardedVideo() override;

 protected:
  void start() override;
};

}  // namespace shell::adservices
