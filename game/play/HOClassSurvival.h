// Survival: a run of levels on scenes drawn at random, each listing from a pool of its scene that lasts across levels
// and games, so that a scene seen again lists what it did not list before.
#pragma once

#include "game/play/HOClass.h"

namespace game {

class HOClassSurvival : public HOClass {
 public:
  using HOClass::HOClass;

  void initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) override;

 protected:
  /// As the engine's; silhouettes are darkened when they take a slot, as in the classic family.
  void setDisplayedItems() override;

 private:
  /// Fills the scene's pool with its findables not listed yet, when it is empty.
  void setUnusedIfEmpty();
};

}  // namespace game
