#include "game/play/HOClassExpress.h"

#include <cmath>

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
#include "platform/display/Quad.h"
#include "platform/display/Touch.h"
#include "platform/tween/Tween.h"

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
  listedItemsPlace = std::make_shared<platform::Quad>(150, 400);
  listedItemsPlace->centerPivot();
  listedItemsPlace->setPosition(100, 275);
  listedItemsPlace->alpha = 0;
  listedItemsPlace->touchable = false;
  screenLayer().addChild(listedItemsPlace);
  buildIcons(atlas, false, false);
  for (const int id : *listedItemAr) {
    auto entry = listWord(entryLabel(groupWord(id)), 28);
    entry->idx = id;
    entry->setPosition(100, -300);
    entry->itemIsFound = item(id).found;
    screenLayer().addChild(entry);
    itemTextUIAr.push_back(std::move(entry));
  }
  if (!playContext().loadGame) {
    for (int hidden = 0; hidden < kCoinsHidden && !itemCoins.empty(); ++hidden) {
      const int at = RandomRange(0, static_cast<int>(itemCoins.size()) - 1);
      const int id = itemCoins[static_cast<std::size_t>(at)];
      item(id).display->visible = false;
      itemFoundAr->push_back(id);
      itemCoins.erase(itemCoins.begin() + at);
    }
  }
  if (itemLogoIdx >= 0) {
    const TPlayer& player = currentPlayer();
    const bool known = player.logoFound[table_.sceneIndex()] || player.unlocked[AchievementId::CORRANDER];
    if (known || playContext().storyMode || !playContext().arcadeMode) item(itemLogoIdx).display->visible = false;
  }
  setListedItems();
}

void HOClassExpress::setListedItems() {
  for (std::size_t ui = 0; ui < itemUIAr.size(); ++ui) {
    randMode = RandomRange(0, 2);
    HOObjects& icon = *itemUIAr[ui];
    ExtendTextField& entry = *itemTextUIAr[ui];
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
    occupiedPlace[0] = true;
    currentItemIdx = icon.itemIdx;
    currentItemUIIdx = static_cast<int>(ui);
    return;
  }
}

void HOClassExpress::setDisplayedItems() {
  if (!occupiedPlace[0]) setListedItems();
}

bool HOClassExpress::onShow(int uiIdx) const {
  const HOObjects& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)];
  const ExtendTextField& entry = *itemTextUIAr[static_cast<std::size_t>(uiIdx)];
  return (icon.displayed || entry.aktif) && !icon.itemIsFound;
}

void HOClassExpress::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (event.getTouch(platform::TouchPhase::Began)) targetIDBegan = tapped.itemIdx;
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (itemFoundCount >= maxItems || table_.dragged() || targetIDBegan != tapped.itemIdx) return;
  const auto wrongTap = [&] {
    onMissClick();
    sounds().playSFX("wrong_click");
  };
  if (tapped.listed && !tapped.found) {
    for (std::size_t ui = 0; ui < itemUIAr.size(); ++ui) {
      if (itemUIAr[ui]->itemIdx != tapped.itemIdx) continue;
      if (!onShow(static_cast<int>(ui))) return wrongTap();
      getCorrectItem(tapped.itemIdx, static_cast<int>(ui));
      return playFindSound();
    }
    return;
  }
  if ((tapped.isCoin || tapped.isLogo) && !tapped.onTween) return tapped.isCoin ? getCoin(tapped.itemIdx) : getLogo();
  sounds().playSFX("wrong_click");
  onMissClick();
}

void HOClassExpress::getCorrectItem(int targetID, int uiIdx) {
  achievements().itemFound(FindKind::Express);
  addScore();
  HOObjects& found = item(targetID);
  liftToScreen(found);
  found.found = true;
  itemUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  itemTextUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  itemFoundAr->push_back(targetID);
  missClickCount = 0;
  creditFind(targetID, uiIdx);
}

void HOClassExpress::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  HOObjects& flying = item(targetID);
  platform::Sprite& shown = *flying.display;
  flying.onTween = true;
  itemTweening = true;
  if (tweenCount == 0) return popItem(flying, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
  platform::killTweensOf(shown);
  const int a = RandomRange(1, 2) == 1 ? -100 : 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  const HOObjects& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)];
  const platform::Point from = shown.position();
  const double dy = from.y - icon.display->y;
  flying.path.setFollower(flying.display);
  flying.path.init({from, {from.x + a, from.y + dy / 3}, {from.x + b, from.y - 4 * dy / 3}, shownAt_});
  // The time is measured to a point below the stage, as the mode has always flown.
  const double seconds = BezierPath::flightTime(std::hypot(from.x - 300, from.y - 900));
  flying.path.start(
      seconds, platform::Ease::Linear, [this] { return stillPlaying(); },
      [this, targetID, uiIdx] { removeItem(targetID, uiIdx); });
  platform::tween(scope_, shown, platform::Seconds(seconds))
      .scaleX(icon.display->scaleX)
      .scaleY(icon.display->scaleY)
      .rotation(shown.rotation + 2 * 3.141592653589793)
      .ease(platform::Ease::Linear);
}

void HOClassExpress::completeEntry(int targetIdx, int uiIdx, bool leaveScene) {
  HOObjects& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)];
  icon.image->filters.clear();
  icon.display->x = -500;
  itemTextUIAr[static_cast<std::size_t>(uiIdx)]->x = -500;
  occupiedPlace[0] = false;
  HOObjects& done = item(targetIdx);
  if (leaveScene) done.display->x = -500;
  done.onTween = false;
  --totalItems;
  itemTweening = false;
  if (totalItems <= 0) return onLevelComplete();
  table_.restartClock();
  setDisplayedItems();
}

void HOClassExpress::removeItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, true); }

void HOClassExpress::removeMissedItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, false); }

void HOClassExpress::missCurrentItem() {
  HOObjects& missed = item(currentItemIdx);
  itemUIAr[static_cast<std::size_t>(currentItemUIIdx)]->itemIsFound = true;
  itemTextUIAr[static_cast<std::size_t>(currentItemUIIdx)]->itemIsFound = true;
  missed.found = true;
  itemFoundAr->push_back(currentItemIdx);
  removeMissedItem(currentItemIdx, currentItemUIIdx);
}

void HOClassExpress::addScore() { scoreManager().updateScore(200 * playContext().difficultyMultiplier); }

}  // namespace game
