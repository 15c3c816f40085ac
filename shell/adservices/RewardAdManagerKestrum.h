// The rewarded-video manager when the connector is in force. The game's video types map to the connector's three
// kinds ("achievement" to success, "help" to helper, "standard" to neutral); readiness follows the connector's events;
// a request shows the kind's advert, or first the game's own opt-in screen when the game supplied one and the advert
// brings none; and the connector's grants, dismissals and failures reach the game as notices.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/adservices/IRewardAdManager.h"
#include "shell/adservices/KestrumEvent.h"

namespace shell::adservices {

class Kestrum;
class InterstitialAdManagerKestrum;

class RewardAdManagerKestrum : public IRewardAdManager {
 public:
  static constexpr const char* REWARD_VIDEO_STANDARD = "standard";
  static constexpr const char* REWARD_VIDEO_ACHIEVEMENT = "achievement";
  static constexpr const char* REWARD_VIDEO_HELP = "help";

  /// Sets up the kinds that the "vyk" setting includes, and takes the connector's events, the interstitial ones for
  /// `interstitials`.
  explicit RewardAdManagerKestrum(InterstitialAdManagerKestrum& interstitials);

  bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle, const std::string&,
                                const std::string&) override;
  bool isRewardedVideoAvailableFiltered(const std::string& videoType,
                                        const std::optional<std::string>& filterName) override;
  void pause() override {}
  void resume() override {}
  void requestRewardedVideo() override;
  void requestRewardedVideoFiltered(const std::string& videoType,
                                    const std::optional<std::string>& filterName) override;
  void supplyRewardUI(ShowOptIn showFunction) override;
  void listenForCurrencyEvent(CurrencyListener currencyFunction) override;
  void customOptIn(bool optIn) override;
  void customOptInFiltered(bool optIn, const std::optional<std::string>& filterName) override;
  void includeAdProvider(std::shared_ptr<AdNetworkBase>) override {}
  void videoSuccess() override {}
  void videoFail() override {}
  void showCurrencyOffer() override;
  void changeMediabrixZone(const std::string& placement, const std::string& rewardTitle, const std::string& rewardText,
                           bool useCustomUI, const std::string& zone) override;

  /// Each reported game state enters a connector game screen of that name.
  void reportGameState(const std::string& state);
  void registerForNotifications();

  bool readyReward = false;
  bool readyHelp = false;
  bool readyStandard = false;
  bool readyStandard2 = false;
  std::string currentVideoType;
  std::string currentVideoTitle;
  std::string currentProvider;
  bool rewardGranted = false;

 private:
  struct Kind;
  [[nodiscard]] static const Kind* kindOf(const std::string& videoType);
  void request(const std::string& videoType, bool filtered, const std::optional<std::string>& filterName);
  void show(const Kind& kind, const std::optional<std::string>& filterName);
  void answerOptIn(bool optIn, bool filtered, const std::optional<std::string>& filterName);
  [[nodiscard]] bool& readyFlag(const Kind& kind);
  void subscribe();

  Kestrum& kestrum_;
  InterstitialAdManagerKestrum& interstitials_;
  std::shared_ptr<KestrumEventDispatcher> eventDispatcher_;
  ShowOptIn customUIFunction_;
  CurrencyListener currencyFunction_;
};

}  // namespace shell::adservices
