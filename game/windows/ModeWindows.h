// The way from a free-play mode's button to its game: new game or continue, the find mode, the difficulty. And the
// notices of modes just unlocked.
#pragma once

#include "game/runtime/Role.h"

namespace game {

class TWindowDisplay;

/// What a tap on one of the ten mode buttons of the extras does.
void chooseFreeMode(TWindowDisplay& windows, Role mode);
/// Opens the first notice of a newly unlocked mode that is still to be seen. False when none is.
bool openPendingNotice(TWindowDisplay& windows);

}  // namespace game
