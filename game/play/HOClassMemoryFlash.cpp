#include "game/play/HOClassMemoryFlash.h"

#include <algorithm>

#include "game/model/Numbers.h"
#include "game/play/HOClassMemory.h"
#include "game/play/PlayTable.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;

void HOClassMemoryFlash::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  decoyCandidates_ = itemAsNormal;
  HOClass::initHOItems(pack, listItemCount, atlas);
}

void HOClassMemoryFlash::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  for (const auto& each : itemHOAr) {
    if (each->itemType == ItemType::AS_HO_OBJECT_ID || each->itemType == ItemType::AS_MULTIPLE_ID) {
      each->display->visible = false;
    }
  }
  for (const auto& icon : itemUIAr) icon->image->visible = false;
  for (const int id : *listedItemAr) std::erase(decoyCandidates_, id);
  for (int decoy = 0; decoy < kDecoys && !decoyCandidates_.empty(); ++decoy) {
    const int at = RandomRange(0, static_cast<int>(decoyCandidates_.size()) - 1);
    item(decoyCandidates_[static_cast<std::size_t>(at)]).display->visible = true;
    decoyCandidates_.erase(decoyCandidates_.begin() + at);
  }
  itemsFoundText = std::make_shared<ExtendTextField>(kSlotTextWidth, 200, "", kMainFace, 25, 0x381B0E);
  itemsFoundText->style.autoScale = true;
  itemsFoundText->centerPivot();
  itemsFoundText->setPosition(kSlotX, 270);
  itemsFoundText->touchable = false;
  itemsFoundText->visible = false;
  screenLayer().addChild(itemsFoundText);
  writeCounter();
}

void HOClassMemoryFlash::writeCounter() {
  if (itemsFoundText) itemsFoundText->setText(foundCounterText(maxItems - totalItems, maxItems));
}

void HOClassMemoryFlash::setListedItems() {
  for (std::size_t i = 0; i < itemUIAr.size(); ++i) {
    HOObjects& icon = *itemUIAr[i];
    if (icon.itemIsFound) {
      ++itemFoundCount;
      continue;
    }
    icon.display->setPosition(100, 170 + 35.0 * static_cast<double>(i));
    icon.displayed = true;
    icon.placeNumber = static_cast<int>(i);
  }
}

void HOClassMemoryFlash::setDisplayedItems() { writeCounter(); }

void HOClassMemoryFlash::reload() { writeCounter(); }

void HOClassMemoryFlash::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (event.getTouch(platform::TouchPhase::Began)) targetIDBegan = tapped.itemIdx;
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (itemFoundCount >= maxItems || table_.waitingForStart() || table_.dragged()) return;
  if (targetIDBegan != tapped.itemIdx) return;
  if (tapped.listed && !tapped.found) {
    for (std::size_t ui = 0; ui < itemUIAr.size(); ++ui) {
      if (itemUIAr[ui]->itemIdx != tapped.itemIdx || !itemUIAr[ui]->displayed) continue;
      getCorrectItem(tapped.itemIdx, static_cast<int>(ui));
      return playFindSound();
    }
    return;
  }
  if (tapped.isCoin) return getCoin(tapped.itemIdx);
  if (tapped.isLogo) {
    if (!tapped.onTween) getLogo();
    return;
  }
  sounds().playSFX("wrong_click");
  ++missClickCount;
}

void HOClassMemoryFlash::tweenFoundItem(int targetID, int uiIdx, int /*tweenCount*/) {
  HOObjects& found = item(targetID);
  found.onTween = true;
  itemTweening = true;
  if (targetID == revealedIdx) stopHintCircle();
  popItem(found, [this, targetID, uiIdx] {
    platform::delayedCall(scope_, 0.2s, [this, targetID, uiIdx] {
      if (stillPlaying()) removeItem(targetID, uiIdx);
    });
  });
}

void HOClassMemoryFlash::removeItem(int targetIdx, int uiIdx) {
  HOObjects& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)];
  icon.displayed = false;
  settleBack(item(targetIdx), [this] { table_.flashNextAfter(1s); });
  --totalItems;
  itemTweening = false;
  writeCounter();
  if (totalItems <= 0) onLevelComplete();
}

void HOClassMemoryFlash::revealItem() {
  zoomBack();
  std::vector<int> candidates;
  for (const auto& icon : itemUIAr) {
    if (icon->displayed && !icon->itemIsFound && item(icon->itemIdx).display->visible) {
      candidates.push_back(icon->itemIdx);
    }
  }
  if (candidates.empty()) return;
  revealedIdx = candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size()) - 1))];
  revealedItem = &item(revealedIdx);
  hintSpent.emit();
  pointAtRevealed();
}

void HOClassMemoryFlash::showCounter() { itemsFoundText->visible = true; }

void HOClassMemoryFlash::showListedItem(int index) {
  item(listedItemAr[static_cast<std::size_t>(index)]).display->visible = true;
}

void HOClassMemoryFlash::Kill() {
  HOClass::Kill();
  if (itemsFoundText) itemsFoundText->removeFromParent();
  itemsFoundText.reset();
}

}  // namespace game
