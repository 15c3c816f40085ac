/*
 * Runs the offers as a cycle: checkReady asks the extension, its answer sets rewardReady, and
 * startRetry arranges the next check. start only reads the settings and asks for the advertising
 * identifier; onAdvertisingId then initialises the extension, attaches the listeners and begins
 * the cycle. The end of a shown offer reports its result and checks again at once.
 */
#include "shell/adservices/HyprMX.h"

#include "platform/core/Runtime.h"
#include "shell/adservices/AdServices.h"
#include "shell/adservices/AdvertisingId.h"

namespace shell::adservices {

HyprMX::HyprMX() : AdNetworkBase(adNetwork("hyp")) { supportsRewardedVideo = true; }

void HyprMX::start() {
  hyprmxExtension_ = std::make_unique<HyprMXExtension>();
  distributorId_ = subSetting("distributorId").value_or("");
  propertyId_ = subSetting("propertyId").value_or("");
  askAdvertisingId(scope, [this](const std::string& id) { onAdvertisingId(id); });
}

void HyprMX::onAdvertisingId(const std::string& id) {
  // Tests and sets in one step, so a second identifier cannot initialise or register again.
  if (std::exchange(initialized, true)) return;
  hyprmxExtension_->overrideUserId(userIdFrom(id));
  hyprmxExtension_->init(distributorId_, propertyId_);
  using Ext = HyprMXExtension;
  hyprmxExtension_->addEventListener(Ext::EVENT_OFFER_AVAILABLE, [this] {
    trackEvent("onOffersAvailable-" + networkName);
    rewardReady = true;
    startRetry(true);
  });
  hyprmxExtension_->addEventListener(Ext::EVENT_NO_OFFERS_AVAILABLE, [this] {
    trackEvent("onNoOffersAvailable-" + networkName);
    rewardReady = false;
    startRetry(false);
  });
  hyprmxExtension_->addEventListener(Ext::EVENT_ERROR, [this] {
    trackEvent("onError-" + networkName);
    rewardReady = false;
    startRetry(false);
  });
  hyprmxExtension_->addEventListener(Ext::EVENT_OFFER_COMPLETED, [this] {
    trackEvent("rewardComplete-" + networkName);
    reportSuccess();
    checkReady();
  });
  for (const char* ended : {Ext::EVENT_OFFER_CANCELLED, Ext::EVENT_NO_CONTENT_AVAILABLE, Ext::EVENT_USER_OPTED_OUT}) {
    hyprmxExtension_->addEventListener(ended, [this, ended] {
      trackEvent("rewardFail-" + networkName + "-" + ended);
      reportFailure();
      checkReady();
    });
  }
  registerForRewardedVideo();
  trackEvent("startupCheck-" + networkName);
  checkReady();
}

void HyprMX::checkReady() {
  trackEvent("pollRewardReady-" + networkName);
  // Until the SDK answers, no offer counts as ready, and a show in between reports failure.
  rewardReady = false;
  hyprmxExtension_->prepare();
}

void HyprMX::startRetry(bool longer) {
  platform::Handle& timer = longer ? longRetryTimer_ : retryTimer_;
  // A running timer is left alone, so repeated answers or resumes do not push the check back.
  if (timer.active()) return;
  timer = platform::clock().after(scope, longer ? kLongRetry : kRetry, [this] {
    // Both timers may be running. With offers at 0 s and a resume at 100 s, the short one fires at
    // 220 s and cancels the long one due at 600 s, leaving a single check.
    stopRetries();
    trackEvent("recheckFromTimer-" + networkName);
    checkReady();
  });
}

void HyprMX::stopRetries() {
  retryTimer_.cancel();
  longRetryTimer_.cancel();
}

void HyprMX::pause() {
  // Only the short timer stops; a long one stays due.
  if (initialized) retryTimer_.cancel();
}

void HyprMX::resume() {
  if (initialized) startRetry(false);
}

void HyprMX::showRewardedVideo() {
  if (!rewardReady) {
    trackEvent("showAttemptFail-" + networkName);
    reportFailure();
    return;
  }
  trackEvent("showingRewardVideo-" + networkName);
  hyprmxExtension_->show();
}

}  // namespace shell::adservices
