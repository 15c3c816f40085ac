// What the runs on a match-3 board are worth: each tile's size class and count, and the moves given back.
#pragma once

#include <vector>

#include "game/match3/Match3Tiles.h"

namespace game {

struct MarkedRuns {
  /// Each cell once, column by column from the top.
  std::vector<BoardCell> cells;
  /// One entry for each long run and each crossing that gives moves back.
  std::vector<int> moveBonuses;
};

/// Finds the runs among the tiles at rest, and gives their tiles a `matchSize` and a `value`.
[[nodiscard]] MarkedRuns markRuns(Match3Tiles& tiles, const Match3Variant& variant);

}  // namespace game
