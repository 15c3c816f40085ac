// The play context's pools of items not yet drawn, which it holds apart from its switches.
#include <array>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/ConstClass.h"
#include "game/model/ItemPools.h"
#include "game/model/SharedList.h"
#include "game/model/TGlobalClass.h"

namespace game {
namespace {

// A list is held through a shared handle. Copying a context copies the handles, so a change made
// through one is seen by the other, while assigning a new vector gives that context a list of its
// own.
TEST(ItemPools, ACopiedContextSharesItsListsButAListGivenToOneIsItsOwn) {
  TGlobalClass context;
  EXPECT_EQ(context.pools().unusedItemAr.size(), static_cast<std::size_t>(kSceneCount));
  context.pools().unusedItemArClassic = std::vector{1, 2, 3};

  TGlobalClass copy = context;
  // The pop turns {1, 2, 3} into {1, 2} for both contexts, but the mirror list assigned next
  // belongs to the copy alone.
  copy.pools().unusedItemArClassic->pop_back();
  copy.pools().unusedItemArMirror = std::vector{7};
  EXPECT_EQ(*context.pools().unusedItemArClassic, (std::vector{1, 2}));
  EXPECT_TRUE(context.pools().unusedItemArMirror.empty());

  // A fresh context lets go of the old lists without emptying them: the copy still holds {1, 2}.
  context = TGlobalClass();
  EXPECT_EQ(context.pools().unusedItemAr.size(), static_cast<std::size_t>(kSceneCount));
  EXPECT_TRUE(context.pools().unusedItemArClassic.empty());
  EXPECT_EQ(*copy.pools().unusedItemArClassic, (std::vector{1, 2}));
  EXPECT_EQ(*copy.pools().unusedItemArMirror, std::vector{7});
}

TEST(ItemPools, EachModeOfTheClassicFamilyDrawsFromItsOwnPoolAndEveryOtherFromTheClassicOne) {
  struct Row {
    SaveMode mode;
    // A pointer to member names the expected pool without going through of(), the function under
    // test.
    IntList ItemPools::*pool;
  };
  const std::array<Row, kModeCount> rows = {{
      {SaveMode::Arcade, &ItemPools::unusedItemArClassic},
      {SaveMode::Story, &ItemPools::unusedItemArClassic},
      {SaveMode::Classic, &ItemPools::unusedItemArClassic},
      {SaveMode::Mirror, &ItemPools::unusedItemArMirror},
      {SaveMode::MagicLens, &ItemPools::unusedItemArMagicLens},
      {SaveMode::Negative, &ItemPools::unusedItemArNegative},
      {SaveMode::HalfBaked, &ItemPools::unusedItemArHalfBaked},
      {SaveMode::Night, &ItemPools::unusedItemArNight},
      {SaveMode::Mystery, &ItemPools::unusedItemArMystery},
      {SaveMode::Memory, &ItemPools::unusedItemArClassic},
      {SaveMode::MemoryFlash, &ItemPools::unusedItemArClassic},
      {SaveMode::Survival, &ItemPools::unusedItemArClassic},
  }};
  for (const Row& row : rows) {
    ItemPools pools;
    // The assignment goes through the reference that of() returns, so it must land in the pool
    // itself. With new pools for each row, one filled list out of the seven proves that no other
    // was touched.
    pools.of(row.mode) = std::vector{static_cast<int>(row.mode) + 100};
    EXPECT_EQ(*(pools.*row.pool), std::vector{static_cast<int>(row.mode) + 100}) << static_cast<int>(row.mode);
    int filled = 0;
    for (IntList* each : {&pools.unusedItemArClassic, &pools.unusedItemArMirror, &pools.unusedItemArMagicLens,
                          &pools.unusedItemArNegative, &pools.unusedItemArHalfBaked, &pools.unusedItemArNight,
                          &pools.unusedItemArMystery}) {
      filled += each->empty() ? 0 : 1;
    }
    EXPECT_EQ(filled, 1) << static_cast<int>(row.mode);
  }
}

}  // namespace
}  // namespace game
