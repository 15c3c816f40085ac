// The shell's own rewarded-video manager. An availability check fixes the network that will play, the first of the
// priority list that has a video; a request asks the player to opt in, through the manager's opt-in movie or the
// game's own screen; the network plays; and the outcome reaches the game as "rewardVideoComplete" or
// "rewardVideoFail", with a success or failure movie when the game has no screen of its own.
//
// Each video pays once: the first result after it is asked for is the one the game hears. A video that never
// reports is given up after a time, so that the player is never left in front of a movie without a way on; a network
// with screens of its own tells the game itself, and is left alone.
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Scope.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/IRewardAdManager.h"
#include "shell/adservices/RewardMovies.h"

namespace shell::adservices {

class RewardAdManager : public IRewardAdManager {
 public:
  static constexpr platform::Seconds kCloseAfter = std::chrono::milliseconds(10000);
  /// How long a video may play, while the app is in front, before the manager stops waiting for its network.
  static constexpr platform::Seconds kVideoTimeLimit = std::chrono::seconds(180);

  RewardAdManager();
  ~RewardAdManager() override;

  bool isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                const std::string& bonusOffer, const std::string& bonusConfirmation) override;
  bool isRewardedVideoAvailableFiltered(const std::string&, const std::optional<std::string>&) override {
    return false;
  }
  void pause() override;
  void resume() override;
  void requestRewardedVideo() override;
  void requestRewardedVideoFiltered(const std::string&, const std::optional<std::string>&) override {}
  void supplyRewardUI(ShowOptIn showFunction) override { showOptInFunction_ = std::move(showFunction); }
  void listenForCurrencyEvent(CurrencyListener) override {}
  void customOptIn(bool optIn) override;
  void customOptInFiltered(bool, const std::optional<std::string>&) override {}
  void includeAdProvider(std::shared_ptr<AdNetworkBase> provider) override;
  void videoSuccess() override;
  void videoFail() override;
  void showCurrencyOffer() override {}
  void changeMediabrixZone(const std::string&, const std::string&, const std::string&, bool,
                           const std::string&) override {}

  [[nodiscard]] const std::vector<std::string>& rewardedAdPriorityList() const { return priorityList_; }
  /// The order the server gave, which is written to the log; the search keeps to the built-in list.
  [[nodiscard]] const std::vector<std::string>& serverOrder() const { return serverOrder_; }
  [[nodiscard]] AdNetworkBase* rewardedVideoProvider() const { return provider_.get(); }
  [[nodiscard]] RewardMovies& movies() { return *movies_; }
  [[nodiscard]] const RewardMovies::Texts& texts() const { return texts_; }

 private:
  void requestOrder();
  void updateText();
  [[nodiscard]] std::shared_ptr<AdNetworkBase> getRewardedVideoProvider();
  [[nodiscard]] std::string network() const;
  void showOptIn();
  void showRewardVideo();
  void startVideoLimit();
  void userOptIn();
  void userCancel();
  /// The player said yes, but the network that was fixed has been asked already: the game hears of no video.
  void failWithoutVideo();
  /// Whether a result is the first for the video in progress, or one that comes without any.
  [[nodiscard]] bool takeResult();
  void showResult(RewardMovies::Which which);
  void close(RewardMovies::Which which);

  std::vector<std::shared_ptr<AdNetworkBase>> adProviders_;
  std::vector<std::string> priorityList_{std::begin(kRewardedOrder), std::end(kRewardedOrder)};
  std::vector<std::string> serverOrder_;
  std::shared_ptr<AdNetworkBase> provider_;
  ShowOptIn showOptInFunction_;
  std::string videoType_;
  RewardMovies::Texts texts_;
  std::unique_ptr<RewardMovies> movies_;
  /// The opt-in's buttons answer once each time it is shown.
  bool optInAnswered_ = true;
  /// From the moment a video is asked for until its first result.
  bool videoPlaying_ = false;
  /// A result came for the last video; another for it is dropped.
  bool resultTaken_ = false;
  /// Whether the video in progress is given up after the time limit.
  bool limitApplies_ = false;
  platform::Handle videoLimit_;
  platform::Scope scope_;
};

}  // namespace shell::adservices
