/*
 * Takes one rewarded video from availability check to result. The check stores the video type, the
 * texts and the provider that the later request works from, so it has to come first; the request
 * goes straight to the video or through an opt-in, and showRewardVideo uses the provider up.
 * Results arrive through videoSuccess and videoFail, the latter also called by the time limit, and
 * takeResult decides whether they count. Game input is switched off when one of the manager's
 * movies is shown and on again when it is closed.
 */
#include "shell/adservices/RewardAdManager.h"

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/Http.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/Protocol.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdNetworkBase.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {
namespace {

using Which = RewardMovies::Which;

// A text equal to this word means the game gives none of its own; updateText swaps it for the
// default below.
constexpr std::string_view kReplace = "replace";
constexpr std::string_view kDefaultTitle = "Good job!";
constexpr std::string_view kDefaultOffer = "Get a bonus!";
constexpr std::string_view kDefaultConfirmation = "Bonus Awarded!";

}  // namespace

RewardAdManager::RewardAdManager() {
  textDebug("RewardAdManager created");
  movies_ =
      std::make_unique<RewardMovies>(RewardMovies::Commands{{"userOptIn", [this] { userOptIn(); }},
                                                            {"userCancel", [this] { userCancel(); }},
                                                            {"closeConfirmation", [this] { close(Which::Success); }},
                                                            {"closeFailure", [this] { close(Which::Failure); }}},
                                     texts_);
  requestOrder();
  // The time limit counts only the time the player is in front of the app: a player who follows the advert out and
  // comes back later still gets the video's own result.
  platform::runtime().deactivated.connect(scope_, [this] { videoLimit_.cancel(); });
  // Coming back starts a full limit, not the rest of the old one: a player who leaves after 100
  // seconds gets another 180 on return.
  platform::runtime().activated.connect(scope_, [this] {
    if (videoPlaying_ && limitApplies_) startVideoLimit();
  });
}

RewardAdManager::~RewardAdManager() {
  for (const Which which : {Which::OptIn, Which::Success, Which::Failure}) movies_->remove(which);
}

void RewardAdManager::requestOrder() {
  const std::string server = gameDataServer();
  const std::string address = server.empty() ? std::string() : server + "/api/getRewardedAdOrder";
  textDebug("Rewarded Ad flow request:" + address);
  if (address.empty()) {
    textDebug("RewardAdManager: error receiving json data");
    return;
  }
  platform::http().send(scope_, {.url = address}, [this](const platform::HttpResponse& response) {
    if (!response.ok()) {
      textDebug("RewardAdManager: error receiving json data");
      return;
    }
    const std::string reply(response.body.begin(), response.body.end());
    textDebug("Rewarded Ad Network jsonReady." + reply);
    try {
      const platform::Value order = platform::parseJson(reply, "rewarded ad order");
      if (!order.isList()) throw platform::Error("rewarded ad order", "not a list");
      serverOrder_.clear();
      for (const platform::Value& name : order.asList()) {
        serverOrder_.push_back(name.asText());
        textDebug("Rewarded Ad Network jsonReady: added " + serverOrder_.back());
      }
    } catch (const platform::Error&) {
      // A reply that can't be read as a list puts the built-in order, less its last entry, in
      // place of any names taken so far. A failed request, by contrast, leaves serverOrder_ as it
      // was.
      serverOrder_.assign(std::begin(kRewardedOrder), std::end(kRewardedOrder) - 1);
      platform::trace("RewardAdManager: error getting needed information from json data");
    }
  });
}

// Gives none once showRewardVideo has taken the provider, so events that should carry the
// network's name must be tracked before that.
std::string RewardAdManager::network() const { return provider_ ? provider_->networkName : "none"; }

void RewardAdManager::includeAdProvider(std::shared_ptr<AdNetworkBase> provider) {
  adProviders_.push_back(std::move(provider));
}

void RewardAdManager::updateText() {
  const auto replaced = [](std::string& text, std::string_view fallback) {
    if (text == kReplace) text = fallback;
  };
  replaced(texts_.title, kDefaultTitle);
  replaced(texts_.offer, kDefaultOffer);
  replaced(texts_.confirmation, kDefaultConfirmation);
  // The setting replaces only a title that is now the default: replace becomes Good job! and then
  // the setting's text, while another title from the game stays. The offer below works the same
  // way.
  if (const auto title = settings().getSubSetting(adNetwork("mbr").key, "achievementText");
      title && texts_.title == kDefaultTitle) {
    texts_.title = *title;
  }
  if (const auto offer = settings().getSubSetting(adNetwork("mbr").key, "rewardText");
      offer && texts_.offer == kDefaultOffer) {
    texts_.offer = *offer;
  }
  textDebug("Updating Text.  Video Title:" + texts_.title);
  movies_->setTexts(texts_);
}

bool RewardAdManager::isRewardedVideoAvailable(const std::string& videoType, const std::string& videoTitle,
                                               const std::string& bonusOffer, const std::string& bonusConfirmation) {
  textDebug("Rewarded Media Video Type:" + videoType);
  trackEvent("isRewardedVideoAvailable-" + videoType);
  videoType_ = videoType;
  texts_ = {videoTitle, bonusOffer, bonusConfirmation};
  updateText();
  // The provider stays fixed for the next request even if its second answer, asked for below, is
  // no.
  provider_ = getRewardedVideoProvider();
  if (!provider_) {
    textDebug("RewardAdManager:: no ad providers found");
    trackEvent("isRewardedVideoAvailable-fail-" + videoType);
    return false;
  }
  return provider_->isRewardedVideoAvailable(videoType_, texts_.title, texts_.offer, texts_.confirmation);
}

std::shared_ptr<AdNetworkBase> RewardAdManager::getRewardedVideoProvider() {
  trackEvent("rewardStats-getRewardedVideoProvider");
  // The search walks a copy, so an adapter included while another is being asked can't upset the
  // loop. The priority list is the outer loop: its order decides, and the order in which adapters
  // were included matters only between those of one name.
  const auto adapters = adProviders_;
  for (const std::string& name : priorityList_) {
    for (const auto& adapter : adapters) {
      if (adapter->networkName != name) continue;
      trackEvent("rewardStats-check-" + name);
      if (adapter->isRewardedVideoAvailable(videoType_, texts_.title, texts_.offer, texts_.confirmation)) {
        trackEvent("rewardStats-" + name + "-success");
        textDebug("found:" + name);
        return adapter;
      }
      trackEvent("rewardStats-" + name + "-fail");
    }
  }
  return nullptr;
}

void RewardAdManager::pause() {
  textDebug("RewardAdManager - pause");
  for (const auto& adapter : adProviders_) adapter->pause();
}

void RewardAdManager::resume() {
  textDebug("RewardAdManager - resume");
  for (const auto& adapter : adProviders_) adapter->resume();
}

void RewardAdManager::requestRewardedVideo() {
  textDebug("RewardAdManager::requestRewardedVideo");
  trackEvent("requestRewardedVideo-" + videoType_);
  if (!provider_) {
    textDebug("No rewarded video providers found");
    trackEvent("requestRewardedVideo-noproviders");
    notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
    return;
  }
  if (provider_->includesRewardUI()) {
    showRewardVideo();
  } else if (showOptInFunction_) {
    textDebug("RewardAdManager::showCustomOptIn");
    trackEvent("rewardStats-showCustomOptIn-" + network());
    trackEvent("rewardStats-showCustomOptIn-" + videoType_ + "-" + network());
    showOptInFunction_(videoType_, texts_.title);
  } else {
    textDebug("RewardAdManager::showOptIn");
    trackEvent("rewardStats-showOptIn-" + network());
    trackEvent("rewardStats-showOptIn-" + videoType_ + "-" + network());
    showOptIn();
  }
}

void RewardAdManager::showOptIn() {
  if (movies_->onStage(Which::OptIn)) return;
  if (!movies_->loaded(Which::OptIn)) {
    // Without its movie the offer can't be put; the video the game asked for plays at once.
    textDebug("RewardAdManager: no opt-in movie, showing the video");
    showRewardVideo();
    return;
  }
  setGameInput(false);
  movies_->show(Which::OptIn);
  // From here one button press counts: userOptIn and userCancel both set the flag, so the second
  // of two presses is ignored.
  optInAnswered_ = false;
}

void RewardAdManager::showRewardVideo() {
  // Taking the provider out makes one check good for one video: another request finds none and
  // fails until isRewardedVideoAvailable fixes a provider again.
  const std::shared_ptr<AdNetworkBase> provider = std::exchange(provider_, nullptr);
  trackEvent("ShowRewardedVideoCalled-" + (provider ? provider->networkName : "none"));
  // The flags are set before the provider is called, so that a result arriving during that call
  // counts; with the last video's flags still in place, takeResult would drop it.
  videoPlaying_ = true;
  resultTaken_ = false;
  videoLimit_.cancel();
  // A network with screens of its own may tell the game the outcome itself, so its silence is no failure here.
  limitApplies_ = !provider || !provider->includesRewardUI();
  if (limitApplies_) startVideoLimit();
  if (provider) provider->showRewardedVideo();
}

void RewardAdManager::startVideoLimit() {
  // Giving up goes through videoFail like a network's own failure, so a result that comes later is
  // dropped by takeResult.
  videoLimit_ = platform::clock().after(scope_, kVideoTimeLimit, [this] {
    textDebug("RewardAdManager: the video gave no result in time");
    videoFail();
  });
}

void RewardAdManager::userOptIn() {
  if (std::exchange(optInAnswered_, true)) return;
  textDebug("RewardAdManager::userOptIn");
  trackEvent("rewardStats-userOptIn-" + network());
  if (!provider_) {
    failWithoutVideo();
    return;
  }
  // The opt-in movie stays on stage while the video plays; videoSuccess or videoFail removes it.
  showRewardVideo();
}

void RewardAdManager::userCancel() {
  if (std::exchange(optInAnswered_, true)) return;
  textDebug("RewardAdManager::userCancel");
  trackEvent("rewardStats-userCancel-" + network());
  if (movies_->onStage(Which::OptIn)) {
    movies_->remove(Which::OptIn);
    setGameInput(true);
  }
  // The game hears a failure, as no video will play. The provider stays fixed, so a new request
  // can offer it without another check.
  notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
}

void RewardAdManager::customOptIn(bool optIn) {
  if (optIn) {
    textDebug("rewardStats-customOptIn-" + network());
    trackEvent("rewardStats-customOptIn-" + network());
    trackEvent("rewardStats-customOptIn-" + videoType_ + "-" + network());
    if (!provider_) {
      failWithoutVideo();
      return;
    }
    showRewardVideo();
  } else {
    // A no from the game's own screen is only logged and tracked; unlike userCancel, it sends the
    // game nothing.
    textDebug("rewardStats-customOptOut-" + network());
    trackEvent("rewardStats-customOptOut-" + network());
    trackEvent("rewardStats-customOptOut-" + videoType_ + "-" + network());
  }
}

void RewardAdManager::failWithoutVideo() {
  if (videoPlaying_) {
    // A yes that comes again while its video plays: the video's own result is the one the game hears.
    textDebug("RewardAdManager: a video is already playing");
    return;
  }
  textDebug("RewardAdManager: no network is fixed any more");
  if (movies_->onStage(Which::OptIn)) {
    movies_->remove(Which::OptIn);
    setGameInput(true);
  }
  notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
}

bool RewardAdManager::takeResult() {
  // With no video ever asked for, both flags are false and a result is let through. It sets
  // resultTaken_, so the next one is dropped, until showRewardVideo clears the flag.
  if (!videoPlaying_ && resultTaken_) {
    textDebug("RewardAdManager: a second result for one video is dropped");
    return false;
  }
  videoPlaying_ = false;
  resultTaken_ = true;
  videoLimit_.cancel();
  return true;
}

void RewardAdManager::videoSuccess() {
  if (!takeResult()) return;
  textDebug("RewardAdManager: Reward Video Success");
  movies_->remove(Which::OptIn);
  // The game hears the outcome before the result movie goes up, and so also when that movie is
  // missing.
  notifyGame(protocol::CMD_REWARD_VIDEO_COMPLETE);
  showResult(Which::Success);
}

void RewardAdManager::videoFail() {
  if (!takeResult()) return;
  textDebug("RewardAdManager: Reward Video Failed");
  movies_->remove(Which::OptIn);
  notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
  showResult(Which::Failure);
}

void RewardAdManager::showResult(Which which) {
  // Closes the offer to late presses, since a result can arrive while the opt-in is still
  // unanswered.
  optInAnswered_ = true;
  if (showOptInFunction_) return;
  if (movies_->onStage(which)) return;
  if (!movies_->loaded(which)) {
    // The opt-in may have switched input off, and no movie will come whose closing would restore
    // it.
    setGameInput(true);
    return;
  }
  setGameInput(false);
  movies_->show(which);
  platform::clock().after(scope_, kCloseAfter, [this] {
    textDebug("RewardAdManager: Closing Overlays from Timer");
    // close() does nothing for a movie that isn't on stage, so both can be named here whichever
    // was shown.
    close(Which::Success);
    close(Which::Failure);
    setGameInput(true);
  });
}

void RewardAdManager::close(Which which) {
  if (!movies_->onStage(which)) return;
  movies_->remove(which);
  setGameInput(true);
}

}  // namespace shell::adservices
