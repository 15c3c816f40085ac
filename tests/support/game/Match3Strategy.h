// How the robot thinks about a match-3 board: it tries every swap and greedily takes the best. The simple player looks
// only at what a swap clears at once; the careful one follows the cascade that the tiles on the board make, and counts
// the moves that long runs and crossings give back.
#pragma once

#include <optional>
#include <vector>

#include "game/match3/Match3Grid.h"

namespace support {

struct TileSwap {
  game::BoardCell from;
  game::BoardCell to;
  /// The cells that it clears at once.
  std::vector<game::BoardCell> cleared;
};

/// Every swap that makes a run on a board that has none.
[[nodiscard]] std::vector<TileSwap> matchingSwaps(const game::Match3Grid& grid);

/// The swap that clears the most, favouring `wantedKinds` and the tiles under a goal item.
[[nodiscard]] std::optional<TileSwap> greedySwap(const game::Match3Grid& grid,
                                                 const std::vector<int>& wantedKinds = {});

/// The swap whose cascade, as far as the tiles on the board go, collects the most of `wantedKinds` and gives back the
/// most moves.
[[nodiscard]] std::optional<TileSwap> cascadingSwap(const game::Match3Grid& grid,
                                                    const std::vector<int>& wantedKinds = {});

}  // namespace support
