#include "game/play/HOClass.h"

#include <algorithm>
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
#include "game/runtime/TextTable.h"
#include "platform/core/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextureAtlas.h"

namespace game {

using namespace std::chrono_literals;
namespace {

using platform::Point;

constexpr double kHitResolution = 0.5;
constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr int kArcadeCoinsHiddenClassic = 6, kArcadeCoinsHidden = 10;

}  // namespace

const std::array<std::array<Point, 4>, 4> HOClass::HALF_POINTS = {{
    {{{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}}},
    {{{0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}}},
    {{{0, 0}, {0.5, 0}, {0, 1}, {0.5, 1}}},
    {{{0.5, 0}, {1, 0}, {0.5, 1}, {1, 1}}},
}};

HOClass::HOClass(PlayTable& table, const EngineParts& parts, FindPresenter& presenter, platform::Random& random)
    : table_(table), parts_(parts), list_(parts.context.getAllowedMissClick()), presenter_(presenter), random_(random) {
  wordList_ = isWordFindMode(context().HOMode, context().MirrorMode, context().MagicLensMode);
}

HOClass::~HOClass() = default;

int HOClass::itemsToFind() const { return context().maxItems; }

void HOClass::writeFoundCounter(ExtendTextField* counter) const {
  if (!counter) return;
  const TextTable& texts = parts_.texts;
  counter->setText(texts.text("G_memory_itemsfound1") + "\n" + std::to_string(itemsToFind() - list_.entriesLeft()) +
                   "  " + texts.text("G_memory_itemsfound2") + "  " + std::to_string(itemsToFind()));
}

int HOClass::RandomRange(int low, int high) const { return game::RandomRange(random_, low, high); }

platform::DisplayObject& HOClass::entryDisplay(int uiIdx) const {
  if (wordList_) return word(uiIdx);
  return picture(uiIdx).display();
}

// ---- Reading the scene

void HOClass::init(const platform::Xml& itemData) {
  list_.startReading(itemData);
  readItemData(itemData);
}

void HOClass::readItemData(const platform::Xml& itemData) { list_.readItemData(itemData, context().MirrorMode); }

void HOClass::buildPixelHitArea(const platform::Bitmap& atlas) {
  list_.useHitMap(std::make_shared<platform::HitMap>(atlas, kHitResolution));
}

void HOClass::createItems(int pack, const platform::TextureAtlas& atlas) {
  list_.startList(pack);
  list_.createItems(atlas, table_.sceneLayer(), context().MirrorMode);
}

void HOClass::drawList(int listItemCount) {
  for (int drawn = 0; drawn < listItemCount && !list_.unlisted().empty(); ++drawn) {
    list_.drawFindable(RandomRange(0, static_cast<int>(list_.unlisted().size()) - 1));
  }
}

bool HOClass::restoreSavedLists() {
  TSaveGame& saves = parts_.saves;
  return list_.restoreSavedLists(saves.loadListedItems(), saves.loadFoundItems());
}

void HOClass::finishItems() {
  list_.markItems();
  for (const Item& each : list_.allItems()) {
    HOObjects& one = *each.object;
    one.display().touched.connect(scope_, [this, &one](platform::TouchEvent& event) { touchHOObjects(event, one); });
  }
}

void HOClass::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  createItems(pack, atlas);
  list_.setLength(listItemCount);
  const GameMode mode = context().gameMode;
  const bool freshAlways = mode == GameMode::MEMORY_MODE || mode == GameMode::MEMORYFLASH_MODE;
  if (freshAlways || !context().loadGame || !restoreSavedLists()) drawList(listItemCount);
  finishItems();
}

// ---- The list

void HOClass::buildIcons(const platform::TextureAtlas& atlas, bool flipSome, bool halves) {
  list_.buildIcons(atlas, parts_.layer, [this, flipSome, halves](HOObjects& icon) {
    if (flipSome && RandomRange(1, 10) < 4) icon.display().scaleX = -icon.display().scaleX;
    if (halves) updateHalfPicture(icon);
  });
}

void HOClass::buildWordEntries(bool mystery) { list_.buildWordEntries(parts_.layer, mystery); }

void HOClass::hideCoinsAndLogo(GameMode gameMode) {
  if (context().arcadeMode) {
    if (!context().loadGame || gameMode == GameMode::MEMORY_MODE) {
      const int hide = gameMode == GameMode::CLASSIC_MODE ? kArcadeCoinsHiddenClassic : kArcadeCoinsHidden;
      list_.hideCoins(hide, random_);
    }
  } else {
    list_.dropCoins();
  }
  if (list_.logo() < 0) return;
  const TPlayer& player = parts_.saves.currentPlayer;
  const bool logoKnown = player.logoFound[table_.sceneIndex()] || player.unlocked[AchievementId::CORRANDER];
  if (!context().arcadeMode || logoKnown) item(list_.logo()).display().visible = false;
}

void HOClass::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  list_.placeListArea(parts_.layer, 275);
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

void HOClass::updateHalfPicture(HOObjects& icon) {
  const auto& corners = HALF_POINTS[static_cast<std::size_t>(RandomRange(0, 3))];
  icon.cropTo(corners[0], corners[3]);
}

void HOClass::freeSlot(int slot) { list_.freeSlot(slot); }

void HOClass::placeEntry(int uiIdx, int slot) { list_.placeEntry(uiIdx, slot, wordList_); }

void HOClass::setDisplayedItems() {
  const int entries = list_.entries(wordList_);
  for (int slot = 0; slot < MAX_DISPLAYED_ITEMS; ++slot) {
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
    if (!list_.entry(uiIdx).found) placeEntry(uiIdx, slot++);
  }
}

// ---- Taps

void HOClass::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  if (table_.lessonHoldsTaps()) return;
  if (event.getTouch(platform::TouchPhase::Began)) list_.touchBegan(tapped.id());
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (table_.dragged() || !list_.touchEndsWhereBegan(tapped.id())) return;
  const int id = tapped.id();
  const auto wrongTap = [&] {
    onMissClick();
    parts_.sounds.playSFX("wrong_click");
  };
  if (list_.sought(id)) {
    const auto entry = list_.entryFor(id, wordList_);
    if (!entry) return;
    if (!entry->onShow) return wrongTap();
    if (wordList_ && tapped.type() == ItemType::AS_MULTIPLE_ID) {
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
  if (!list_.at(id).listed) {
    parts_.sounds.playSFX("wrong_click");
    onMissClick();
  }
}

void HOClass::onMissClick() {
  if (!list_.miss()) return;
  const bool survival = context().gameMode == GameMode::SURVIVAL_MODE;
  const Difficulty difficulty = context().gameDifficulty;
  if (survival || difficulty != Difficulty::CASUAL_DIFFICULTY) {
    const bool hard = difficulty == Difficulty::CHALLENGE_DIFFICULTY;
    penalised.emit(survival ? 3 : (hard ? 4 : 3) - (context().bonusLevel ? 2 : 0));
  }
}

void HOClass::finishNow() {
  list_.finishAll();
  onLevelComplete();
}

void HOClass::findFirstOnShow() {
  if (const auto first = list_.firstOnShow()) getCorrectItem(first->first, first->second);
}

void HOClass::playFindSound() const {
  parts_.sounds.playSFX("click" + std::to_string(std::min(list_.soundCombo() + 1, 8)));
}

void HOClass::raiseInScene(HOObjects& raised) {
  if (const int before = presenter_.raiseInScene(raised); before >= 0) list_.raisedFrom(raised.id(), before);
}

void HOClass::getCorrectItem(int targetID, int uiIdx) {
  const GameMode mode = context().gameMode;
  if (wordList_) wordEntryDone.emit();
  itemFound.emit(FindKind::Single);
  addScore();
  HOObjects& found = item(targetID);
  if (mode == GameMode::MEMORYFLASH_MODE || mode == GameMode::DEBUG_MODE) {
    raiseInScene(found);
  } else {
    liftToScreen(found);
  }
  list_.entryFound(uiIdx);
  creditFind(targetID, uiIdx);
  if (!wordList_ && mode == GameMode::CLASSIC_MODE && context().HOMode == FindMode::PICTURE_MODE) {
    platform::Sprite& icon = picture(uiIdx).display();
    if (icon.scaleX < 0 || context().MirrorMode) icon.scaleX = -icon.scaleX;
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
  const int left = leadingCount(word(uiIdx).text()) - list_.membersInFlight();
  const FindMode findMode = context().HOMode;
  if (left <= 1 && (findMode == FindMode::WORD_MODE || findMode == FindMode::MYSTERY_MODE)) wordEntryDone.emit();
  list_.memberFlightStarted();
  liftToScreen(item(targetID));
  creditFind(targetID, uiIdx);
  itemFound.emit(FindKind::Repeated);
}

void HOClass::getLogo() {
  playFindSound();
  HOObjects& logo = item(list_.logo());
  list_.flightStarted(logo.id(), true);
  presenter_.vanish(logo, [this, &logo] {
    logo.display().visible = false;
    list_.record(logo.id());
    logoFound.emit();
  });
}

void HOClass::getCoin(int targetID) {
  playFindSound();
  liftToScreen(item(targetID));
  tweenCoin(targetID, 0);
}

void HOClass::addScore() { parts_.score.updateScore(100 * context().difficultyMultiplier); }

// ---- Flights

void HOClass::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  HOObjects& flying = item(targetID);
  const platform::Sprite& shown = flying.display();
  list_.flightStarted(targetID);
  if (tweenCount == 0) {
    popItem(flying, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
    if (targetID == list_.revealedIdx()) stopHintCircle();
    if (context().EnableFoundItemParticle) presenter_.sparkle(flying);
    return;
  }
  const int a = RandomRange(1, 2) == 1 ? -100 : 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  const platform::DisplayObject& target = entryDisplay(uiIdx);
  const Point to = target.position();
  const Point from = shown.position();
  const double dy = from.y - to.y;
  const double seconds = BezierPath::flightTime(std::hypot(to.x - from.x, to.y - from.y));
  const bool member = wordList_ && list_.isMember(targetID);
  const double turn = wordList_ ? kFullTurn : kFullTurn + target.rotation;
  presenter_.fly(flying, {from, {from.x + a, from.y + dy / 3}, {from.x + b, from.y - 4 * dy / 3}, to}, seconds,
                 {target.scaleX, target.scaleY}, turn, [this, targetID, uiIdx, member] {
                   if (member) {
                     removeMultipleItem(targetID, uiIdx);
                   } else {
                     removeItem(targetID, uiIdx);
                   }
                 });
}

void HOClass::removeItem(int targetIdx, int uiIdx) {
  if (wordList_) {
    word(uiIdx).x = kOffStage;
  } else {
    HOObjects& icon = picture(uiIdx);
    icon.image().filters.clear();
    icon.image().color = platform::kWhite;
    icon.display().x = kOffStage;
  }
  freeSlot(list_.entry(uiIdx).slot);
  HOObjects& removed = item(targetIdx);
  removed.display().x = kOffStage;
  const int left = list_.entryDone();
  list_.flightLanded(targetIdx);
  setDisplayedItems();
  if (left <= 0) onLevelComplete();
}

void HOClass::settleBack(HOObjects& raised, std::function<void()> then) {
  presenter_.settleBack(raised, list_.at(raised.id()).depthBefore, std::move(then));
}

void HOClass::removeMultipleItem(int targetIdx, int uiIdx) {
  list_.memberFlightLanded();
  presenter_.shrinkAway(item(targetIdx));
  list_.flightLanded(targetIdx);
  ExtendTextField& entry = word(uiIdx);
  const int count = leadingCount(entry.text());
  if (count == 0) return removeItem(targetIdx, uiIdx);
  if (count > 2) {
    entry.setText(std::to_string(count - 1) + entry.text().substr(entry.text().find(' ')));
  } else {
    entry.setText(singularLabel(groupWord(targetIdx)));
  }
}

void HOClass::tweenCoin(int targetID, int tweenCount) {
  HOObjects& coin = item(targetID);
  platform::Sprite& shown = coin.display();
  list_.flightStarted(targetID, context().gameMode == GameMode::EXPRESS_MODE);
  if (tweenCount == 0) return popItem(coin, [this, targetID] { tweenCoin(targetID, 1); });
  const Point from = shown.position();
  int a = RandomRange(1, 2) == 1 ? -100 : 100;
  if (from.y > 500) a = -100;
  if (from.y < 100) a = 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  const auto& score = parts_.score.scoreDisplayText;
  const Point to = score ? score->globalBounds().center() : Point{100, 20};
  const double dx = from.x - to.x;
  const double seconds = BezierPath::flightTime(std::hypot(to.x - from.x, to.y - from.y));
  presenter_.fly(coin, {from, {from.x + dx / 3, from.y + a}, {from.x - 4 * dx / 3, from.y + b}, to}, seconds, {1, 1},
                 kFullTurn, [this, targetID] { removeCoin(targetID); });
}

void HOClass::removeCoin(int targetIdx) {
  HOObjects& coin = item(targetIdx);
  coin.display().x = -200;
  list_.flightLanded(targetIdx, context().gameMode == GameMode::EXPRESS_MODE);
  list_.record(targetIdx);
  parts_.score.updateScore(static_cast<int>(0.4 * std::min(13 + context().currentLevelArcade, 42)));
}

// ---- The hint

void HOClass::zoomBack() { table_.zoomBack(); }

void HOClass::revealItem() {
  zoomBack();
  const std::vector<int> candidates = list_.hintCandidates(wordList_);
  if (!chooseRevealed(candidates)) return;
  pointAtRevealed();
  hintPointed.emit(list_.revealedItem()->name());
}

bool HOClass::chooseRevealed(const std::vector<int>& candidates) {
  if (candidates.empty()) return false;
  list_.reveal(candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size()) - 1))]);
  hintSpent.emit();
  return true;
}

void HOClass::pointAtRevealed() {
  if (!context().EnableHintParticle || !presenter_.pointAt(*list_.revealedItem())) {
    tweenRevealedItem(list_.revealedIdx());
  }
}

void HOClass::tweenRevealedItem(int revealed) { presenter_.tweenRevealedItem(item(revealed)); }

// ---- The end of the level

// The level's end is the play screen's: the engine only says that the list is done.
void HOClass::onLevelComplete() { levelCompleted.emit(); }

// ---- Release

void HOClass::Kill() {
  scope_.clear();
  presenter_.kill();
  list_.kill();
}

}  // namespace game
