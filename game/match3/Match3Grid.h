// The kinds on a match-3 board as a plain 8 x 8 array, and the questions that need nothing else: where the runs are,
// whether a swap could make one, and how to deal a fresh board.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace platform {
class Random;
}

namespace game {

constexpr int kBoardSize = 8;
constexpr int kBoardCells = kBoardSize * kBoardSize;

/// Stands for a tile that cannot be matched just now.
constexpr int kNoKind = 0;
/// The kinds above it are goal items, which never form a run.
constexpr int kGoalKindBase = 20;

[[nodiscard]] constexpr bool isGoalKind(int kind) { return kind > kGoalKindBase; }

/// Column 0 is at the left, row 0 at the top. Also used as an offset between two cells.
struct BoardCell {
  int col = 0;
  int row = 0;

  [[nodiscard]] static constexpr BoardCell ofIdx(int idx) { return {idx / kBoardSize, idx % kBoardSize}; }
  [[nodiscard]] constexpr int idx() const { return kBoardSize * col + row; }
  [[nodiscard]] constexpr bool onBoard() const { return col >= 0 && col < kBoardSize && row >= 0 && row < kBoardSize; }

  constexpr BoardCell operator+(BoardCell offset) const { return {col + offset.col, row + offset.row}; }
  bool operator==(const BoardCell&) const = default;
};

constexpr BoardCell kCellRight{1, 0};
constexpr BoardCell kCellLeft{-1, 0};
constexpr BoardCell kCellBelow{0, 1};
constexpr BoardCell kCellAbove{0, -1};

/// By `BoardCell::idx`.
using Match3Grid = std::array<int, kBoardCells>;

/// Three or more cells of one kind in a line, from the left or from the top.
using Match3Run = std::vector<BoardCell>;

/// The two tiles that stay, then the one to move.
using PossibleMove = std::array<BoardCell, 3>;

/// The cells beyond `from` in one direction, for as long as they have its kind.
[[nodiscard]] std::vector<BoardCell> sameKindBeyond(const Match3Grid& grid, BoardCell from, BoardCell direction);

/// The row runs from the top, then the column runs from the left.
[[nodiscard]] std::vector<Match3Run> lookForMatches(const Match3Grid& grid);

/// The first possible move by column, then row, passing over the moves of `skippedKind`.
[[nodiscard]] std::optional<PossibleMove> lookForPossibles(const Match3Grid& grid, int skippedKind = kNoKind);

/// Redraws all but the goal items until there is no run and at least one possible move.
void shuffleTile(Match3Grid& grid, const std::vector<int>& availableTypes, platform::Random& random);

}  // namespace game
