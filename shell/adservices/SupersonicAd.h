// The Supersonic network. It starts once the advertising identifier has been answered, and a credited video is the
// success; the close that follows a credit reports nothing more.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class SupersonicAd : public AdNetworkBase {
 public:
  SupersonicAd();

  void showRewardedVideo() override;
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    return rewardReady;
  }

  bool rewardReady = false;
  bool initialized = false;
  bool bCompleted = false;
  std::string userId;

 protected:
  void start() override;

 private:
  void onAdvertisingId(const std::string& id);
};

}  // namespace shell::adservices
