/*
 * Holds the numbers and pictures of the two boards, and draws or checks the kinds that a level
 * plays with. Drawing and checking go through the same groups in the same order, so a drawn list
 * can be stored and tested later.
 */
#include "game/match3/Match3Variant.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace game {
namespace {

// Both ends belong to a group and no groups overlap, so the drawn kinds all differ: five in the
// story, six in the arcade.
constexpr Match3Variant::KindGroup kStoryKinds[] = {{1, 1}, {2, 4}, {5, 6}, {7, 9}, {10, 11}};
constexpr Match3Variant::KindGroup kArcadeKinds[] = {{1, 2}, {3, 3}, {4, 4}, {5, 6}, {7, 8}, {9, 9}};

// The order matters: kind n shows entry n - 1, so kind 2 is the candle in the story and the hat in
// the arcade.
constexpr std::string_view kStoryPictures[] = {"camera",     "candle", "flashlight",    "flower", "football", "hat",
                                               "light_bulb", "love",   "poison_bottle", "pot",    "zippo"};
constexpr std::string_view kArcadePictures[] = {"camera", "hat",        "love",   "flashlight",
                                                "flower", "light_bulb", "candle", "poison_bottle",
                                                "pot",    "football",   "zippo",  "paper_note_clipped"};

}  // namespace

const Match3Variant kStoryMatch3{
    .left = 400,
    .top = 59,
    .tileScale = 1,
    .kindGroups = kStoryKinds,
    .pictures = kStoryPictures,
    .sidePanel = "ui_bg",
    .bonusForFour = 0,
    .bonusForFive = 1,
    .bonusForCrossing = 1,
    .scoldsWrongSwap = true,
};

const Match3Variant kArcadeMatch3{
    .left = 397,
    .top = 57,
    .tileScale = 0.9,
    .kindGroups = kArcadeKinds,
    .pictures = kArcadePictures,
    .sidePanel = "ui_bg_targets",
    .bonusForFour = 1,
    .bonusForFive = 2,
    .bonusForCrossing = 2,
    .scoldsWrongSwap = false,
};

std::vector<int> Match3Variant::drawAvailableTypes(platform::Random& random) const {
  std::vector<int> types;
  for (const KindGroup& group : kindGroups) types.push_back(random.between(group.first, group.last));
  return types;
}

bool Match3Variant::couldDraw(const std::vector<int>& availableTypes) const {
  // Lists of different length are not equal, so a kind too few or too many fails. For the story 1,
  // 3, 6, 8, 10 passes, but 3, 1, 6, 8, 10 does not, as 3 lies outside the first group.
  return std::ranges::equal(availableTypes, kindGroups,
                            [](int kind, const KindGroup& group) { return kind >= group.first && kind <= group.last; });
}

}  // namespace game
