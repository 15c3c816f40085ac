#include "tests/support/game/Match3Strategy.h"

#include <algorithm>
#include <array>
#include <optional>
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

// A move given back is worth about what a move collects.
constexpr int kMoveWorth = 3 * kUsefulTileWorth;
constexpr int kMovesForALongRun = 2;
constexpr int kMovesForFour = 1;
constexpr int kMovesForACrossing = 2;

/// Where the goal item stands, if the board has one.
std::optional<BoardCell> goalCell(const Match3Grid& grid) {
  const auto goal = std::ranges::find_if(grid, game::isGoalKind);
  if (goal == grid.end()) return std::nullopt;
  return BoardCell::ofIdx(static_cast<int>(goal - grid.begin()));
}

/// What one round of runs collects and gives back; the cleared cells are left empty. The tiles under the goal item
/// are as useful as the wanted kinds, for they bring it down.
int clearRuns(Match3Grid& grid, const std::vector<game::Match3Run>& runs, const std::vector<int>& wantedKinds) {
  const std::optional<BoardCell> goal = goalCell(grid);
  std::array<int, game::kBoardCells> value{};
  int worth = 0;
  for (const game::Match3Run& run : runs) {
    const int length = static_cast<int>(run.size());
    worth += kMoveWorth * (length >= 5 ? kMovesForALongRun : length == 4 ? kMovesForFour : 0);
    // The leading tile of a long run counts for more, and so does a tile where two runs cross.
    int& leading = value[static_cast<std::size_t>(run.front().idx())];
    leading = std::max(leading, std::min(length, 6) - 2);
    for (const BoardCell cell : run) {
      int& counted = value[static_cast<std::size_t>(cell.idx())];
      if (counted > 0 && cell != run.front()) {
        worth += kMoveWorth * kMovesForACrossing;
        counted = 3;
      }
      counted = std::max(counted, 1);
    }
  }
  for (int idx = 0; idx < game::kBoardCells; ++idx) {
    const int counted = value[static_cast<std::size_t>(idx)];
    if (counted == 0) continue;
    const BoardCell cell = BoardCell::ofIdx(idx);
    const bool underGoal = goal && cell.col == goal->col && cell.row > goal->row;
    const bool wanted = underGoal || std::ranges::count(wantedKinds, grid[static_cast<std::size_t>(idx)]) > 0;
    worth += wanted ? kUsefulTileWorth * counted : 1;
    grid[static_cast<std::size_t>(idx)] = game::kNoKind;
  }
  return worth;
}

/// Lets the tiles fall into the empty cells below them, leaving the cells above empty.
void fall(Match3Grid& grid) {
  for (int col = 0; col < game::kBoardSize; ++col) {
    int landing = game::kBoardSize - 1;
    for (int row = game::kBoardSize - 1; row >= 0; --row) {
      const int kind = grid[static_cast<std::size_t>(BoardCell{col, row}.idx())];
      if (kind != game::kNoKind) grid[static_cast<std::size_t>(BoardCell{col, landing--}.idx())] = kind;
    }
    for (; landing >= 0; --landing) grid[static_cast<std::size_t>(BoardCell{col, landing}.idx())] = game::kNoKind;
  }
}

int cascadeWorth(const Match3Grid& before, const TileSwap& swap, const std::vector<int>& wantedKinds) {
  Match3Grid grid = swapped(before, swap.from, swap.to);
  int sum = 0;
  for (auto runs = game::lookForMatches(grid); !runs.empty(); runs = game::lookForMatches(grid)) {
    sum += clearRuns(grid, runs, wantedKinds);
    fall(grid);
  }
  // The lower the goal item ends, the nearer it is to being collected.
  if (const auto goal = goalCell(grid)) sum += kUsefulTileWorth * goal->row;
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

std::optional<TileSwap> cascadingSwap(const Match3Grid& grid, const std::vector<int>& wantedKinds) {
  const std::vector<TileSwap> swaps = matchingSwaps(grid);
  if (swaps.empty()) return std::nullopt;
  return std::ranges::max(swaps, {}, [&](const TileSwap& swap) { return cascadeWorth(grid, swap, wantedKinds); });
}

}  // namespace support
