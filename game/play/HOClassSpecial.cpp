#include "game/play/HOClassSpecial.h"

#include "game/model/TGlobalClass.h"
#include "game/play/ListView.h"

namespace game {

void HOClassSpecial::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  createItems(pack, atlas);
  findList().setLength(listItemCount);
  if (!context().loadGame || !restoreSavedLists()) {
    for (int entry = 0; entry < listItemCount && entry < static_cast<int>(findList().unlisted().size()); ++entry) {
      const int id = findList().unlisted()[static_cast<std::size_t>(entry)];
      findList().list(id);
    }
  }
  finishItems();
}

void HOClassSpecial::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  listView().hidePictures();
  listView().showCounter(ListView::Counter::Hunt);
  countFound();
  // The finds fly to the counter.
  listView().gatherAtCounter();
}

// The entries the counter stands for are all on show from the start; the finds fly to the counter.
void HOClassSpecial::setListedItems() {
  for (int i = 0, listed = findList().entries(false); i < listed; ++i) {
    listView().placeAt(i, false, ListView::kCounterPlace);
    findList().showEntry(i, false, i);
  }
}

void HOClassSpecial::setDisplayedItems() { countFound(); }

}  // namespace game
