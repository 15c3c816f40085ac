/*
 * Sizes an arcade board from its level, shares its tiles out among three kinds and keeps the tally
 * as tiles are removed. The targets are drawn once by allocate(); count() then raises them until
 * reached() holds.
 */
#include "game/match3/ArcadeTargets.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace game {
namespace {

constexpr int kCountStep = 10;

int pointsFor(MatchSize size) {
  switch (size) {
    case MatchSize::More:
      return 60;
    case MatchSize::Five:
      return 45;
    case MatchSize::Four:
      return 30;
    default:
      return 20;
  }
}

}  // namespace

ArcadeMatch3Level ArcadeMatch3Level::of(int match3Level) {
  // Level 7 gives 40 moves, 90 tiles and a minTarget of 2; a negative level counts as 0.
  const int level = std::max(0, match3Level);
  return {.moves = 35 + 5 * (level / 5), .totalItems = 60 + 10 * (level / 2), .minTarget = 1 + level / 4};
}

ArcadeTargets::List ArcadeTargets::allocate(const ArcadeMatch3Level& level, std::vector<int> availableTypes,
                                            platform::Random& random) {
  List targets;
  int remaining = level.totalItems;
  for (ArcadeTarget& target : targets) {
    target.type = random.pick(availableTypes);
    std::erase(availableTypes, target.type);

    const int half = remaining / (2 * kCountStep);
    // Half of what remains, in tens, can fall below minTarget, so the two ends are put in order
    // first: 130 left with a minTarget of 11 gives the range 6 to 11. The last target draws
    // nothing and takes the rest.
    const auto [fewest, most] = std::minmax(level.minTarget, half);
    target.total = &target == &targets.back() ? remaining : kCountStep * random.between(fewest, most);
    remaining -= target.total;
  }
  return targets;
}

bool ArcadeTargets::reached() const { return std::ranges::all_of(targets_, &ArcadeTarget::fulfilled); }

void ArcadeTargets::count(const Match3Object& tile) {
  const auto target = std::ranges::find(targets_, tile.type, &ArcadeTarget::type);
  if (target == targets_.end()) return;
  target->current += tile.value;
  scored.emit(tile, pointsFor(tile.matchSize));
}

}  // namespace game
