// Fills the shell's hooks with the promotion overlays, house adverts, the more-games page and the store's link
// handler.
#pragma once

namespace shell {
struct ServiceHooks;
}

namespace shell::overlays {

/// Also forgets what a previous run of the app left in the overlays' statics.
void installOverlays(ServiceHooks& hooks);

}  // namespace shell::overlays
