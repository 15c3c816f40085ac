/*
 * Makes the starting state of a board, either by drawing kinds and shuffling tiles or by checking
 * stored values, where a failed check gives nullopt instead of a partly filled position.
 */
#include "game/match3/Match3Position.h"

#include <algorithm>
#include <utility>

namespace game {

Match3Position Match3Position::deal(const Match3Variant& variant, int moves, platform::Random& random) {
  Match3Position position{.availableTypeAr = variant.drawAvailableTypes(random), .totalMoveLeft = moves};
  shuffleTile(position.tileTypeAr, position.availableTypeAr, random);
  return position;
}

std::optional<Match3Position> Match3Position::restore(const Match3Variant& variant, std::vector<int> available,
                                                      const std::vector<int>& kinds, int moves, int goalItems) {
  const auto belongs = [&](int kind) { return isGoalKind(kind) || std::ranges::count(available, kind) > 0; };
  // The size check lets the copy below fill the fixed array exactly. With goalItems at 0, a single
  // goal tile is enough to refuse the board.
  const bool sound = moves >= 0 && variant.couldDraw(available) && kinds.size() == kBoardCells &&
                     std::ranges::all_of(kinds, belongs) && std::ranges::count_if(kinds, isGoalKind) <= goalItems;
  if (!sound) return std::nullopt;

  Match3Position position{.availableTypeAr = std::move(available), .totalMoveLeft = moves};
  std::ranges::copy(kinds, position.tileTypeAr.begin());
  return position;
}

}  // namespace game
