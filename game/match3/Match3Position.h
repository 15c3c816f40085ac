// A match-3 board as it is dealt and saved: all that is needed to take it up again.
#pragma once

#include <optional>
#include <vector>

#include "game/match3/Match3Variant.h"

namespace game {

struct Match3Position {
  std::vector<int> availableTypeAr;
  Match3Grid tileTypeAr{};
  int totalMoveLeft = 0;

  [[nodiscard]] static Match3Position deal(const Match3Variant& variant, int moves, platform::Random& random);
  /// Nothing when the stored lists are not a board of this variant with at most `goalItems` goal items.
  [[nodiscard]] static std::optional<Match3Position> restore(const Match3Variant& variant, std::vector<int> available,
                                                             const std::vector<int>& kinds, int moves, int goalItems);
};

}  // namespace game
