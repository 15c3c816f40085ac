// Fills the shell's hooks with the promotion overlays, house adverts, the more-games page and the store's link
// handler.
#pragma once

namespace shell {
struct ServiceHooks;
}

namespace shell::overlays {

/// What the overlays keep is held by the run's shell context, and goes with it.
void installOverlays(ServiceHooks& hooks);

}  // namespace shell::overlays
