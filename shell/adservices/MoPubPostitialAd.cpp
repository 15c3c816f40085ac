/*
 * Starting is one getInstance call, made once needSdk has returned.
 */
#include "shell/adservices/MoPubPostitialAd.h"

namespace shell::adservices {

void MoPubPostitialAd::start() {
  needSdk();
  ask("getInstance");
}

}  // namespace shell::adservices
