// The items that the play context has not yet drawn, held apart from the context so that the many files that read
// the context's switches need not see the lists.
#pragma once

#include "game/model/SharedList.h"

namespace game {

/// Survival's items by scene, then those of the other free modes.
struct ItemPools {
  ScenePools unusedItemAr;
  IntList unusedItemArClassic, unusedItemArMirror, unusedItemArMagicLens, unusedItemArNegative;
  IntList unusedItemArHalfBaked, unusedItemArNight, unusedItemArMystery;
};

}  // namespace game
