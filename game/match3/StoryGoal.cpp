/*
 * Sizes a story board and runs its goal from saved progress. Removed tiles add to a counter; once
 * it reaches the target, a refill may turn a top tile into a goal item, and collecting that item
 * ends the goal.
 */
#include "game/match3/StoryGoal.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace game {

StoryMatch3Level StoryMatch3Level::of(int match3Level) {
  if (match3Level <= 0) return {.startingMove = 40, .minTarget = 40};
  // Integer division moves the numbers in steps: board 7 gets 35 + 5 * 2 = 45 moves and a target
  // of 90 + 5 * 3 = 105, and from board 44 on the target stays at 200.
  return {.startingMove = 35 + 5 * (match3Level / 3), .minTarget = std::min(200, 90 + 5 * (match3Level / 2))};
}

StoryGoal::StoryGoal(int minTarget, Progress progress, platform::Random& random)
    : minTarget_(minTarget), progress_(progress), random_(random) {}

double StoryGoal::barLevel() const {
  // The bar stays full while an item is on the board, although its tiles were already subtracted.
  if (progress_.stampOnBoardCount() > 0 || reached()) return 1;
  return std::min(1.0, static_cast<double>(progress_.itemProgress) / minTarget_);
}

bool StoryGoal::reached() const { return progress_.stampDroppedCount >= StoryMatch3Level::totalItems; }

void StoryGoal::count(const Match3Object&) { ++progress_.itemProgress; }

bool StoryGoal::getStamp() const {
  return progress_.itemProgress >= minTarget_ && progress_.stampOnBoardCount() == 0 && !reached();
}

int StoryGoal::respawnKind(const Match3Object& tile) {
  // The top tile of each refilled column draws for itself, so a refill may bring nothing and leave the item due.
  const bool wins = getStamp() && tile.cell.row == 0 && random_.between(1, tile.refill.columns) == 1;
  if (!wins) return tile.refill.type;
  // Subtracting instead of zeroing keeps the tiles removed beyond the target.
  progress_.itemProgress -= minTarget_;
  ++progress_.barFilledCount;
  return kGoalKindBase + random_.between(1, 2);
}

bool StoryGoal::collect(const Match3Object& tile) {
  if (!isGoalKind(tile.type)) return false;
  ++progress_.stampDroppedCount;
  collected.emit(tile);
  return true;
}

}  // namespace game
