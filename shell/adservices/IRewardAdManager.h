// The rewarded-video manager as the game host uses it. Its results reach the game as the notices
// "rewardVideoComplete" and "rewardVideoFail".
#pragma once

#include <string>

namespace shell::adservices {

class IRewardAdManager {
 public:
  virtual ~IRewardAdManager() = default;

  [[nodiscard]] virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& title,
                                                      const std::string& bonusOffer,
                                                      const std::string& bonusConfirmation) = 0;
  virtual void requestRewardedVideo() = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void videoSuccess() = 0;
  virtual void videoFail() = 0;
};

}  // namespace shell::adservices
