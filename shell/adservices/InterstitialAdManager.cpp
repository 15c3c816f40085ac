/*
 * Chooses a network for each interstitial request and moves on to others when an adapter reports
 * failure. Construction sends for the server's weights, while adapters arrive separately through
 * includeAdProvider. showAd applies the skip count and the vetoes, picks currentNetwork_ and hands
 * it the location; an adapter that cannot show calls showBackupAd, possibly before its own showAd
 * has returned. Backups share failedNetworks and backupCount_, which showAd resets for the next
 * request.
 */
#include "shell/adservices/InterstitialAdManager.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"
#include "shell/ALSettings.h"
#include "shell/AppContext.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/GameWrapper.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdNetworkBase.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/Utility.h"

namespace shell::adservices {

InterstitialAdManager::InterstitialAdManager() {
  textDebug("Intersitial Ad Manager Created");
  requestWeights();
  if (const auto skips = settings().getSetting(keys::kAdSkips)) adSkipCount_ = platform::parseInt(*skips).value_or(0);
  // A quick launch skips at least one request: a count of 0 becomes 1, while a configured 3 stays
  // 3.
  if (settings().is(keys::kQuickLaunch, "true") && adSkipCount_ == 0) adSkipCount_ = 1;
}

std::string InterstitialAdManager::weightsAddress() {
  const std::string server = gameDataServer();
  // The empty address tells requestWeights that there is no server to ask, and nothing is sent.
  if (server.empty()) return {};
  const std::string platformName = shell::context().ctx ? shell::context().ctx->getPlatformName() : "desktop";
  return server + "/api/network?" +
         platform::formEncode({{"c", platformName},
                               {"o", shell::context().ORIENTATION},
                               {"p", settings().applicationId},
                               {"d", deviceId()}});
}

void InterstitialAdManager::requestWeights() {
  const std::string address = weightsAddress();
  textDebug("ad provider request:" + address);
  if (address.empty()) {
    textDebug("error receiving json data");
    return;
  }
  platform::http().send(scope_, {.url = address}, [this](const platform::HttpResponse& response) {
    if (!response.ok()) {
      textDebug("error receiving json data");
      return;
    }
    takeInWeights(std::string(response.body.begin(), response.body.end()));
  });
}

void InterstitialAdManager::takeInWeights(const std::string& reply) {
  textDebug("Ad Network jsonReady." + reply);
  // The test searches adProviders_ when it is called, so it knows just the adapters registered by
  // then.
  weights_.takeIn(reply, [this](const std::string& name) {
    return std::ranges::any_of(adProviders_, [&](const auto& adapter) { return adapter->networkName == name; });
  });
}

void InterstitialAdManager::includeAdProvider(std::shared_ptr<AdNetworkBase> provider) {
  // The first adapter to register stays the default for unknown names. It is held apart because
  // the shuffle below moves the entries.
  if (adProviders_.empty()) defaultProvider_ = provider;
  adProviders_.push_back(std::move(provider));
  Utility::shuffleKnuth(adProviders_, platform::random());
}

// Gives null only while no adapter has registered, which showAd rules out before it calls.
std::shared_ptr<AdNetworkBase> InterstitialAdManager::getNetworkByName(const std::string& name) const {
  const auto found = std::ranges::find(adProviders_, name, &AdNetworkBase::networkName);
  if (found != adProviders_.end()) {
    textDebug("found network");
    return *found;
  }
  textDebug("network not found, using default");
  return defaultProvider_;
}

// Tells whether to drop the request, and may count a rating event or bring up the email sign-up on
// the way. A forced request overrides the game services alone; the later checks stop it too.
bool InterstitialAdManager::vetoed(bool forced) {
  const auto& services =
      shell::context().appController ? shell::context().appController->gameWrapper->gameServicesAPI : nullptr;
  if (services && services->disableAds()) {
    textDebug("Skipping ad because of game service said so.");
    if (!forced) return true;
    textDebug("Except we don't, it was a forced view.  Showing anyways.");
  }
  if (shell::context().instance && shell::context().instance->useRateBox) {
    textDebug("incrementing rate box");
    // Read before and after the count, so that only the request which turns the conditions from
    // unmet to met is dropped. Once they are met both reads are true, and without the hook both
    // are false.
    const bool metBefore = hooks().ratingConditionsMet && hooks().ratingConditionsMet();
    if (hooks().countRatingEvent) hooks().countRatingEvent();
    const bool metAfter = hooks().ratingConditionsMet && hooks().ratingConditionsMet();
    if (!metBefore && metAfter) return true;
  }
  // adCount_ already includes this request but not those used up by the skip count.
  if (adCount_ == kEmailSignUpRequest) {
    textDebug("IntersitialAdManager: Checking for email opt-in");
    if (hooks().showEmailSignUpAd && hooks().showEmailSignUpAd()) {
      textDebug("IntersitialAdManager: Skipping ad because we are showing email sign up.");
      return true;
    }
  }
  if (deviceRecordText("air." + settings().applicationId + "_disableAds") == "true") {
    textDebug("Ads disabled by the power of the dragon!");
    return true;
  }
  return false;
}

void InterstitialAdManager::showAd(const std::string& location, bool forced) {
  requested_ = true;
  backupCount_ = 0;
  lastLocation_ = location;
  failedNetworks.clear();
  // With a count of 2, two requests end here and the third is the first to reach adCount_ and the
  // vetoes.
  if (adSkipCount_ > 0) {
    textDebug("Skipping ad because of ad skip count:" + std::to_string(adSkipCount_));
    --adSkipCount_;
    return;
  }
  ++adCount_;
  if (vetoed(forced)) return;
  textDebug("ShowAd Request. Ad Number:" + std::to_string(adCount_));
  if (adProviders_.empty()) {
    textDebug("No Ad Providers Available");
    return;
  }
  if (weights_.networkMode == "all") {
    textDebug("number of providers:" + std::to_string(adProviders_.size()));
    // An empty list was turned away above, so there is an index to draw: with three adapters, 0, 1
    // or 2.
    const int pick = platform::random().below(static_cast<int>(adProviders_.size()));
    textDebug("pick num:" + std::to_string(pick));
    currentNetwork_ = adProviders_[static_cast<std::size_t>(pick)];
  } else {
    const std::string name = weights_.selectNetwork(platform::random());
    textDebug("selecting network.  Trying for:" + name);
    currentNetwork_ = getNetworkByName(name);
  }
  trackEvent("AdCalled-" + currentNetwork_->networkName);
  askCurrentNetwork();
}

void InterstitialAdManager::askCurrentNetwork() {
  // The adapter may call for a backup from inside, which replaces the current network: this copy keeps it alive
  // meanwhile.
  const std::shared_ptr<AdNetworkBase> network = currentNetwork_;
  network->showAd(lastLocation_);
}

void InterstitialAdManager::showBackupAd() {
  // currentNetwork_ is null until a request has got as far as choosing.
  if (!requested_ || !currentNetwork_) {
    textDebug("showing backup ad: no request is in progress");
    return;
  }
  textDebug("showing backup ad. provider count:" + std::to_string(backupCount_));
  // Noted before the draws below, so that they reject the network that has just failed.
  failedNetworks.push_back(currentNetwork_->networkName);
  ++backupCount_;
  // Also bounds the recursion, since an adapter that fails inside its showAd enters this method
  // again before the outer call has returned.
  if (backupCount_ > kMostBackups) {
    textDebug("Unable to show an ad");
    return;
  }
  // The weights may go on naming networks that have failed, so the draws are limited; after them
  // the list itself is used.
  for (int draw = 0; draw < kMostDraws; ++draw) {
    const std::string name = weights_.selectNetwork(platform::random());
    if (std::ranges::find(failedNetworks, name) != failedNetworks.end()) {
      textDebug("Network:" + name + " has already failed.  Trying for another.");
      continue;
    }
    currentNetwork_ = getNetworkByName(name);
    askCurrentNetwork();
    return;
  }
  if (backupCount_ >= static_cast<int>(adProviders_.size())) {
    textDebug("no more backup ad providers.");
    return;
  }
  // The count doubles as the index: on a first backup with three adapters it is 1, so entry 1 is
  // taken and the count becomes 2.
  const std::shared_ptr<AdNetworkBase> next = adProviders_[static_cast<std::size_t>(backupCount_)];
  ++backupCount_;
  textDebug("selected:" + next->networkName);
  if (next->networkName == weights_.networkMode) {
    textDebug("This the primary network.  Selecting another.");
    // The nested call raises the count again, so the search ends at one of the limits above at the
    // latest.
    showBackupAd();
    return;
  }
  currentNetwork_ = next;
  askCurrentNetwork();
}

void InterstitialAdManager::receiveGameState(const std::string& state) {
  textDebug("IntersitialAdManager::receiveGameState : " + state);
  if (const auto states = settings().getSetting(keys::kAutoAdStates)) {
    const auto listed = platform::split(*states, ",");
    // With "menu,over" listed, the state "menu" requests an advert at "menu_autoAd". It is not
    // forced, so the skip count and all vetoes apply.
    if (std::ranges::find(listed, state) != listed.end()) showAd(state + "_autoAd");
  }
  // An adapter may register or a request may reorder nothing here, but a copy keeps the walk safe either way.
  const auto adapters = adProviders_;
  for (const auto& adapter : adapters) adapter->receiveGameState(state);
}

}  // namespace shell::adservices
