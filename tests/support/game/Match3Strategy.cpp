#include "tests/support/game/Match3Strategy.h"

#include <algorithm>
#include <utility>

namespace support {
namespace {

using game::BoardCell;
using game::Match3Grid;

constexpr int kUsefulTileWorth = 10;

Match3Grid swapped(Match3Grid grid, BoardCell from, BoardCell to) {
  std::swap(grid[from.idx()], grid[to.idx()]);
  return grid;
}

int worth(const Match3Grid& before, const TileSwap& swap, const std::vector<int>& wantedKinds) {
  const Match3Grid grid = swapped(before, swap.from, swap.to);
  const auto goal = std::ranges::find_if(grid, game::isGoalKind);
  const BoardCell goalCell = BoardCell::ofIdx(static_cast<int>(goal - grid.begin()));
  int sum = goal == grid.end() ? 0 : kUsefulTileWorth * goalCell.row;
  for (const BoardCell cell : swap.cleared) {
    const bool underGoal = cell.col == goalCell.col && cell.row > goalCell.row;
    sum += underGoal || std::ranges::count(wantedKinds, grid[cell.idx()]) > 0 ? kUsefulTileWorth : 1;
  }
  return sum;
}

}  // namespace

std::vector<TileSwap> matchingSwaps(const Match3Grid& grid) {
  std::vector<TileSwap> swaps;
  for (int idx = 0; idx < game::kBoardCells; ++idx) {
    const BoardCell from = BoardCell::ofIdx(idx);
    for (const BoardCell to : {from + game::kCellRight, from + game::kCellBelow}) {
      if (!to.onBoard()) continue;
      TileSwap swap{from, to, {}};
      for (const game::Match3Run& run : game::lookForMatches(swapped(grid, from, to))) {
        swap.cleared.insert(swap.cleared.end(), run.begin(), run.end());
      }
      if (!swap.cleared.empty()) swaps.push_back(std::move(swap));
    }
  }
  return swaps;
}

std::optional<TileSwap> greedySwap(const Match3Grid& grid, const std::vector<int>& wantedKinds) {
  const std::vector<TileSwap> swaps = matchingSwaps(grid);
  if (swaps.empty()) return std::nullopt;
  return std::ranges::max(swaps, {}, [&](const TileSwap& swap) { return worth(grid, swap, wantedKinds); });
}

}  // namespace support
