#include "game/play/HOClassSpecial.h"

#include "game/model/TGlobalClass.h"
#include "game/play/PlayTable.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TextTable.h"

namespace game {
namespace {

/// The counter's place: the middle of the list area.
constexpr platform::Point kCounterPlace{90, 300};

}  // namespace

void HOClassSpecial::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  category_ = parts().texts.text("G_HO_Special_" + std::to_string(table().sceneIndex() + 1));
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
  for (const FindList::Entry& entry : findList().listEntries()) {
    if (entry.picture) entry.picture->image().visible = false;
  }
  itemsFoundText = std::make_shared<ExtendTextField>(kSlotTextWidth, 150, "", kMainFace, 23, 0x381B0E);
  itemsFoundText->style.autoScale = true;
  itemsFoundText->centerPivot();
  itemsFoundText->touchable = false;
  parts().layer.addChild(itemsFoundText);
  writeCounter();
  // The finds fly to the counter.
  for (const FindList::Entry& entry : findList().listEntries()) {
    if (entry.picture) entry.picture->display().setPosition(itemsFoundText->position());
  }
}

void HOClassSpecial::writeCounter() {
  if (!itemsFoundText) return;
  itemsFoundText->setText("Find " + category_ + "\n" + std::to_string(itemsToFind() - findList().entriesLeft()) +
                          "  OF  " + std::to_string(itemsToFind()));
  // Centred on the list's middle where it fits, else drawn back just inside the strip's middle slot.
  placeNearestInSlot(*itemsFoundText, kCounterPlace, 1);
}

// The entries the counter stands for are all on show from the start; the finds fly to the counter.
void HOClassSpecial::setListedItems() {
  for (int i = 0, listed = findList().entries(false); i < listed; ++i) {
    picture(i).display().setPosition(kCounterPlace);
    findList().showEntry(i, false, i);
  }
}

void HOClassSpecial::setDisplayedItems() { writeCounter(); }

void HOClassSpecial::Kill() {
  HOClass::Kill();
  if (itemsFoundText) itemsFoundText->removeFromParent();
  itemsFoundText.reset();
}

}  // namespace game
