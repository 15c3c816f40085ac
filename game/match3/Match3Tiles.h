// The 64 tiles of a match-3 board in their slots, and how they move: falling, closing gaps and coming back from above.
#pragma once

#include <array>

#include "game/match3/Match3Object.h"
#include "game/match3/Match3Variant.h"

namespace game {

class Match3Tiles {
 public:
  /// Every tile rests in its cell.
  Match3Tiles(const Match3Variant& variant, const Match3Grid& kinds);

  [[nodiscard]] Match3Object& operator[](BoardCell cell) { return tileAr_[cell.idx()]; }
  [[nodiscard]] const Match3Object& operator[](BoardCell cell) const { return tileAr_[cell.idx()]; }
  [[nodiscard]] const Match3Object& withId(int id) const;

  /// Column by column, each from the top.
  [[nodiscard]] auto begin() { return tileAr_.begin(); }
  [[nodiscard]] auto end() { return tileAr_.end(); }
  [[nodiscard]] auto begin() const { return tileAr_.begin(); }
  [[nodiscard]] auto end() const { return tileAr_.end(); }

  /// The kinds that the slots will hold once every tile has popped and fallen.
  [[nodiscard]] Match3Grid kinds() const;
  /// The same, with `kNoKind` for every tile that is not at rest.
  [[nodiscard]] Match3Grid restingKinds() const;
  [[nodiscard]] bool atRest() const;

  /// Exchanges two slots. The tiles stay where they are on the stage.
  void exchange(BoardCell first, BoardCell last);
  /// Moves a tile to the top slot of its column, and those that were above it down by one.
  void affectAbove(BoardCell cell);
  /// Puts a popped tile above the board, to fall in with a new kind.
  void respawn(Match3Object& tile, int kind);
  /// One frame of falling. True when anything moved.
  bool fall();

 private:
  const Match3Variant& variant_;
  std::array<Match3Object, kBoardCells> tileAr_;
};

}  // namespace game
