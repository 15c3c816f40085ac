// Puts ad mediation into the shell: the two managers that start-up makes (the connector's when the setting "vyk" is
// there), an adapter for each network whose setting is present, the rewarded-video calls that the game host hands on,
// and the simulated advert that stands in for the networks' SDKs on the desktop.
#pragma once

namespace shell {
struct ServiceHooks;
}  // namespace shell

namespace shell::adservices {

void installAds(ServiceHooks& hooks);

}  // namespace shell::adservices
