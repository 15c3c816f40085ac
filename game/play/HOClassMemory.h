// Memory levels: the whole list is shown large for a while, then hidden, and found from memory with a counter.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class TextTable;

/// The counter of the modes that list no entries: "Items Found", a line break, then "3  OF  6".
[[nodiscard]] std::string foundCounterText(const TextTable& texts, int found, int of);

class HOClassMemory : public HOClass {
 public:
  using HOClass::HOClass;

  void Kill() override;
  void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) override;

  /// True lays the unfound entries out over everything to be memorised; false hides them all beside the counter.
  void setMemoryList(bool showList);
  /// Where the entries laid out to be memorised show, in the play layer; none while the list is hidden.
  [[nodiscard]] std::vector<platform::Rect> memoryListBounds() const;
  /// Parks the entries below the stage while the help page is up.
  void moveDisplayItems();

 protected:
  void setListedItems() override;
  void setDisplayedItems() override;

 private:
  std::shared_ptr<ExtendTextField> itemsFoundText;
  void writeCounter();
};

}  // namespace game
