/*
 * Answers questions about a bare array of kinds, without any state of its own. Runs are found by
 * walking each row and column with sameKindBeyond(); possible moves by laying a few patterns of
 * three cells over each cell. shuffleTile() uses both searches to decide whether a random deal can
 * be kept.
 */
#include "game/match3/Match3Grid.h"

#include <span>

#include "platform/core/Random.h"

namespace game {
namespace {

constexpr std::size_t kShortestRun = 3;

/// A pair of one kind, at the anchor and at `mustHave`, and the cells from which a third could be swapped into line.
struct MovePattern {
  BoardCell mustHave;
  std::span<const BoardCell> needOne;
};

// Offsets are counted from the anchor. With a pair at columns 0 and 1, {-2, 0} moves right into
// column -1 and {2, -1} moves down into column 2. Partners lie only to the right or below, because
// each cell gets its turn as the anchor.
constexpr BoardCell kBesideRowPair[] = {{-2, 0}, {-1, -1}, {-1, 1}, {2, -1}, {2, 1}, {3, 0}};
constexpr BoardCell kBesideRowGap[] = {{1, -1}, {1, 1}};
constexpr BoardCell kBesideColumnPair[] = {{0, -2}, {-1, -1}, {1, -1}, {-1, 2}, {1, 2}, {0, 3}};
constexpr BoardCell kBesideColumnGap[] = {{-1, 1}, {1, 1}};

constexpr MovePattern kMovePatterns[] = {
    {{1, 0}, kBesideRowPair},
    {{2, 0}, kBesideRowGap},
    {{0, 1}, kBesideColumnPair},
    {{0, 2}, kBesideColumnGap},
};

bool matchType(const Match3Grid& grid, BoardCell cell, int kind) {
  return cell.onBoard() && grid[cell.idx()] == kind && kind != kNoKind && !isGoalKind(kind);
}

std::optional<PossibleMove> matchPattern(const Match3Grid& grid, BoardCell anchor, const MovePattern& pattern) {
  const int kind = grid[anchor.idx()];
  const BoardCell partner = anchor + pattern.mustHave;
  // This also turns away an anchor that is a goal item or kNoKind, since matchType() refuses those
  // kinds even when they are equal.
  if (!matchType(grid, partner, kind)) return std::nullopt;
  for (const BoardCell offset : pattern.needOne) {
    if (matchType(grid, anchor + offset, kind)) return PossibleMove{anchor, partner, anchor + offset};
  }
  return std::nullopt;
}

void scanLine(const Match3Grid& grid, BoardCell start, BoardCell direction, std::vector<Match3Run>& runs) {
  while (start.onBoard()) {
    const std::vector<BoardCell> rest = sameKindBeyond(grid, start, direction);
    if (1 + rest.size() >= kShortestRun) {
      Match3Run& run = runs.emplace_back(1, start);
      run.insert(run.end(), rest.begin(), rest.end());
    }
    // Goes on behind the last cell of the same kind, so five in a line are reported as one run and
    // not as three overlapping ones.
    start = (rest.empty() ? start : rest.back()) + direction;
  }
}

}  // namespace

std::vector<BoardCell> sameKindBeyond(const Match3Grid& grid, BoardCell from, BoardCell direction) {
  std::vector<BoardCell> cells;
  for (BoardCell cell = from + direction; matchType(grid, cell, grid[from.idx()]); cell = cell + direction) {
    cells.push_back(cell);
  }
  return cells;
}

std::vector<Match3Run> lookForMatches(const Match3Grid& grid) {
  std::vector<Match3Run> runs;
  for (int row = 0; row < kBoardSize; ++row) scanLine(grid, {0, row}, kCellRight, runs);
  for (int col = 0; col < kBoardSize; ++col) scanLine(grid, {col, 0}, kCellBelow, runs);
  return runs;
}

std::optional<PossibleMove> lookForPossibles(const Match3Grid& grid, int skippedKind) {
  for (int idx = 0; idx < kBoardCells; ++idx) {
    if (grid[idx] == skippedKind) continue;
    for (const MovePattern& pattern : kMovePatterns) {
      if (const auto move = matchPattern(grid, BoardCell::ofIdx(idx), pattern)) return move;
    }
  }
  return std::nullopt;
}

void shuffleTile(Match3Grid& grid, const std::vector<int>& availableTypes, platform::Random& random) {
  // The kinds must allow a board that passes both tests, as the loop has no other way out.
  do {
    for (int& kind : grid) {
      if (!isGoalKind(kind)) kind = random.pick(availableTypes);
    }
  } while (!lookForMatches(grid).empty() || !lookForPossibles(grid));
}

}  // namespace game
