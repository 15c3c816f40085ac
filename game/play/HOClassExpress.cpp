/*
 * Plays a list through a single slot: setListedItems puts the first unfound entry on show in a
 * random form, and a tap or the clock ends its turn. A find runs from touchItem through
 * getCorrectItem and the flight in tweenFoundItem to removeItem, while a timeout goes straight to
 * removeMissedItem. Both meet in completeEntry, which ends the level or brings on the next entry.
 */
#include "game/play/HOClassExpress.h"

#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"
#include "game/runtime/SoundAsset.h"

namespace game {
namespace {

constexpr int kCoinsHidden = 10;
/// The list area's middle, and the type of the entries' words.
constexpr double kListY = 275, kWordSize = 28;

}  // namespace

void HOClassExpress::initUIObjects(const platform::TextureAtlas& atlas, FindMode /*findMode*/, GameMode /*gameMode*/) {
  listView().placeArea(kListY);
  buildIcons(atlas, false, false);
  // Every entry gets its word up front, because whether it shows as a word is drawn only when its
  // turn comes.
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    giveWord(ui, entryLabel(groupWord(findList().entry(ui).id)), kWordSize);
  }
  if (!context().loadGame) {
    for (const int coin : findList().hideCoins(kCoinsHidden, random())) presenter().scene().show(coin, false);
  }
  // A negative index means there is no logo. Otherwise it is left in view only in arcade mode
  // outside story mode, and only while neither this scene's logo nor the achievement is on record.
  if (findList().logo() >= 0) {
    const TPlayer& player = parts().saves.currentPlayer;
    const bool known = player.logoFound[table().sceneIndex()] || player.unlocked[AchievementId::CORRANDER];
    if (known || context().storyMode || !context().arcadeMode) presenter().scene().show(findList().logo(), false);
  }
  setListedItems();
}

void HOClassExpress::setListedItems() {
  for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
    // Drawn anew on each pass, found entries included, so the last draw belongs to the entry that
    // is shown.
    randMode = RandomRange(0, 2);
    if (findList().entry(ui).found) continue;
    if (randMode == 1) listView().invertTurned(ui);
    listView().placeAlone(ui, randMode == 2);
    findList().placeEntry(ui, 0, randMode == 2);
    // Kept for entryTimedOut, which has no touch to tell it which item and entry are concerned.
    currentItemIdx_ = findList().entry(ui).id;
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

void HOClassExpress::touchItem(const ItemTouch& touch) {
  const int id = touch.id;
  if (touch.began) findList().touchBegan(id);
  if (!touch.ended) return;
  if (findList().foundCount() >= itemsToFind() || table().dragged() || !findList().touchEndsWhereBegan(id)) return;
  if (findList().sought(id)) {
    for (int ui = 0, listed = findList().entries(false); ui < listed; ++ui) {
      if (findList().entry(ui).id != id) continue;
      // The item is on the list but its turn has not come, so the tap costs a miss.
      if (!onShow(ui)) return wrongTap();
      getCorrectItem(id, ui);
      return playFindSound();
    }
    return;
  }
  if ((findList().isCoin(id) || findList().isLogo(id)) && !findList().flying(id))
    return findList().isCoin(id) ? getCoin(id) : getLogo();
  wrongTap();
}

void HOClassExpress::getCorrectItem(int targetID, int uiIdx) {
  itemFound.emit(FindKind::Express);
  addScore();
  liftToScreen(targetID);
  findList().entryFound(uiIdx);
  creditFind(targetID, uiIdx);
}

void HOClassExpress::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  findList().flightStarted(targetID);
  // Stage 0 pops the item and calls back with stage 1, which flies it to the entry and then hands
  // over to removeItem.
  if (tweenCount == 0) return popItem(targetID, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
  presenter().flyToShownEntry(targetID, uiIdx, drawBend(), [this, targetID, uiIdx] { removeItem(targetID, uiIdx); });
}

// The old entry is put away before setDisplayedItems, which brings on nothing while slot 0 is
// taken. After the last entry the level ends without restarting the clock.
void HOClassExpress::completeEntry(int targetIdx, int uiIdx, bool leaveScene) {
  putAwayEntry(uiIdx, kOffStage);
  if (leaveScene) presenter().scene().putAway(targetIdx, kOffStage);
  const int left = findList().entryDone();
  findList().flightLanded(targetIdx);
  if (left <= 0) return onLevelComplete();
  table().restartClock();
  setDisplayedItems();
}

void HOClassExpress::removeItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, true); }

void HOClassExpress::removeMissedItem(int targetIdx, int uiIdx) { completeEntry(targetIdx, uiIdx, false); }

// Goes around getCorrectItem, so a missed entry earns no score and emits no find, yet still counts
// towards the end of the list.
bool HOClassExpress::entryTimedOut() {
  findList().entryFound(currentItemUIIdx_);
  findList().record(currentItemIdx_);
  removeMissedItem(currentItemIdx_, currentItemUIIdx_);
  return true;
}

// Twice the base of HOClass::addScore: a multiplier of 3 gives 600 instead of 300.
void HOClassExpress::addScore() { parts().score.updateScore(200 * context().difficultyMultiplier); }

}  // namespace game
