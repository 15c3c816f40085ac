#include "shell/adservices/XplodeAd.h"

#include "shell/DebugLog.h"

namespace shell::adservices {

void XplodeAd::start() {
  needSdk();
  const std::string handle = subSetting("appHandle").value_or("");
  // The handle names the app to the network; it is written as present or not, never its value.
  textDebug(handle.empty() ? "Xplode app handle: none" : "Xplode app handle: given");
  on("initialized", [](const std::string&) { textDebug("Xplode initialized"); });
  ask("init", {handle, subSetting("appSecret").value_or("")});
  registerForInterstitials();
}

void XplodeAd::showAd(const std::string&) { ask("presentPromotion", {"intersitial"}); }

bool XplodeAd::isSupportsMoreGames() {
  textDebug("Xplode supports more games");
  return true;
}

void XplodeAd::showMoreGames() { ask("presentPromotion", {"moregames"}); }

}  // namespace shell::adservices
