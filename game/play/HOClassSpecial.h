// The item hunt: twenty things of one kind in any order, with a line that names the kind and counts the finds in place
// of a list.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class HOClassSpecial : public HOClass {
 public:
  using HOClass::HOClass;

  void initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) override;
  void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) override;

 protected:
  void setListedItems() override;
  void setDisplayedItems() override;
};

}  // namespace game
