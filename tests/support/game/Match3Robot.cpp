/*
 * Turns a swap chosen by the strategy into a finger's drag on the board that shows. Each move
 * waits for the tiles to rest, reads the grid, picks a swap and drags it, so the choice is made on
 * tiles that no longer move. The screen is looked up again at each use rather than kept.
 */
#include "tests/support/game/Match3Robot.h"

#include <stdexcept>

#include "game/match3/Match3MiniGameArcade.h"
#include "game/match3/Match3Screen.h"
#include "game/runtime/Global.h"
#include "platform/display/Image.h"
#include "tests/support/game/Match3Strategy.h"
#include "tests/support/game/Screens.h"

namespace support {
namespace {

/// As long as the end banner takes to fly in and out, with some to spare.
constexpr platform::Seconds kEndBanner = 3s;
constexpr int kMoveLimit = 400;

// Kinds of the arcade targets still unfulfilled; empty on other boards, where the strategy then
// favours no kind.
std::vector<int> wantedKinds(const game::Match3Screen& screen) {
  std::vector<int> wanted;
  if (const auto* arcade = dynamic_cast<const game::Match3MiniGameArcade*>(&screen); arcade && arcade->targets()) {
    for (const game::ArcadeTarget& target : arcade->targets()->list()) {
      if (!target.fulfilled()) wanted.push_back(target.type);
    }
  }
  return wanted;
}

}  // namespace

game::Match3Screen& Match3Robot::screen() {
  auto* shown = dynamic_cast<game::Match3Screen*>(support::currentScreen());
  if (!shown || !shown->ready() || !shown->board()) throw std::runtime_error("no match-3 board shows");
  return *shown;
}

void Match3Robot::drag(game::BoardCell from, game::BoardCell to) {
  const platform::Image& tile = screen().view()->tileAt(from);
  const platform::Point start = HeadlessStage::centerOf(tile);
  // One and a half cells toward the neighbour carries the finger past the tile's edge, whatever the scale.
  const platform::Point end{start.x + 1.5 * game::kColumnPitch * (to.col - from.col),
                            start.y + 1.5 * game::kRowPitch * (to.row - from.row)};
  stage_.drag(start, end);
}

// A finished board counts as rest even if its tiles still move, so callers must check finished()
// themselves. The check throws if the board's screen goes away meanwhile.
bool Match3Robot::waitForRest() {
  return stage_.waitUntil(
      [] {
        const game::Match3Board* board = screen().board();
        return board->still() || board->finished();
      },
      60s);
}

bool Match3Robot::playGreedyMove() {
  if (!waitForRest()) return false;
  game::Match3Screen& shown = screen();
  if (shown.board()->finished()) return false;
  const auto swap = cascadingSwap(shown.board()->tiles().kinds(), wantedKinds(shown));
  if (!swap) return false;
  drag(swap->from, swap->to);
  return true;
}

void Match3Robot::playToTheEnd() {
  // The loop's work is in its condition; the limit ends a game that keeps offering swaps.
  for (int move = 0; move < kMoveLimit && playGreedyMove(); ++move) {
  }
  stage_.wait(kEndBanner);
}

}  // namespace support
