// The system's advertising identifier, which the AdMob SDK answers for. The answer comes later, and never when the
// device has no AdMob SDK. Networks that need a user id use it, unless it is limited.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Scope.h"

namespace shell::adservices {

/// Asks once; `answered` hears each answer, the id empty when there is none.
void askAdvertisingId(platform::Scope& owner, std::function<void(const std::string& id)> answered);

/// The id to give a network: the advertising id, or the package name and the device id when it is none or limited.
[[nodiscard]] std::string userIdFrom(const std::string& advertisingId);

}  // namespace shell::adservices
