// The HyprMX network, through its extension. It starts once the advertising identifier has been answered, asks the
// SDK whether it has offers, and asks again after a while: 600 s after offers came, 120 s after none or an error, and
// 120 s after each resume.
#pragma once

#include <memory>

#include "platform/core/Clock.h"
#include "shell/adservices/AdNetworkBase.h"
#include "shell/adservices/HyprMXExtension.h"

namespace shell::adservices {

class HyprMX : public AdNetworkBase {
 public:
  static constexpr platform::Seconds kRetry = std::chrono::seconds(120);
  static constexpr platform::Seconds kLongRetry = std::chrono::seconds(600);

  HyprMX();

  void showRewardedVideo() override;
  bool isRewardedVideoAvailable(const std::string&, const std::string&, const std::string&,
                                const std::string&) override {
    return rewardReady;
  }
  void pause() override;
  void resume() override;

  bool rewardReady = false;
  bool initialized = false;

 protected:
  void start() override;

 private:
  void onAdvertisingId(const std::string& id);
  void checkReady();
  void startRetry(bool longer);
  void stopRetries();

  std::string distributorId_;
  std::string propertyId_;
  std::unique_ptr<HyprMXExtension> hyprmxExtension_;
  platform::Handle retryTimer_;
  platform::Handle longRetryTimer_;
};

}  // namespace shell::adservices
