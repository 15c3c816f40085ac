// A hand for the match-3 boards: it drags tiles with one finger, as the player does, and plays a greedy game that
// follows each swap's cascade.
#pragma once

#include <optional>

#include "game/match3/Match3Grid.h"
#include "tests/support/HeadlessStage.h"

namespace game {
class Match3Screen;
}

namespace support {

class Match3Robot {
 public:
  explicit Match3Robot(HeadlessStage& stage) : stage_(stage) {}

  /// The match-3 screen that shows, built. Throws when there is none.
  [[nodiscard]] static game::Match3Screen& screen();

  /// Puts a finger on a tile and drags it past its edge toward a neighbour, one frame a step, then lifts it.
  void drag(game::BoardCell from, game::BoardCell to);
  /// Waits until the board is still, or over. False when it stays busy for a minute.
  bool waitForRest();
  /// Waits for rest and drags the greedy swap. False when the game is over or no swap is left.
  bool playGreedyMove();
  /// Plays greedily until the game is over, and then until its end banner has gone.
  void playToTheEnd();

 private:
  HeadlessStage& stage_;
};

}  // namespace support
