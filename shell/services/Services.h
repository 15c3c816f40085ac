// Fills the shell's service hooks with the device, data and engagement services: the device record, game data and
// coins, file storage, tracking, device identity and referral, the platform's rating prompt and local notifications,
// the game services and the retention features.
#pragma once

namespace shell {
struct ServiceHooks;
}

namespace shell::services {

/// Also forgets what a previous run of the app left in the services' statics.
void installServices(ServiceHooks& hooks);

}  // namespace shell::services
