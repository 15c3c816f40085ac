// The play context's pools of items not yet drawn, which it holds apart from its switches.
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "game/model/ConstClass.h"
#include "game/model/ItemPools.h"
#include "game/model/SharedList.h"
#include "game/model/TGlobalClass.h"

namespace game {
namespace {

TEST(ItemPools, ACopiedContextSharesItsListsButAListGivenToOneIsItsOwn) {
  TGlobalClass context;
  EXPECT_EQ(context.pools().unusedItemAr.size(), static_cast<std::size_t>(kSceneCount));
  context.pools().unusedItemArClassic = std::vector{1, 2, 3};

  TGlobalClass copy = context;
  copy.pools().unusedItemArClassic->pop_back();
  copy.pools().unusedItemArMirror = std::vector{7};
  EXPECT_EQ(*context.pools().unusedItemArClassic, (std::vector{1, 2}));
  EXPECT_TRUE(context.pools().unusedItemArMirror.empty());

  context = TGlobalClass();
  EXPECT_EQ(context.pools().unusedItemAr.size(), static_cast<std::size_t>(kSceneCount));
  EXPECT_TRUE(context.pools().unusedItemArClassic.empty());
  EXPECT_EQ(*copy.pools().unusedItemArClassic, (std::vector{1, 2}));
  EXPECT_EQ(*copy.pools().unusedItemArMirror, std::vector{7});
}

}  // namespace
}  // namespace game
