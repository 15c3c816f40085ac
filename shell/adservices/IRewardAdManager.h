// The rewarded-video manager as the game host and the adapters use it. Its results reach the game as the notices
// "rewardVideoComplete" and "rewardVideoFail".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace shell::adservices {

class AdNetworkBase;

class IRewardAdManager {
 public:
  /// The game's own opt-in screen, called with the video type and title.
  using ShowOptIn = std::function<void(const std::string& videoType, const std::string& videoTitle)>;
  /// The game's listener for granted currency.
  using CurrencyListener = std::function<void(int amount)>;

  virtual ~IRewardAdManager() = default;

  [[nodiscard]] virtual bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                                      const std::string& bonusOffer,
                                                      const std::string& bonusConfirmation) = 0;
  [[nodiscard]] virtual bool isRewardedVideoAvailableFiltered(const std::string& videoType,
                                                              const std::optional<std::string>& filterName) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void requestRewardedVideo() = 0;
  virtual void requestRewardedVideoFiltered(const std::string& videoType,
                                            const std::optional<std::string>& filterName) = 0;
  /// Without a function the manager's own opt-in comes back.
  virtual void supplyRewardUI(ShowOptIn showFunction) = 0;
  virtual void listenForCurrencyEvent(CurrencyListener currencyFunction) = 0;
  virtual void customOptIn(bool optIn) = 0;
  virtual void customOptInFiltered(bool optIn, const std::optional<std::string>& filterName) = 0;
  virtual void includeAdProvider(std::shared_ptr<AdNetworkBase> provider) = 0;
  virtual void videoSuccess() = 0;
  virtual void videoFail() = 0;
  virtual void showCurrencyOffer() = 0;
  virtual void changeMediabrixZone(const std::string& placement, const std::string& rewardTitle,
                                   const std::string& rewardText, bool useCustomUI, const std::string& zone) = 0;
};

}  // namespace shell::adservices
