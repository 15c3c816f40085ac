/*
 * Registers for rewarded video with no SDK call; showing one runs the overlay check hook, or does
 * nothing when that hook is unset.
 */
#include "shell/adservices/TestRewardVideoAd.h"

#include "shell/DebugLog.h"
#include "shell/ServiceHooks.h"

namespace shell::adservices {

TestRewardVideoAd::TestRewardVideoAd() : AdNetworkBase(adNetwork("trv")) { supportsRewardedVideo = true; }

void TestRewardVideoAd::start() {
  textDebug("Created Test Reward Video Ad");
  registerForRewardedVideo();
}

void TestRewardVideoAd::showRewardedVideo() {
  if (hooks().checkOverlays) hooks().checkOverlays("rewardedVideoTesting");
}

}  // namespace shell::adservices
