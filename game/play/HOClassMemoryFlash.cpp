#include "game/play/HOClassMemoryFlash.h"

#include <algorithm>

#include "game/model/Numbers.h"
#include "game/play/PlayTable.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/SoundAsset.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;

void HOClassMemoryFlash::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  decoyCandidates_ = findList().unlisted();
  HOClass::initHOItems(pack, listItemCount, atlas);
}

void HOClassMemoryFlash::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  for (const Item& each : findList().allItems()) {
    const ItemType type = each.object->type();
    if (type == ItemType::AS_HO_OBJECT_ID || type == ItemType::AS_MULTIPLE_ID) {
      each.object->display().visible = false;
    }
  }
  for (const FindList::Entry& entry : findList().listEntries()) {
    if (entry.picture) entry.picture->image().visible = false;
  }
  for (const int id : *findList().listed()) std::erase(decoyCandidates_, id);
  for (int decoy = 0; decoy < kDecoys && !decoyCandidates_.empty(); ++decoy) {
    const int at = RandomRange(0, static_cast<int>(decoyCandidates_.size()) - 1);
    item(decoyCandidates_[static_cast<std::size_t>(at)]).display().visible = true;
    decoyCandidates_.erase(decoyCandidates_.begin() + at);
  }
  itemsFoundText = std::make_shared<ExtendTextField>(kSlotTextWidth, 200, "", kMainFace, 25, 0x381B0E);
  itemsFoundText->style.autoScale = true;
  itemsFoundText->centerPivot();
  itemsFoundText->setPosition(kSlotX, 270);
  itemsFoundText->touchable = false;
  itemsFoundText->visible = false;
  parts().layer.addChild(itemsFoundText);
  writeFoundCounter(itemsFoundText.get());
}

void HOClassMemoryFlash::setListedItems() {
  for (int i = 0, listed = findList().entries(false); i < listed; ++i) {
    if (findList().entry(i).found) {
      findList().countFoundEntry();
      continue;
    }
    picture(i).display().setPosition(100, 170 + 35.0 * i);
    findList().showEntry(i, false, i);
  }
}

void HOClassMemoryFlash::setDisplayedItems() { writeFoundCounter(itemsFoundText.get()); }

void HOClassMemoryFlash::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (event.getTouch(platform::TouchPhase::Began)) findList().touchBegan(tapped.id());
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (findList().foundCount() >= itemsToFind() || table().waitingForStart() || table().dragged()) return;
  if (!findList().touchEndsWhereBegan(tapped.id())) return;
  const int id = tapped.id();
  if (findList().sought(id)) {
    for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
      if (findList().entry(ui).id != id || !findList().entry(ui).pictureShown) continue;
      getCorrectItem(id, ui);
      return playFindSound();
    }
    return;
  }
  if (findList().isCoin(id)) return getCoin(id);
  if (findList().isLogo(id)) {
    if (!findList().flying(id)) getLogo();
    return;
  }
  parts().sounds.playSFX("wrong_click");
  findList().countMiss();
}

void HOClassMemoryFlash::tweenFoundItem(int targetID, int uiIdx, int /*tweenCount*/) {
  HOObjects& found = item(targetID);
  findList().flightStarted(targetID);
  if (targetID == findList().revealedIdx()) stopHintCircle();
  popItem(found, [this, targetID, uiIdx] {
    platform::delayedCall(scope(), 0.2s, [this, targetID, uiIdx] {
      if (stillPlaying()) removeItem(targetID, uiIdx);
    });
  });
}

void HOClassMemoryFlash::removeItem(int targetIdx, int uiIdx) {
  findList().hidePicture(uiIdx);
  settleBack(item(targetIdx), [this] { table().flashNextAfter(1s); });
  const int left = findList().entryDone();
  findList().flightLanded(targetIdx);
  writeFoundCounter(itemsFoundText.get());
  if (left <= 0) onLevelComplete();
}

void HOClassMemoryFlash::revealItem() {
  zoomBack();
  std::vector<int> candidates;
  for (const FindList::Entry& entry : findList().listEntries()) {
    if (entry.picture && entry.pictureShown && !entry.found && item(entry.id).display().visible) {
      candidates.push_back(entry.id);
    }
  }
  if (!chooseRevealed(candidates)) return;
  pointAtRevealed();
}

void HOClassMemoryFlash::startFlashes() { itemsFoundText->visible = true; }

bool HOClassMemoryFlash::flashesLeft() const { return flashed_ < itemsToFind(); }

void HOClassMemoryFlash::flashNext() {
  item(findList().listed()[static_cast<std::size_t>(flashed_)]).display().visible = true;
  ++flashed_;
}

void HOClassMemoryFlash::Kill() {
  HOClass::Kill();
  if (itemsFoundText) itemsFoundText->removeFromParent();
  itemsFoundText.reset();
}

}  // namespace game
