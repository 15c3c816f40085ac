#include "game/play/HOClassExpress.h"

#include <cmath>
#include <numbers>

#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"
#include "game/runtime/ExtendTextField.h"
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
  findList().placeListArea(parts().layer, 275);
  buildIcons(atlas, false, false);
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    auto entry = listWord(entryLabel(groupWord(findList().entry(ui).id)), 28);
    entry->setPosition(100, -300);
    parts().layer.addChild(entry);
    findList().giveWord(ui, std::move(entry));
  }
  if (!context().loadGame) {
    findList().hideCoins(kCoinsHidden, random());
  }
  if (findList().logo() >= 0) {
    const TPlayer& player = parts().saves.currentPlayer;
    const bool known = player.logoFound[table().sceneIndex()] || player.unlocked[AchievementId::CORRANDER];
    if (known || context().storyMode || !context().arcadeMode) item(findList().logo()).display().visible = false;
  }
  setListedItems();
}

void HOClassExpress::setListedItems() {
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    randMode = RandomRange(0, 2);
    if (findList().entry(ui).found) continue;
    HOObjects& icon = picture(ui);
    ExtendTextField& entry = word(ui);
    if (randMode == 2) {
      placeNearestInSlot(entry, kShown, kShownSlot);
      shownAt_ = entry.position();
    } else {
      if (randMode == 1) icon.image().filters = {inversion()};
      placeNearestInSlot(icon.display(), kShown, kShownSlot);
      shownAt_ = icon.display().position();
    }
    findList().showEntry(ui, randMode == 2, 0);
    findList().takeSlot(0);
    currentItemIdx_ = icon.id();
    currentItemUIIdx_ = ui;
    return;
  }
}

void HOClassExpress::setDisplayedItems() {
  if (!findList().slotTaken(0)) setListedItems();
}

bool HOClassExpress::onShow(int uiIdx) const {
  const FindList::Entry& entry = findList().entry(uiIdx);
  return (entry.pictureShown || entry.wordShown) && !entry.found;
}

void HOClassExpress::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (event.getTouch(platform::TouchPhase::Began)) findList().touchBegan(tapped.id());
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (findList().foundCount() >= itemsToFind() || table().dragged() || !findList().touchEndsWhereBegan(tapped.id()))
    return;
  const auto wrongTap = [&] {
    onMissClick();
    parts().sounds.playSFX("wrong_click");
  };
  const int id = tapped.id();
  if (findList().sought(id)) {
    for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
      if (findList().entry(ui).id != id) continue;
      if (!onShow(ui)) return wrongTap();
      getCorrectItem(id, ui);
      return playFindSound();
    }
    return;
  }
  if ((findList().isCoin(id) || findList().isLogo(id)) && !findList().flying(id))
    return findList().isCoin(id) ? getCoin(id) : getLogo();
  parts().sounds.playSFX("wrong_click");
  onMissClick();
}

void HOClassExpress::getCorrectItem(int targetID, int uiIdx) {
  itemFound.emit(FindKind::Express);
  addScore();
  liftToScreen(item(targetID));
  findList().entryFound(uiIdx);
  creditFind(targetID, uiIdx);
}

void HOClassExpress::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  HOObjects& flying = item(targetID);
  const platform::Sprite& shown = flying.display();
  findList().flightStarted(targetID);
  if (tweenCount == 0) return popItem(flying, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
  const int a = RandomRange(1, 2) == 1 ? -100 : 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  const HOObjects& icon = picture(uiIdx);
  const platform::Point from = shown.position();
  const double dy = from.y - icon.display().y;
  // The time is measured to a point below the stage, as the mode has always flown.
  const double seconds = BezierPath::flightTime(std::hypot(from.x - 300, from.y - 900));
  presenter().fly(flying, {from, {from.x + a, from.y + dy / 3}, {from.x + b, from.y - 4 * dy / 3}, shownAt_}, seconds,
                  {icon.display().scaleX, icon.display().scaleY}, 2 * std::numbers::pi,
                  [this, targetID, uiIdx] { removeItem(targetID, uiIdx); });
}

void HOClassExpress::completeEntry(int targetIdx, int uiIdx, bool leaveScene) {
  HOObjects& icon = picture(uiIdx);
  icon.image().filters.clear();
  icon.display().x = -500;
  word(uiIdx).x = -500;
  findList().freeSlot(0);
  HOObjects& done = item(targetIdx);
  if (leaveScene) done.display().x = -500;
  const int left = findList().entryDone();
  findList().flightLanded(targetIdx);
  if (left <= 0) return onLevelComplete();
  table().restartClock();
  setDisplayedItems();
}

void HOClassExpress::removeItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, true); }

void HOClassExpress::removeMissedItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, false); }

bool HOClassExpress::entryTimedOut() {
  findList().entryFound(currentItemUIIdx_);
  findList().record(currentItemIdx_);
  removeMissedItem(currentItemIdx_, currentItemUIIdx_);
  return true;
}

void HOClassExpress::addScore() { parts().score.updateScore(200 * context().difficultyMultiplier); }

}  // namespace game
