// Everything in which the story's board and the arcade's differ, apart from their goals.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "game/match3/Match3Grid.h"

namespace game {

constexpr double kColumnPitch = 68.5;
constexpr double kRowPitch = 69.2;

struct Match3Variant {
  struct KindGroup {
    int first;
    int last;
  };

  /// The centre of the top left cell.
  double left;
  double top;
  double tileScale;

  /// A level plays with one kind out of each group.
  std::span<const KindGroup> kindGroups;
  /// Textures of the atlas "match3", from kind 1 on.
  std::span<const std::string_view> pictures;
  /// The strip beside the board, in the atlas "game": the arcade's has its three target slots closer together.
  std::string_view sidePanel;

  /// The moves given back.
  int bonusForFour;
  int bonusForFive;
  int bonusForCrossing;

  /// A swap that makes no run ends the combo and is heard.
  bool scoldsWrongSwap;

  [[nodiscard]] double cellX(int col) const { return left + kColumnPitch * col; }
  [[nodiscard]] double cellY(int row) const { return top + kRowPitch * row; }
  [[nodiscard]] std::string_view picture(int kind) const { return pictures[kind - 1]; }

  [[nodiscard]] std::vector<int> drawAvailableTypes(platform::Random& random) const;
  /// Whether `drawAvailableTypes` could have given these.
  [[nodiscard]] bool couldDraw(const std::vector<int>& availableTypes) const;
};

extern const Match3Variant kStoryMatch3;
extern const Match3Variant kArcadeMatch3;

}  // namespace game
