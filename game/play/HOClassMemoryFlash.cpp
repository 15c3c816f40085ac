/*
 * Plays a level in which the listed items start hidden and are shown one by one. initUIObjects
 * hides the findables and then shows a few decoys, and flashNext shows the item at flashed_ and
 * counts it. tweenFoundItem pops a find, and after a short pause removeItem ticks it off and asks
 * the table for the next flash. flashed_ marks both the next item to show and how far into the
 * list a hint may reach.
 */
#include "game/play/HOClassMemoryFlash.h"

#include <algorithm>

#include "game/model/Numbers.h"
#include "game/play/PlayTable.h"
#include "game/runtime/SoundAsset.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;

void HOClassMemoryFlash::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  decoyCandidates_ = findList().unlisted();
  HOClass::initHOItems(pack, listItemCount, atlas);
}

void HOClassMemoryFlash::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  for (int id = 0; id < findList().size(); ++id) {
    const ItemType type = findList().at(id).type;
    if (type == ItemType::AS_HO_OBJECT_ID || type == ItemType::AS_MULTIPLE_ID) presenter().scene().show(id, false);
  }
  listView().hidePictures();
  // A listed item must not serve as a decoy, or it would stand in the scene before its flash.
  for (const int id : *findList().listed()) std::erase(decoyCandidates_, id);
  // Each draw is erased so that it is not drawn again, and fewer decoys are shown when the
  // candidates run out.
  for (int decoy = 0; decoy < kDecoys && !decoyCandidates_.empty(); ++decoy) {
    const int at = RandomRange(0, static_cast<int>(decoyCandidates_.size()) - 1);
    presenter().scene().show(decoyCandidates_[static_cast<std::size_t>(at)], true);
    decoyCandidates_.erase(decoyCandidates_.begin() + at);
  }
  listView().showCounter(ListView::Counter::MemoryFlash);
  countFound();
}

void HOClassMemoryFlash::setListedItems() {
  for (int i = 0, listed = findList().entries(false); i < listed; ++i) {
    if (findList().entry(i).found) {
      findList().countFoundEntry();
      continue;
    }
    listView().placeAt(i, false, {100, 170 + 35.0 * i});
    findList().showEntry(i, false, i);
  }
}

void HOClassMemoryFlash::setDisplayedItems() { countFound(); }

void HOClassMemoryFlash::touchItem(const ItemTouch& touch) {
  const int id = touch.id;
  if (touch.began) findList().touchBegan(id);
  if (!touch.ended) return;
  // Taps count only while finds are still owed, after the start tap and outside a drag; the rest
  // are dropped without a miss.
  if (findList().foundCount() >= itemsToFind() || table().waitingForStart() || table().dragged()) return;
  if (!findList().touchEndsWhereBegan(id)) return;
  if (findList().sought(id)) {
    for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
      if (findList().entry(ui).id != id || !findList().entry(ui).pictureShown) continue;
      getCorrectItem(id, ui);
      return playFindSound();
    }
    // A sought item with no picture on show in the list is no find, but it is no wrong tap either.
    return;
  }
  if (findList().isCoin(id)) return getCoin(id);
  if (findList().isLogo(id)) {
    // A logo already on its way is not collected twice.
    if (!findList().flying(id)) getLogo();
    return;
  }
  parts().sounds.playSFX("wrong_click");
  findList().countMiss();
}

void HOClassMemoryFlash::tweenFoundItem(int targetID, int uiIdx, int /*tweenCount*/) {
  findList().flightStarted(targetID);
  if (targetID == findList().revealedIdx()) stopHintCircle();
  popItem(targetID, [this, targetID, uiIdx] {
    platform::delayedCall(scope(), 0.2s, [this, targetID, uiIdx] {
      // The level can end during the pop or the pause, so this is asked when the delay is over,
      // not when it starts.
      if (stillPlaying()) removeItem(targetID, uiIdx);
    });
  });
}

void HOClassMemoryFlash::removeItem(int targetIdx, int uiIdx) {
  findList().hidePicture(uiIdx);
  settleBack(targetIdx, [this] { table().flashNextAfter(1s); });
  // The count of what is left is kept until the end, so that the counter is up to date before the
  // level completes.
  const int left = findList().entryDone();
  findList().flightLanded(targetIdx);
  countFound();
  if (left <= 0) onLevelComplete();
}

void HOClassMemoryFlash::revealItem() {
  zoomBack();
  // The entries stand in list order, and only the items flashed in so far show.
  std::vector<int> candidates;
  for (int ui = 0; ui < flashed_ && ui < findList().entries(false); ++ui) {
    const FindList::Entry& entry = findList().entry(ui);
    if (entry.pictureShown && !entry.found) candidates.push_back(entry.id);
  }
  if (!chooseRevealed(candidates)) return;
  pointAtRevealed();
}

void HOClassMemoryFlash::startFlashes() { listView().revealCounter(); }

bool HOClassMemoryFlash::flashesLeft() const { return flashed_ < itemsToFind(); }

void HOClassMemoryFlash::flashNext() {
  // flashed_ is read before it is raised, so the first call shows entry 0. flashesLeft must hold
  // before the call, as the index is not checked here.
  presenter().scene().show(findList().listed()[static_cast<std::size_t>(flashed_)], true);
  ++flashed_;
}

}  // namespace game
