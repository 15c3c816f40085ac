/*
 * Turns the runs found among the resting tiles into a size class and a count for each tile, and
 * into a list of bonus moves. markRuns takes one snapshot of the board, gives the first tile of
 * each run its count, then walks the runs cell by cell. A cell met a second time is a crossing,
 * which markCrossing rewrites as one shape.
 */
#include "game/match3/Match3Runs.h"

#include <algorithm>

namespace game {
namespace {

MatchSize sizeOfRun(std::size_t length) {
  switch (length) {
    case 3:
      return MatchSize::Three;
    case 4:
      return MatchSize::Four;
    case 5:
      return MatchSize::Five;
    default:
      return MatchSize::More;
  }
}

/// What the leading tile counts: 1 for a run of three, up to 4.
int leadingValue(MatchSize size) { return static_cast<int>(size); }

int bonusForRun(MatchSize size, const Match3Variant& variant) {
  // Runs longer than five earn the same as five. The story's 0 for four leaves no entry in
  // moveBonuses.
  if (size >= MatchSize::Five) return variant.bonusForFive;
  return size == MatchSize::Four ? variant.bonusForFour : 0;
}

/// Makes one shape of the two runs that meet at `crossing`, led by the tile they share.
void markCrossing(Match3Tiles& tiles, const Match3Grid& grid, BoardCell crossing) {
  // Two runs of three share one tile, 3 + 3 - 1 = 5 cells, which leaves four arms around the
  // crossing. A longer run gives more arms and the class More.
  constexpr std::size_t kArmsOfTwoShortRuns = 4;
  std::vector<BoardCell> arms;
  for (const BoardCell direction : {kCellRight, kCellLeft, kCellBelow, kCellAbove}) {
    std::ranges::copy(sameKindBeyond(grid, crossing, direction), std::back_inserter(arms));
  }
  const MatchSize size = arms.size() == kArmsOfTwoShortRuns ? MatchSize::Five : MatchSize::More;
  for (const BoardCell cell : arms) {
    tiles[cell].matchSize = size;
    tiles[cell].value = 1;
  }
  tiles[crossing].matchSize = size;
  tiles[crossing].value = leadingValue(size);
}

}  // namespace

MarkedRuns markRuns(Match3Tiles& tiles, const Match3Variant& variant) {
  const Match3Grid grid = tiles.restingKinds();
  const std::vector<Match3Run> runs = lookForMatches(grid);
  // Counts are set before crossings are looked at, because markCrossing overwrites them. Where one
  // tile leads two runs, max keeps the larger count.
  for (const Match3Run& run : runs) {
    Match3Object& first = tiles[run.front()];
    first.value = std::max(first.value, leadingValue(sizeOfRun(run.size())));
  }

  MarkedRuns marked;
  for (const Match3Run& run : runs) {
    const MatchSize size = sizeOfRun(run.size());
    if (const int bonus = bonusForRun(size, variant)) marked.moveBonuses.push_back(bonus);
    for (const BoardCell cell : run) {
      if (std::ranges::find(marked.cells, cell) == marked.cells.end()) {
        marked.cells.push_back(cell);
        // The larger class stays: a crossing earlier in this run may already have raised the cells
        // still to come.
        tiles[cell].matchSize = std::max(tiles[cell].matchSize, size);
      } else {
        // Comes on top of the bonus for a long run: in the arcade, a four crossing a three gives 1
        // and 2.
        marked.moveBonuses.push_back(variant.bonusForCrossing);
        markCrossing(tiles, grid, cell);
      }
    }
  }
  std::ranges::sort(marked.cells, {}, &BoardCell::idx);
  return marked;
}

}  // namespace game
