/*
 * Hands interstitial requests and the back key to the SDK; a show sends two fixed codes, and the
 * location goes no further than the base class.
 */
#include "shell/adservices/HualeAd.h"

#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {

void HualeAd::start() {
  needSdk();
  stage().applicationKeyDown.connect(scope, [this](platform::KeyEvent& event) {
    // Other keys pass through untouched.
    if (event.key != platform::Key::Back) return;
    event.defaultPrevented = true;
    event.stopped = true;
    ask("quit");
  });
  registerForInterstitials();
}

void HualeAd::showAd(const std::string& location) {
  AdNetworkBase::showAd(location);
  ask("showAd", {kInterstitialMode, kLevelPassed});
}

}  // namespace shell::adservices
