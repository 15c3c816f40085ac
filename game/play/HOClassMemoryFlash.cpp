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
  decoyCandidates_ = list_.itemAsNormal;
  HOClass::initHOItems(pack, listItemCount, atlas);
}

void HOClassMemoryFlash::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  HOClass::initUIObjects(atlas, findMode, gameMode);
  for (const Item& each : list_.items) {
    if (each.type == ItemType::AS_HO_OBJECT_ID || each.type == ItemType::AS_MULTIPLE_ID) {
      each.object->display->visible = false;
    }
  }
  for (const auto& icon : list_.itemUIAr) icon->image->visible = false;
  for (const int id : *list_.listedItemAr) std::erase(decoyCandidates_, id);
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
  registry_._gameS->addChild(itemsFoundText);
  writeCounter();
}

void HOClassMemoryFlash::writeCounter() {
  if (itemsFoundText)
    itemsFoundText->setText(
        foundCounterText(*registry_.LanguageXMLList, list_.maxItems - list_.totalItems, list_.maxItems));
}

void HOClassMemoryFlash::setListedItems() {
  for (std::size_t i = 0; i < list_.itemUIAr.size(); ++i) {
    HOObjects& icon = *list_.itemUIAr[i];
    if (icon.itemIsFound) {
      ++list_.itemFoundCount;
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
  if (event.getTouch(platform::TouchPhase::Began)) list_.targetIDBegan = tapped.itemIdx;
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (list_.itemFoundCount >= list_.maxItems || table_.waitingForStart() || table_.dragged()) return;
  if (list_.targetIDBegan != tapped.itemIdx) return;
  if (tapped.listed && !tapped.found) {
    for (std::size_t ui = 0; ui < list_.itemUIAr.size(); ++ui) {
      if (list_.itemUIAr[ui]->itemIdx != tapped.itemIdx || !list_.itemUIAr[ui]->displayed) continue;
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
  registry_._soundAsset->playSFX("wrong_click");
  ++list_.missClickCount;
}

void HOClassMemoryFlash::tweenFoundItem(int targetID, int uiIdx, int /*tweenCount*/) {
  HOObjects& found = item(targetID);
  found.onTween = true;
  list_.itemTweening = true;
  if (targetID == list_.revealedIdx) stopHintCircle();
  popItem(found, [this, targetID, uiIdx] {
    platform::delayedCall(scope_, 0.2s, [this, targetID, uiIdx] {
      if (stillPlaying()) removeItem(targetID, uiIdx);
    });
  });
}

void HOClassMemoryFlash::removeItem(int targetIdx, int uiIdx) {
  HOObjects& icon = *list_.itemUIAr[static_cast<std::size_t>(uiIdx)];
  icon.displayed = false;
  settleBack(item(targetIdx), [this] { table_.flashNextAfter(1s); });
  --list_.totalItems;
  list_.itemTweening = false;
  writeCounter();
  if (list_.totalItems <= 0) onLevelComplete();
}

void HOClassMemoryFlash::revealItem() {
  zoomBack();
  std::vector<int> candidates;
  for (const auto& icon : list_.itemUIAr) {
    if (icon->displayed && !icon->itemIsFound && item(icon->itemIdx).display->visible) {
      candidates.push_back(icon->itemIdx);
    }
  }
  if (!chooseRevealed(candidates)) return;
  pointAtRevealed();
}

void HOClassMemoryFlash::showCounter() { itemsFoundText->visible = true; }

void HOClassMemoryFlash::showListedItem(int index) {
  item(list_.listedItemAr[static_cast<std::size_t>(index)]).display->visible = true;
}

void HOClassMemoryFlash::Kill() {
  HOClass::Kill();
  if (itemsFoundText) itemsFoundText->removeFromParent();
  itemsFoundText.reset();
}

}  // namespace game
