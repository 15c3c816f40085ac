// The Vungle network, for interstitials and rewarded videos alike: a video pays when more than nine tenths of it
// were watched.
#pragma once

#include "shell/adservices/AdNetworkBase.h"

namespace shell::adservices {

class VungleAd : public AdNetworkBase {
 public:
  static constexpr double kWatchedEnough = 0.9;

  VungleAd();

  void showAd(const std::string& location) override;
  void showRewardedVideo() override;
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override;

  bool showingRewardedVideo = false;

 protected:
  void start() override;
};

}  // namespace shell::adservices
