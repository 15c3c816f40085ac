// Training: every findable of a scene in turn, shown as its picture, its silhouette and its name at once. A found item
// stays in the scene, and the next scene of the training list follows the last one without a result window.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class HOClassDebug : public HOClass {
 public:
  using HOClass::HOClass;

  void Kill() override;
  void initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) override;
  void revealItem() override;

  /// The silhouettes, one beside each picture of the list.
  [[nodiscard]] const std::vector<std::unique_ptr<HOObjects>>& silhouettes() const { return itemUIAr2; }

 protected:
  void setListedItems() override;
  void removeItem(int targetIdx, int uiIdx) override;
  void setDisplayedItems() override;
  void touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) override;
  void tweenFoundItem(int targetID, int uiIdx, int tweenCount) override;

 private:
  std::vector<std::unique_ptr<HOObjects>> itemUIAr2;  ///< The silhouettes.
  void show(int uiIdx);
};

}  // namespace game
