/*
 * Lists the items of a Survival level by drawing at random from the scene's pool in the shared
 * context. Each drawn id leaves the pool, which is refilled only once it is empty, so an item does
 * not return before the pool has run out.
 */
#include "game/play/HOClassSurvival.h"

#include "game/model/ConstClass.h"
#include "game/model/ItemPools.h"
#include "game/model/Numbers.h"
#include "game/model/TGlobalClass.h"

namespace game {

void HOClassSurvival::setUnusedIfEmpty() {
  std::vector<int>& pool = context().pools().unusedItemAr->at(static_cast<std::size_t>(findList().pack()));
  if (!pool.empty()) return;
  for (const int id : findList().unlisted()) {
    // The refill can fall in the middle of a list, and this check keeps an item already on it from
    // being listed twice.
    if (!findList().at(id).listed) pool.push_back(id);
  }
}

void HOClassSurvival::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  createItems(pack, atlas);
  findList().setLength(listItemCount);
  if (!context().loadGame || !restoreSavedLists()) {
    for (int entry = 0; entry < listItemCount; ++entry) {
      setUnusedIfEmpty();
      std::vector<int>& pool = context().pools().unusedItemAr->at(static_cast<std::size_t>(findList().pack()));
      // A pool still empty after the refill has no findable left to give, and the list stays
      // shorter than asked.
      if (pool.empty()) break;
      const int at = RandomRange(0, static_cast<int>(pool.size()) - 1);
      const int id = pool[static_cast<std::size_t>(at)];
      pool.erase(pool.begin() + at);
      findList().list(id);
    }
  }
  finishItems();
}

void HOClassSurvival::setDisplayedItems() {
  HOClass::setDisplayedItems();
  if (context().HOMode != FindMode::SILHOUETTE_MODE) return;
  for (int ui = 0, entries = static_cast<int>(findList().listEntries().size()); ui < entries; ++ui) {
    const FindList::Entry& entry = findList().entry(ui);
    if (entry.hasPicture && entry.pictureShown) listView().darken(ui);
  }
}

}  // namespace game
