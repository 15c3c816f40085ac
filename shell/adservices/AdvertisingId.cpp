/*
 * Requests the advertising identifier through the AdMob extension and forms a substitute when it
 * can't be used.
 */
#include "shell/adservices/AdvertisingId.h"

#include "platform/native/Extension.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {

void askAdvertisingId(platform::Scope& owner, std::function<void(const std::string& id)> answered) {
  platform::ExtensionContext* admob = sdk(std::string(adNetwork("adm").sdk));
  if (!admob) return;
  // Connected before the request, so an answer given during the call is heard too.
  admob->status.connect(owner, [answered = std::move(answered)](const platform::StatusEvent& event) {
    if (event.code == "advertisingId") answered(event.level);
  });
  admob->call("requestAdvertisingId");
}

std::string userIdFrom(const std::string& advertisingId) {
  if (!advertisingId.empty() && advertisingId != "limited") return advertisingId;
  // Package "a.b" on device "42" gives "a.b::42".
  return packageName() + "::" + deviceId();
}

}  // namespace shell::adservices
