// One tile of the match-3 board: its kind, where it is and what it is doing.
#pragma once

#include "game/match3/Match3Grid.h"

namespace game {

/// The size class of what removed a tile. A crossing of two runs of three counts as five, any larger one as more.
enum class MatchSize { None, Three, Four, Five, More };

struct Match3Object {
  /// 0 to 63, and its own for the whole level: a removed tile pops, takes a new kind and drops in again.
  int id = 0;
  int type = kNoKind;
  BoardCell cell;

  /// Its centre on the stage.
  double x = 0;
  double y = 0;
  double vy = 0;

  /// How much it counts toward an arcade target.
  int value = 1;
  MatchSize matchSize = MatchSize::None;

  /// From the moment a run takes it until it has popped.
  bool removed = false;
  bool isDropping = false;
  bool isSwapping = false;
  /// Part of the move that the hint shows.
  bool highlighted = false;

  /// What a removed tile needs in order to come back.
  struct Refill {
    int framesPopping = 0;
    /// Drawn at once, so that a board saved in mid-pop does not hold the same run again.
    int type = kNoKind;
    /// 1 for the lowest of the new tiles of its column.
    int height = 0;
    /// How many columns were refilled with it.
    int columns = 0;
  } refill;

  [[nodiscard]] bool atRest() const { return !removed && !isDropping && !isSwapping; }
};

}  // namespace game
