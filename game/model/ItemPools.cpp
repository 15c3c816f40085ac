/*
 * Picks the list a mode draws from through a table of member pointers indexed by the mode's
 * number. Survival gets the classic list here too; its lists by scene are not reached this way. A
 * number outside the table throws.
 */
#include "game/model/ItemPools.h"

#include <array>
#include <cstddef>

#include "game/model/ConstClass.h"

namespace game {
namespace {

// In the order of SaveMode.
constexpr std::array<IntList ItemPools::*, kModeCount> kPools = {
    &ItemPools::unusedItemArClassic,   &ItemPools::unusedItemArClassic,   &ItemPools::unusedItemArClassic,
    &ItemPools::unusedItemArMirror,    &ItemPools::unusedItemArMagicLens, &ItemPools::unusedItemArNegative,
    &ItemPools::unusedItemArHalfBaked, &ItemPools::unusedItemArNight,     &ItemPools::unusedItemArMystery,
    &ItemPools::unusedItemArClassic,   &ItemPools::unusedItemArClassic,   &ItemPools::unusedItemArClassic,
};

}  // namespace

IntList& ItemPools::of(SaveMode mode) { return this->*kPools.at(static_cast<std::size_t>(mode)); }

}  // namespace game
