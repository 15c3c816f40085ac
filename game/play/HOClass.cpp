/*
 * Builds a level's scene and find list, then answers taps by changing the list at once and
 * completing each find in the callbacks of its animation. Item data must be read before the list
 * is drawn, and the list drawn before its entries are made and placed in slots. A tap on a sought
 * item goes from touchItem to a find method, then through a pop and a flight to the removal, which
 * updates the entry and, once no entry is left, reports the end. The list holds the state and the
 * presenter what shows, both keyed by the same item ids and entry indexes, so changes to an entry
 * are made in both.
 */
#include "game/play/HOClass.h"

#include <algorithm>

#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/ListSlots.h"
#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"
#include "game/runtime/SoundAsset.h"
#include "platform/core/Random.h"
#include "platform/display/TextureAtlas.h"

namespace game {

using namespace std::chrono_literals;
namespace {

constexpr int kArcadeCoinsHiddenClassic = 6, kArcadeCoinsHidden = 10;
/// Where a coin that reached the score waits.
constexpr double kCoinAway = -200;
/// The list area's middle, and the type of the list's words.
constexpr double kListY = 275, kWordSize = 25;

}  // namespace

HOClass::HOClass(PlayTable& table, const EngineParts& parts, FindPresenter& presenter, platform::Random& random)
    : table_(table), parts_(parts), list_(parts.context.getAllowedMissClick()), presenter_(presenter), random_(random) {
  // Settled once from the modes in the play context, so the context must hold the level's modes
  // before the engine is made; a later change there does not reach this flag.
  wordList_ = isWordFindMode(context().HOMode, context().MirrorMode, context().MagicLensMode);
}

HOClass::~HOClass() = default;

int HOClass::itemsToFind() const { return context().maxItems; }

// Works backwards from the entries still open: with 12 items and 5 entries left, the counter shows
// 7 of 12.
void HOClass::countFound() const { listView().countFound(itemsToFind() - list_.entriesLeft(), itemsToFind()); }

int HOClass::RandomRange(int low, int high) const { return game::RandomRange(random_, low, high); }

// ---- Reading the scene

void HOClass::init(const platform::Xml& itemData) {
  list_.startReading(itemData);
  readItemData(itemData);
}

void HOClass::readItemData(const platform::Xml& itemData) { list_.readItemData(itemData, context().MirrorMode); }

void HOClass::createItems(int pack, const platform::TextureAtlas& atlas) {
  list_.startList(pack);
  presenter_.showScene(list_, atlas, context().MirrorMode);
}

void HOClass::drawList(int listItemCount) {
  // The pool's size is read afresh on each pass. Stopping on an empty pool lets a scene with too
  // few findables give a shorter list, and keeps the draw below from a range of 0 to -1.
  for (int drawn = 0; drawn < listItemCount && !list_.unlisted().empty(); ++drawn) {
    list_.drawFindable(RandomRange(0, static_cast<int>(list_.unlisted().size()) - 1));
  }
}

bool HOClass::restoreSavedLists() {
  TSaveGame& saves = parts_.saves;
  if (!list_.restoreSavedLists(saves.loadListedItems(), saves.loadFoundItems())) return false;
  // The scene was just made with its pictures, so those found before the save have to leave it
  // again.
  for (const int id : *list_.found()) presenter_.scene().putAway(id, kOffStage);
  return true;
}

void HOClass::finishItems() {
  presenter_.scene().takeTaps(list_);
  // Tied to the scope, so the connection ends in Kill. The call is virtual: a mode that overrides
  // touchItem gets these touches.
  presenter_.scene().touched.connect(scope_, [this](const ItemTouch& touch) { touchItem(touch); });
}

void HOClass::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  createItems(pack, atlas);
  list_.setLength(listItemCount);
  const GameMode mode = context().gameMode;
  const bool freshAlways = mode == GameMode::MEMORY_MODE || mode == GameMode::MEMORYFLASH_MODE;
  // The order of the tests matters: the two memory modes draw a new list without trying the saved
  // one, and a resumed level whose saved lists don't fit falls back to a draw.
  if (freshAlways || !context().loadGame || !restoreSavedLists()) drawList(listItemCount);
  finishItems();
}

// ---- The list

void HOClass::buildIcons(const platform::TextureAtlas& atlas, bool flipSome, bool halves) {
  for (int index = 0; index < static_cast<int>(list_.listed().size()); ++index) {
    const int id = list_.listed()[static_cast<std::size_t>(index)];
    ListView::Dress dress;
    // Draws of 1, 2 and 3 flip the picture, three chances in ten. Nothing is drawn while flipping
    // is off, so switching it changes what later draws from the same source give.
    dress.flipped = flipSome && RandomRange(1, 10) < 4;
    if (halves) dress.half = RandomRange(0, 3);
    listView().addPicture(atlas, list_, id, index, dress);
    list_.addPicture(id);
  }
}

void HOClass::buildWordEntries(bool mystery) {
  list_.listWords(mystery);
  // Words are added in entry order, so that an index means the same entry in the list and in the
  // view, as rewrite relies on.
  for (const FindList::Entry& entry : list_.listEntries()) listView().addWord(entry.text, kWordSize);
}

void HOClass::rewrite(int uiIdx, const std::string& text) {
  list_.rewrite(uiIdx, text);
  listView().writeWord(uiIdx, text);
}

void HOClass::giveWord(int uiIdx, const std::string& text, double size) {
  listView().giveWord(uiIdx, text, size);
  list_.giveWord(uiIdx, text);
}

void HOClass::hideCoinsAndLogo(GameMode gameMode) {
  if (context().arcadeMode) {
    // Resuming an arcade level does not hide another random set of coins, except in Memory mode,
    // which starts afresh.
    if (!context().loadGame || gameMode == GameMode::MEMORY_MODE) {
      const int hide = gameMode == GameMode::CLASSIC_MODE ? kArcadeCoinsHiddenClassic : kArcadeCoinsHidden;
      for (const int coin : list_.hideCoins(hide, random_)) presenter_.scene().show(coin, false);
    }
  } else {
    for (const int coin : list_.dropCoins()) presenter_.scene().show(coin, false);
  }
  // A negative id means that the scene has no logo. Otherwise it stays visible only in the arcade,
  // and only until this player has found it in this scene or holds the achievement.
  if (list_.logo() < 0) return;
  const TPlayer& player = parts_.saves.currentPlayer;
  const bool logoKnown = player.logoFound[table_.sceneIndex()] || player.unlocked[AchievementId::CORRANDER];
  if (!context().arcadeMode || logoKnown) presenter_.scene().show(list_.logo(), false);
}

void HOClass::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  listView().placeArea(kListY);
  if (!wordList_) {
    const bool flipSome = gameMode == GameMode::CLASSIC_MODE && findMode == FindMode::PICTURE_MODE &&
                          !context().arcadeMode && context().gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY;
    buildIcons(atlas, flipSome, gameMode == GameMode::HALFBAKED_MODE);
  } else {
    buildWordEntries(gameMode == GameMode::MYSTERY_MODE);
  }
  hideCoinsAndLogo(gameMode);
  const bool allAtOnce =
      gameMode == GameMode::MEMORY_MODE || gameMode == GameMode::MEMORYFLASH_MODE || gameMode == GameMode::SPECIAL_MODE;
  if (allAtOnce) {
    setListedItems();
  } else {
    setDisplayedItems();
  }
}

void HOClass::placeEntry(int uiIdx, int slot) {
  list_.placeEntry(uiIdx, slot, wordList_);
  listView().placeInSlot(uiIdx, wordList_, slot);
}

void HOClass::putAwayEntry(int uiIdx, double x) {
  listView().putAway(uiIdx, x);
  // Freeing the slot does not fill it; removeItem calls setDisplayedItems afterwards for that.
  list_.freeSlot(list_.entry(uiIdx).slot);
}

void HOClass::setDisplayedItems() {
  const int entries = list_.entries(wordList_);
  for (int slot = 0; slot < MAX_DISPLAYED_ITEMS; ++slot) {
    // Entries on show keep their slots, and a free slot takes the waiting entry with the lowest
    // index. If only slot 1 is free and entries 3 and 4 wait, entry 3 goes there. With none
    // waiting the slot stays empty.
    if (list_.slotTaken(slot)) continue;
    for (int uiIdx = 0; uiIdx < entries; ++uiIdx) {
      if (!list_.waiting(uiIdx, wordList_)) continue;
      placeEntry(uiIdx, slot);
      break;
    }
  }
}

void HOClass::setListedItems() {
  list_.clearSlots();
  int slot = 0;
  const int entries = list_.entries(wordList_);
  for (int uiIdx = 0; uiIdx < entries && slot < MAX_DISPLAYED_ITEMS; ++uiIdx) {
    // The slot advances only for an unfound entry, so no gaps remain: with entry 0 found, entry 1
    // takes slot 0 and entry 2 slot 1.
    if (!list_.entry(uiIdx).found) placeEntry(uiIdx, slot++);
  }
}

// ---- Taps

void HOClass::touchItem(const ItemTouch& touch) {
  if (table_.lessonHoldsTaps()) return;
  const int id = touch.id;
  if (touch.began) list_.touchBegan(id);
  if (!touch.ended) return;
  // A drag across the scene, or a touch that slides from one item to another, is neither a find
  // nor a miss.
  if (table_.dragged() || !list_.touchEndsWhereBegan(id)) return;
  if (list_.sought(id)) {
    const auto entry = list_.entryFor(id, wordList_);
    if (!entry) return;
    // A listed item whose entry has not come up in a slot yet counts as a wrong tap.
    if (!entry->onShow) return wrongTap();
    if (wordList_ && list_.isMember(id)) {
      getCorrectMultipleItem(id, entry->uiIdx);
    } else {
      getCorrectItem(id, entry->uiIdx);
    }
    return playFindSound();
  }
  if (list_.isCoin(id)) {
    if (!list_.flying(id)) getCoin(id);
    return;
  }
  if (list_.isLogo(id)) {
    if (!list_.flying(id)) getLogo();
    return;
  }
  // An item that is listed but no longer sought, such as one already found, is ignored without a
  // penalty.
  if (!list_.at(id).listed) wrongTap();
}

void HOClass::wrongTap() {
  onMissClick();
  parts_.sounds.playSFX("wrong_click");
}

void HOClass::onMissClick() {
  if (!list_.miss()) return;
  const bool survival = context().gameMode == GameMode::SURVIVAL_MODE;
  const Difficulty difficulty = context().gameDifficulty;
  if (survival || difficulty != Difficulty::CASUAL_DIFFICULTY) {
    const bool hard = difficulty == Difficulty::CHALLENGE_DIFFICULTY;
    // Survival costs 3 seconds at any difficulty, bonus level or not. Elsewhere the challenging
    // difficulty costs 4 and the middle one 3, less 2 in a bonus level, so 2 and 1; casual costs
    // nothing.
    penalised.emit(survival ? 3 : (hard ? 4 : 3) - (context().bonusLevel ? 2 : 0));
  }
}

void HOClass::finishNow() {
  list_.finishAll();
  onLevelComplete();
}

void HOClass::findFirstOnShow() {
  // The pair is the item's id and its entry's index. This path skips the tap checks and the click
  // sound, which belong to touchItem.
  if (const auto first = list_.firstOnShow()) getCorrectItem(first->first, first->second);
}

void HOClass::playFindSound() const {
  // A combo of 0 plays click1, and from 7 upwards it stays at click8.
  parts_.sounds.playSFX("click" + std::to_string(std::min(list_.soundCombo() + 1, 8)));
}

Bend HOClass::drawBend() const {
  const int a = RandomRange(1, 2) == 1 ? -100 : 100;
  return {.a = a, .b = RandomRange(30, 80)};
}

void HOClass::getCorrectItem(int targetID, int uiIdx) {
  const GameMode mode = context().gameMode;
  // The signals go out before the list changes, so a listener that reads the list still sees this
  // entry as not found.
  if (wordList_) wordEntryDone.emit();
  itemFound.emit(FindKind::Single);
  addScore();
  if (mode == GameMode::MEMORYFLASH_MODE || mode == GameMode::DEBUG_MODE) {
    presenter_.raiseInScene(targetID);
  } else {
    liftToScreen(targetID);
  }
  // The entry is marked found while its item is still on the way; it keeps its slot until
  // removeItem.
  list_.entryFound(uiIdx);
  creditFind(targetID, uiIdx);
  if (!wordList_ && mode == GameMode::CLASSIC_MODE && context().HOMode == FindMode::PICTURE_MODE) {
    listView().unflip(uiIdx, context().MirrorMode);
  }
}

void HOClass::creditFind(int targetID, int uiIdx) {
  list_.credit(targetID);
  creditHintMeter();
  tweenFoundItem(targetID, uiIdx, 0);
}

void HOClass::creditHintMeter() {
  itemCredited.emit(context().gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY ? 2 : 1);
}

void HOClass::getCorrectMultipleItem(int targetID, int uiIdx) {
  addScore();
  // The word's number drops only when a member lands, so those in flight are subtracted. With 3 on
  // the word and two flying, 1 is left and this tap is the last. It must be read before this
  // member's own flight is counted.
  const int left = leadingCount(list_.entry(uiIdx).text) - list_.membersInFlight();
  const FindMode findMode = context().HOMode;
  if (left <= 1 && (findMode == FindMode::WORD_MODE || findMode == FindMode::MYSTERY_MODE)) wordEntryDone.emit();
  list_.memberFlightStarted();
  liftToScreen(targetID);
  creditFind(targetID, uiIdx);
  itemFound.emit(FindKind::Repeated);
}

void HOClass::getLogo() {
  playFindSound();
  const int logo = list_.logo();
  list_.flightStarted(logo, true);
  // The find is recorded and announced only after the logo has vanished; until then its flying
  // mark makes touchItem ignore further taps.
  presenter_.vanish(logo, [this, logo] {
    list_.record(logo);
    logoFound.emit();
  });
}

void HOClass::getCoin(int targetID) {
  playFindSound();
  liftToScreen(targetID);
  tweenCoin(targetID, 0);
}

void HOClass::addScore() { parts_.score.updateScore(100 * context().difficultyMultiplier); }

// ---- Flights

void HOClass::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  list_.flightStarted(targetID);
  if (tweenCount == 0) {
    // The pop's callback calls this method again with 1, so an override sees both stages.
    popItem(targetID, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
    if (targetID == list_.revealedIdx()) stopHintCircle();
    if (context().EnableFoundItemParticle) presenter_.sparkle(targetID);
    return;
  }
  const bool member = wordList_ && list_.isMember(targetID);
  presenter_.flyToEntry(targetID, uiIdx, wordList_, drawBend(), [this, targetID, uiIdx, member] {
    if (member) {
      removeMultipleItem(targetID, uiIdx);
    } else {
      removeItem(targetID, uiIdx);
    }
  });
}

void HOClass::removeItem(int targetIdx, int uiIdx) {
  putAwayEntry(uiIdx, kOffStage);
  presenter_.scene().putAway(targetIdx, kOffStage);
  // The slot is already free here, so the refill below can use it. The end is reported on landing,
  // not on the tap, so the last flight is seen through.
  const int left = list_.entryDone();
  list_.flightLanded(targetIdx);
  setDisplayedItems();
  if (left <= 0) onLevelComplete();
}

void HOClass::removeMultipleItem(int targetIdx, int uiIdx) {
  list_.memberFlightLanded();
  presenter_.shrinkAway(targetIdx);
  list_.flightLanded(targetIdx);
  const std::string& text = list_.entry(uiIdx).text;
  const int count = leadingCount(text);
  // No number means that the word stood for the last member, so the entry itself goes. Otherwise 4
  // becomes 3 with the rest of the text kept, and 2 becomes the singular label without a number.
  if (count == 0) return removeItem(targetIdx, uiIdx);
  if (count > 2) {
    rewrite(uiIdx, std::to_string(count - 1) + text.substr(text.find(' ')));
  } else {
    rewrite(uiIdx, singularLabel(groupWord(targetIdx)));
  }
}

void HOClass::tweenCoin(int targetID, int tweenCount) {
  list_.flightStarted(targetID, context().gameMode == GameMode::EXPRESS_MODE);
  if (tweenCount == 0) return popItem(targetID, [this, targetID] { tweenCoin(targetID, 1); });
  presenter_.flyToScore(targetID, drawBend(), [this, targetID] { removeCoin(targetID); });
}

void HOClass::removeCoin(int targetIdx) {
  presenter_.scene().putAway(targetIdx, kCoinAway);
  list_.flightLanded(targetIdx, context().gameMode == GameMode::EXPRESS_MODE);
  list_.record(targetIdx);
  // The fraction is cut off: arcade level 1 gives 0.4 * 14 = 5.6, so 5 points. From level 29 the
  // sum stays at 42, which gives 16.
  parts_.score.updateScore(static_cast<int>(0.4 * std::min(13 + context().currentLevelArcade, 42)));
}

// ---- The hint

void HOClass::zoomBack() { table_.zoomBack(); }

void HOClass::revealItem() {
  // The zoom goes back even when no entry can be hinted at and the hint is not spent.
  zoomBack();
  const std::vector<int> candidates = list_.hintCandidates(wordList_);
  if (!chooseRevealed(candidates)) return;
  pointAtRevealed();
  hintPointed.emit(groupWord(list_.revealedIdx()));
}

bool HOClass::chooseRevealed(const std::vector<int>& candidates) {
  if (candidates.empty()) return false;
  list_.reveal(candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size()) - 1))]);
  // Emitted after the item is chosen, so a listener can already read which one is revealed.
  hintSpent.emit();
  return true;
}

void HOClass::pointAtRevealed() {
  // The wobble also steps in when particles are on but the presenter could not point at the item.
  if (!context().EnableHintParticle || !presenter_.pointAt(list_.revealedIdx())) {
    tweenRevealedItem(list_.revealedIdx());
  }
}

void HOClass::tweenRevealedItem(int revealed) { presenter_.tweenRevealedItem(revealed); }

// ---- The end of the level

// The level's end is the play screen's: the engine only says that the list is done.
void HOClass::onLevelComplete() { levelCompleted.emit(); }

// ---- Release

void HOClass::Kill() {
  // The touch listener goes first, so no tap reaches the engine while the presenter and the list
  // are let go.
  scope_.clear();
  presenter_.kill();
  list_.kill();
}

}  // namespace game
