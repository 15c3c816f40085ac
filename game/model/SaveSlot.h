// One of the save data's profile slots.
#pragma once

#include "game/model/TPlayer.h"

namespace game {

/// A profile as it was last saved.
struct SaveSlot {
  bool usedSlot = false;
  // Kept in the store for memory games, whose clocks are never resumed.
  double hintTimerMemory = 0;
  double gameDurationMemory = 0;
  TPlayer player;
};

}  // namespace game
