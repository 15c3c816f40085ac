// Training: every findable of a scene in turn, shown as its picture, its silhouette and its name at once. A found item
// stays in the scene, and the next scene of the training list follows the last one without a result window.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class HOClassDebug : public HOClass {
 public:
  using HOClass::HOClass;

  void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) override;
  void revealItem() override;

 protected:
  void setListedItems() override;
  void removeItem(int targetIdx, int uiIdx) override;
  void setDisplayedItems() override;
  void touchItem(const ItemTouch& touch) override;
  void tweenFoundItem(int targetID, int uiIdx, int tweenCount) override;

 private:
  void show(int uiIdx);
};

}  // namespace game
