#include "shell/adservices/MoPubPostitialAd.h"

namespace shell::adservices {

void MoPubPostitialAd::start() {
  needSdk("sdk.postitial");
  ask("getInstance");
}

}  // namespace shell::adservices
