// Boards for the tests of the match-3 rules.
#pragma once

#include <initializer_list>
#include <string_view>

#include "game/match3/Match3Board.h"

namespace game {

/// The kind that `drawn` gives its "x" cells; the rest of the board never uses it.
constexpr int kDrawnKind = 9;

/// A board without a run or a possible move, with `rows` drawn over its top left: "x" for `kDrawnKind`, "G" for a goal
/// item, a digit for that kind and "." to leave the cell alone.
inline Match3Grid drawn(std::initializer_list<std::string_view> rows) {
  constexpr int kFiller[] = {1, 3, 4, 5, 7};
  Match3Grid grid;
  for (int idx = 0; idx < kBoardCells; ++idx) {
    const BoardCell cell = BoardCell::ofIdx(idx);
    grid[idx] = kFiller[(cell.col + 2 * cell.row) % 5];
  }
  BoardCell cell;
  for (const std::string_view row : rows) {
    for (const char mark : row) {
      if (mark != '.') grid[cell.idx()] = mark == 'x' ? kDrawnKind : mark == 'G' ? kGoalKindBase + 1 : mark - '0';
      ++cell.col;
    }
    cell = {0, cell.row + 1};
  }
  return grid;
}

inline Match3Position positionOf(const Match3Grid& grid, int moves) {
  return {{1, 3, 4, 5, 7, kDrawnKind}, grid, moves};
}

inline void advance(Match3Board& board, int frames) {
  for (int frame = 0; frame < frames; ++frame) board.update();
}

/// False when the board is still busy after a minute.
inline bool settle(Match3Board& board) {
  for (int frame = 0; frame < 1800; ++frame) {
    if (board.still() || board.finished()) return true;
    board.update();
  }
  return false;
}

}  // namespace game
