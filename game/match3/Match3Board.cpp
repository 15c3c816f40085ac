/*
 * Runs a match-3 board one frame at a time. A swap slides, is judged, and is either paid for or
 * undone; removed tiles pop, come back and fall. Once all is at rest and moveTile_ is set, the
 * board settles: the goal is offered the bottom row, then runs are removed, which sets moveTile_
 * again and repeats the cycle. A settle that removes nothing ends in comeToRest(), which decides
 * between a win, a loss, a reshuffle and waiting for the player.
 */
#include "game/match3/Match3Board.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "game/match3/Match3Runs.h"
#include "platform/core/Random.h"

namespace game {
namespace {

constexpr double kFramesPerSecond = 30;
/// As long as the banner takes to fly in.
constexpr int kAnnounceFrames = 45;
constexpr double kBelowStage = 900;
constexpr double kAboveStage = -80;

/// How far a row has come on its way off the stage, from 0 to 1. The bottom row leaves first and fastest.
double leavingProgress(int row, double seconds) {
  // Row 7 starts after 0.16 s and takes 0.65 s; row 0 starts after 0.72 s and takes a full second,
  // so it is the last to be gone, at 1.72 s.
  const double delay = 0.08 * (9 - row);
  const double duration = 1 - 0.05 * row;
  return std::clamp((seconds - delay) / duration, 0.0, 1.0);
}

bool liesInRun(const std::vector<Match3Run>& runs, BoardCell cell) {
  return std::ranges::any_of(runs, [cell](const Match3Run& run) { return std::ranges::count(run, cell) > 0; });
}

}  // namespace

Match3Board::Match3Board(const Match3Variant& variant, const Match3Position& position, Match3Goal& goal,
                         platform::Random& random)
    : variant_(variant),
      goal_(goal),
      random_(random),
      availableTypeAr_(position.availableTypeAr),
      tiles_(variant, position.tileTypeAr),
      totalMoveLeft_(position.totalMoveLeft),
      gameover_(position.totalMoveLeft <= 0) {}

void Match3Board::update() {
  ++phaseFrames_;
  if (phase_ == Phase::Playing) {
    movePops();
    if (swap_) moveSwap();
    movePieces();
  } else if (phase_ == Phase::AnnouncingReshuffle && phaseFrames_ >= kAnnounceFrames) {
    enter(Phase::Reshuffling);
  } else if (phase_ == Phase::Reshuffling) {
    tweenAllDown();
  }
}

Match3Position Match3Board::position() const {
  Match3Position position{availableTypeAr_, tiles_.kinds(), totalMoveLeft_};
  // startSwap() has already exchanged the tiles, so an unjudged swap is reversed in the copy. A
  // swap back has put them in their old cells again and needs nothing.
  if (swap_ && !swap_->swapBack) {
    std::swap(position.tileTypeAr[swap_->firstTile.idx()], position.tileTypeAr[swap_->lastTile.idx()]);
  }
  return position;
}

bool Match3Board::canTouch(BoardCell cell) const {
  // gameover_ is set as soon as the last move is paid, which keeps input out while its cascade
  // still runs.
  return phase_ == Phase::Playing && !swap_ && !gameover_ && !goal_.reached() && cell.onBoard() &&
         tiles_[cell].atRest();
}

bool Match3Board::swapTile(BoardCell firstTile, BoardCell lastTile) {
  // A distance of 1 rules out diagonal neighbours as well as a cell paired with itself.
  const int distance = std::abs(firstTile.col - lastTile.col) + std::abs(firstTile.row - lastTile.row);
  if (distance != 1 || !canTouch(firstTile) || !canTouch(lastTile)) return false;
  startSwap({firstTile, lastTile});
  return true;
}

void Match3Board::startSwap(Swap swap) {
  // The tiles change cells at once; the frames that follow only slide their places on the stage.
  // Calling this again with the same cells therefore undoes the swap.
  tiles_.exchange(swap.firstTile, swap.lastTile);
  tiles_[swap.firstTile].isSwapping = tiles_[swap.lastTile].isSwapping = true;
  swap_ = swap;
}

void Match3Board::moveSwap() {
  const double progress = static_cast<double>(++swap_->frame) / kSwapFrames;
  const auto slide = [&](BoardCell from, BoardCell to) {
    Match3Object& tile = tiles_[to];
    tile.x = std::lerp(variant_.cellX(from.col), variant_.cellX(to.col), progress);
    tile.y = std::lerp(variant_.cellY(from.row), variant_.cellY(to.row), progress);
    tile.isSwapping = swap_->frame < kSwapFrames;
  };
  slide(swap_->firstTile, swap_->lastTile);
  slide(swap_->lastTile, swap_->firstTile);
  if (swap_->frame < kSwapFrames) return;

  // swap_ is emptied before the judging, because judgeSwap() may start the swap back and store it
  // there.
  const Swap ended = *std::exchange(swap_, std::nullopt);
  if (!ended.swapBack) judgeSwap(ended);
}

void Match3Board::judgeSwap(Swap swap) {
  const std::vector<Match3Run> runs = lookForMatches(tiles_.restingKinds());
  // Only a run through one of the two swapped cells makes the swap count. A run elsewhere does
  // not, and an undone swap costs no move.
  if (!liesInRun(runs, swap.firstTile) && !liesInRun(runs, swap.lastTile)) {
    startSwap({.firstTile = swap.firstTile, .lastTile = swap.lastTile, .swapBack = true});
    if (variant_.scoldsWrongSwap) combo_ = 0;
    swapUndone.emit();
    return;
  }
  // The move is paid after its own bonuses, which can therefore save the last one.
  findAndRemoveOneMatch();
  // With 1 move left and a bonus of 1, the count goes to 2 and back to 1, and play goes on.
  gameover_ = --totalMoveLeft_ <= 0;
  movesChanged.emit();
}

void Match3Board::movePops() {
  for (Match3Object& tile : tiles_) {
    if (!tile.removed || ++tile.refill.framesPopping < kPopFrames) continue;
    tiles_.respawn(tile, goal_.respawnKind(tile));
    tileRespawned.emit();
  }
}

void Match3Board::movePieces() {
  const bool moved = tiles_.fall();
  // A settle waits for a running swap too: closing gaps under it would pull its two tiles apart.
  if (moved || !moveTile_ || !tiles_.atRest()) return;
  // moveTile_ stays set while the settle is held, so the question is put again on the next frame.
  if (holdsSettle && holdsSettle()) return;

  // Cleared before the two removal steps, since addNewPieces() sets it again. If it is still clear
  // after them, nothing was removed.
  moveTile_ = false;
  checkStampRow();
  findAndRemoveOneMatch();
  if (!moveTile_) comeToRest();
}

void Match3Board::checkStampRow() {
  for (int col = 0; col < kBoardSize; ++col) {
    const BoardCell cell{col, kBoardSize - 1};
    if (goal_.collect(tiles_[cell])) addNewPieces({cell});
  }
}

void Match3Board::findAndRemoveOneMatch() {
  const MarkedRuns runs = markRuns(tiles_, variant_);
  if (runs.cells.empty()) return;

  // The combo carries over from one move to the next. It goes back to 0 when the idle hint comes,
  // or on a wrong swap if the variant scolds it.
  combo_ = std::min(combo_ + 1, kLongestCombo);
  stopHint();
  matched.emit(combo_);
  for (const int bonus : runs.moveBonuses) {
    totalMoveLeft_ += bonus;
    bonusMovesWon.emit(bonus);
    movesChanged.emit();
  }
  addNewPieces(runs.cells);
}

/// `cells` come column by column from the top, so lifting one never moves a later one.
void Match3Board::addNewPieces(const std::vector<BoardCell>& cells) {
  std::array<int, kBoardSize> heights{};
  for (const BoardCell cell : cells) ++heights[cell.col];
  const int columns = kBoardSize - static_cast<int>(std::ranges::count(heights, 0));

  // The counts are used twice: first to find how many columns are hit, then as a running number
  // within each column. Two cells in column 3 and one in column 5 give columns = 2 and heights 1,
  // 2 and 1.
  heights.fill(0);
  for (const BoardCell cell : cells) {
    Match3Object& tile = tiles_[cell];
    tile.removed = true;
    tile.refill = {.type = random_.pick(availableTypeAr_), .height = ++heights[cell.col], .columns = columns};
    goal_.count(tile);
    tileRemoved.emit(tile);
    tiles_.affectAbove(cell);
  }
  moveTile_ = true;
}

void Match3Board::comeToRest() {
  if (gameover_) lastMoveSettled.emit();
  // Worked out anew, as bonuses won in the cascade may have raised the count above 0. The goal is
  // looked at first, so reaching it with the last move is a win.
  gameover_ = totalMoveLeft_ <= 0;
  if (goal_.reached()) {
    enter(Phase::Won);
  } else if (gameover_) {
    enter(Phase::Lost);
  } else if (!lookForPossibles(tiles_.kinds())) {
    stopHint();
    enter(Phase::AnnouncingReshuffle);
  } else {
    cameToRest.emit();
  }
}

void Match3Board::tweenAllDown() {
  const double seconds = phaseFrames_ / kFramesPerSecond;
  for (Match3Object& tile : tiles_) {
    tile.y = std::lerp(variant_.cellY(tile.cell.row), kBelowStage, leavingProgress(tile.cell.row, seconds));
  }
  // Row 0 leaves last, so this holds from the 52nd frame of the phase.
  if (leavingProgress(0, seconds) < 1) return;

  Match3Grid kinds = tiles_.kinds();
  shuffleTile(kinds, availableTypeAr_, random_);
  for (Match3Object& tile : tiles_) {
    tile.type = kinds[tile.cell.idx()];
    tile.y = kAboveStage;
    tile.isDropping = true;
  }
  // The new tiles have to land and settle like any others before the board comes to rest.
  moveTile_ = true;
  enter(Phase::Playing);
}

void Match3Board::enter(Phase phase) {
  phase_ = phase;
  phaseFrames_ = 0;
  phaseChanged.emit(phase);
}

void Match3Board::countIdleFrame() {
  if (phase_ != Phase::Playing || gameover_ || highlightPossibleTile_) return;
  // The hint comes on the 301st idle frame, about ten seconds in.
  if (++idleDuration_ <= kIdleFramesBeforeHint) return;
  combo_ = 0;
  highlightPossible();
}

std::optional<PossibleMove> Match3Board::highlightPossible(int avoidedKind) {
  stopHint();
  highlightPossibleTile_ = true;
  std::optional<PossibleMove> move = lookForPossibles(tiles_.kinds(), avoidedKind);
  // When only the avoided kind has a move, that move is shown after all.
  if (!move) move = lookForPossibles(tiles_.kinds());
  if (move) {
    for (const BoardCell cell : *move) tiles_[cell].highlighted = true;
  }
  return move;
}

void Match3Board::stopHint() {
  highlightPossibleTile_ = false;
  idleDuration_ = 0;
  for (Match3Object& tile : tiles_) tile.highlighted = false;
}

}  // namespace game
