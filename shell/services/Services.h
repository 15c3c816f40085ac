// Fills the shell's service hooks with the device, data and engagement services: the device record, game data and
// coins, file storage, tracking, device identity and referral, the platform's rating prompt and local notifications,
// the game services and the retention features.
#pragma once

namespace shell {
struct ServiceHooks;
}

namespace shell::services {

/// What the services make is held by the run's shell context, and goes with it.
void installServices(ServiceHooks& hooks);

}  // namespace shell::services
