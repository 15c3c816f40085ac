// What the player works toward on a match-3 board, as the board sees it.
#pragma once

#include "game/match3/Match3Object.h"

namespace game {

class Match3Goal {
 public:
  virtual ~Match3Goal() = default;

  [[nodiscard]] virtual bool reached() const = 0;

  /// A tile leaves the board. It still has its kind and its place on the stage.
  virtual void count(const Match3Object& tile) = 0;

  /// The kind with which a popped tile comes back.
  [[nodiscard]] virtual int respawnKind(const Match3Object& tile) { return tile.refill.type; }

  /// Offers a tile that has settled in the bottom row. True takes it off the board.
  [[nodiscard]] virtual bool collect(const Match3Object&) { return false; }
};

}  // namespace game
