// Express: one entry at a time, as a picture, an inverted picture or a word, each with a few seconds of its own. A
// found item flies to the list; a missed entry is dropped; the level ends after the last entry either way.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class HOClassExpress : public HOClass {
 public:
  using HOClass::HOClass;

  void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) override;

  /// The clock ran out on the entry on show: it counts as found, and the next one comes.
  bool entryTimedOut() override;

 protected:
  void setListedItems() override;
  void removeItem(int targetIdx, int uiIdx) override;
  void setDisplayedItems() override;
  void touchItem(const ItemTouch& touch) override;
  void getCorrectItem(int targetID, int uiIdx) override;
  void tweenFoundItem(int targetID, int uiIdx, int tweenCount) override;
  void addScore() override;

 private:
  void removeMissedItem(int targetIdx, int uiIdx);
  int randMode = 0;  ///< How the entry on show is shown: 0 picture, 1 inverted picture, 2 word.
  [[nodiscard]] bool onShow(int uiIdx) const;
  /// The entry on show: its item and its index in the list.
  int currentItemIdx_ = 0, currentItemUIIdx_ = 0;
  void completeEntry(int targetIdx, int uiIdx, bool leaveScene);
};

}  // namespace game
