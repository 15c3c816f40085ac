#include "game/play/HOClassExpress.h"

#include <cmath>
#include <numbers>

#include "game/model/Achievement.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "platform/display/Filter.h"
#include "platform/display/Touch.h"

namespace game {
namespace {

/// The entry on show stands in the middle of the list area, drawn back as far as it must be to stay inside the strip's
/// middle slot: a large picture or a long name there would cross the slot's lower and right edges.
constexpr platform::Point kShown{100, 300};
constexpr int kShownSlot = 1;
constexpr int kCoinsHidden = 10;

platform::ColorMatrix inversion() { return platform::ColorMatrix{}.inverted().saturated(-0.5).hueTurned(1); }

}  // namespace

void HOClassExpress::initUIObjects(const platform::TextureAtlas& atlas, FindMode /*findMode*/, GameMode /*gameMode*/) {
  list_.placeListArea(*registry_._gameS, 275);
  buildIcons(atlas, false, false);
  for (const int id : *list_.listedItemAr) {
    auto entry = listWord(entryLabel(groupWord(id)), 28);
    entry->idx = id;
    entry->setPosition(100, -300);
    entry->itemIsFound = item(id).found;
    registry_._gameS->addChild(entry);
    list_.itemTextUIAr.push_back(std::move(entry));
  }
  if (!registry_._context->loadGame) {
    list_.hideCoins(kCoinsHidden, random_);
  }
  if (list_.itemLogoIdx >= 0) {
    const TPlayer& player = registry_._saveGame->currentPlayer;
    const bool known = player.logoFound[table_.sceneIndex()] || player.unlocked[AchievementId::CORRANDER];
    if (known || registry_._context->storyMode || !registry_._context->arcadeMode)
      item(list_.itemLogoIdx).display->visible = false;
  }
  setListedItems();
}

void HOClassExpress::setListedItems() {
  for (std::size_t ui = 0; ui < list_.itemUIAr.size(); ++ui) {
    randMode = RandomRange(0, 2);
    HOObjects& icon = *list_.itemUIAr[ui];
    ExtendTextField& entry = *list_.itemTextUIAr[ui];
    if (icon.itemIsFound || entry.itemIsFound) continue;
    if (randMode == 2) {
      placeNearestInSlot(entry, kShown, kShownSlot);
      shownAt_ = entry.position();
      entry.aktif = true;
      entry.placeNumber = 0;
    } else {
      if (randMode == 1) icon.image->filters = {inversion()};
      placeNearestInSlot(*icon.display, kShown, kShownSlot);
      shownAt_ = icon.display->position();
      icon.displayed = true;
      icon.placeNumber = 0;
    }
    list_.occupiedPlace[0] = true;
    list_.currentItemIdx = icon.itemIdx;
    list_.currentItemUIIdx = static_cast<int>(ui);
    return;
  }
}

void HOClassExpress::setDisplayedItems() {
  if (!list_.occupiedPlace[0]) setListedItems();
}

bool HOClassExpress::onShow(int uiIdx) const {
  const HOObjects& icon = *list_.itemUIAr[static_cast<std::size_t>(uiIdx)];
  const ExtendTextField& entry = *list_.itemTextUIAr[static_cast<std::size_t>(uiIdx)];
  return (icon.displayed || entry.aktif) && !icon.itemIsFound;
}

void HOClassExpress::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (event.getTouch(platform::TouchPhase::Began)) list_.targetIDBegan = tapped.itemIdx;
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (list_.itemFoundCount >= list_.maxItems || table_.dragged() || list_.targetIDBegan != tapped.itemIdx) return;
  const auto wrongTap = [&] {
    onMissClick();
    registry_._soundAsset->playSFX("wrong_click");
  };
  if (tapped.listed && !tapped.found) {
    for (std::size_t ui = 0; ui < list_.itemUIAr.size(); ++ui) {
      if (list_.itemUIAr[ui]->itemIdx != tapped.itemIdx) continue;
      if (!onShow(static_cast<int>(ui))) return wrongTap();
      getCorrectItem(tapped.itemIdx, static_cast<int>(ui));
      return playFindSound();
    }
    return;
  }
  if ((tapped.isCoin || tapped.isLogo) && !tapped.onTween) return tapped.isCoin ? getCoin(tapped.itemIdx) : getLogo();
  registry_._soundAsset->playSFX("wrong_click");
  onMissClick();
}

void HOClassExpress::getCorrectItem(int targetID, int uiIdx) {
  registry_._achievement->itemFound(FindKind::Express);
  addScore();
  HOObjects& found = item(targetID);
  liftToScreen(found);
  found.found = true;
  list_.itemUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  list_.itemTextUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  list_.itemFoundAr->push_back(targetID);
  list_.missClickCount = 0;
  creditFind(targetID, uiIdx);
}

void HOClassExpress::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  HOObjects& flying = item(targetID);
  const platform::Sprite& shown = *flying.display;
  flying.onTween = true;
  list_.itemTweening = true;
  if (tweenCount == 0) return popItem(flying, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
  const int a = RandomRange(1, 2) == 1 ? -100 : 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  const HOObjects& icon = *list_.itemUIAr[static_cast<std::size_t>(uiIdx)];
  const platform::Point from = shown.position();
  const double dy = from.y - icon.display->y;
  // The time is measured to a point below the stage, as the mode has always flown.
  const double seconds = BezierPath::flightTime(std::hypot(from.x - 300, from.y - 900));
  presenter_.fly(flying, {from, {from.x + a, from.y + dy / 3}, {from.x + b, from.y - 4 * dy / 3}, shownAt_}, seconds,
                 {icon.display->scaleX, icon.display->scaleY}, 2 * std::numbers::pi,
                 [this, targetID, uiIdx] { removeItem(targetID, uiIdx); });
}

void HOClassExpress::completeEntry(int targetIdx, int uiIdx, bool leaveScene) {
  HOObjects& icon = *list_.itemUIAr[static_cast<std::size_t>(uiIdx)];
  icon.image->filters.clear();
  icon.display->x = -500;
  list_.itemTextUIAr[static_cast<std::size_t>(uiIdx)]->x = -500;
  list_.occupiedPlace[0] = false;
  HOObjects& done = item(targetIdx);
  if (leaveScene) done.display->x = -500;
  done.onTween = false;
  --list_.totalItems;
  list_.itemTweening = false;
  if (list_.totalItems <= 0) return onLevelComplete();
  table_.restartClock();
  setDisplayedItems();
}

void HOClassExpress::removeItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, true); }

void HOClassExpress::removeMissedItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, false); }

void HOClassExpress::missCurrentItem() {
  HOObjects& missed = item(list_.currentItemIdx);
  list_.itemUIAr[static_cast<std::size_t>(list_.currentItemUIIdx)]->itemIsFound = true;
  list_.itemTextUIAr[static_cast<std::size_t>(list_.currentItemUIIdx)]->itemIsFound = true;
  missed.found = true;
  list_.itemFoundAr->push_back(list_.currentItemIdx);
  removeMissedItem(list_.currentItemIdx, list_.currentItemUIIdx);
}

void HOClassExpress::addScore() {
  registry_._scoreManager->updateScore(200 * registry_._context->difficultyMultiplier);
}

}  // namespace game
