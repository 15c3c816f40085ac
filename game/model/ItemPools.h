// The items that the play context has not yet drawn, held apart from the context so that the many files that read
// the context's switches need not see the lists.
#pragma once

#include "game/model/SharedList.h"

namespace game {

enum class SaveMode : int;

/// Survival's items by scene, then those of the other free modes.
struct ItemPools {
  ScenePools unusedItemAr;
  IntList unusedItemArClassic, unusedItemArMirror, unusedItemArMagicLens, unusedItemArNegative;
  IntList unusedItemArHalfBaked, unusedItemArNight, unusedItemArMystery;

  /// The pool that a level of `mode` draws from: a mode of the classic family its own, any other the classic one.
  [[nodiscard]] IntList& of(SaveMode mode);
};

}  // namespace game
