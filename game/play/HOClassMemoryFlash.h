// Memory Flash: the scene shows only five decoys of its findables; after the start tap the listed items are flashed
// in one at a time, each once the one before is found, and stay where they are when found.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class HOClassMemoryFlash : public HOClass {
 public:
  using HOClass::HOClass;

  static constexpr int kDecoys = 5;

  void initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) override;
  void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) override;
  void revealItem() override;

  /// The counter shows once the flashes start.
  void startFlashes() override;
  /// The listed items flash in in list order.
  [[nodiscard]] bool flashesLeft() const override;
  void flashNext() override;

 protected:
  void setListedItems() override;
  void removeItem(int targetIdx, int uiIdx) override;
  void setDisplayedItems() override;
  void touchItem(const ItemTouch& touch) override;
  void tweenFoundItem(int targetID, int uiIdx, int tweenCount) override;

 private:
  std::vector<int> decoyCandidates_;
  int flashed_ = 0;  ///< The listed items flashed in so far.
};

}  // namespace game
