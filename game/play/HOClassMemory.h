// Memory levels: the whole list is shown large for a while, then hidden, and found from memory with a counter.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class HOClassMemory : public HOClass {
 public:
  using HOClass::HOClass;

  void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) override;

  /// Hiding the list puts the entries beside the counter.
  void setMemoryList(bool showList) override;
  [[nodiscard]] std::vector<platform::Rect> memoryListBounds() const override;
  void moveDisplayItems() override;

 protected:
  void setListedItems() override;
  void setDisplayedItems() override;
};

}  // namespace game
