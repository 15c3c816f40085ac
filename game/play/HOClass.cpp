#include "game/play/HOClass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/model/Achievement.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/GameScreen.h"
#include "game/play/Spotlight.h"
#include "game/play/WordEntry.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/screens/DialogScreen.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"

namespace game {

using namespace std::chrono_literals;
namespace {

using platform::Point;

constexpr double kHitResolution = 0.5;
constexpr double kSlotTop = 150, kSlotStep = 120;
constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSmallPicture = 25, kTouchMargin = 5;
constexpr int kArcadeCoinsHiddenClassic = 6, kArcadeCoinsHidden = 10;

/// What the type text after the first comma of an item's name says it is, by the first test that matches.
struct TypeRow {
  std::string_view contains;
  ItemType type;
};
constexpr TypeRow kTypes[] = {
    {"nm,mul", ItemType::AS_MULTIPLE_ID}, {"nm,coin", ItemType::AS_COIN_ID}, {"nm,logo", ItemType::AS_LOGO_ID},
    {"nm", ItemType::AS_HO_OBJECT_ID},    {"bg2", ItemType::AS_BG2_ID},      {"bg", ItemType::AS_BG_ID},
};

ItemType typeOf(const std::string& name) {
  const auto comma = name.find(',');
  const std::string typeText = comma == std::string::npos ? name : name.substr(comma + 1);
  for (const TypeRow& row : kTypes) {
    if (typeText.find(row.contains) != std::string::npos) return row.type;
  }
  return ItemType::NONE;
}

double slotY(int slot) { return kSlotTop + kSlotStep * slot; }

}  // namespace

std::shared_ptr<ExtendTextField> listWord(const std::string& words, double size) {
  auto entry =
      std::make_shared<ExtendTextField>(kSlotTextWidth, kSlotHeight - 14, words, kMainFace, size, platform::kBlack);
  entry->style.autoScale = true;
  entry->centerPivot();
  entry->touchable = false;
  return entry;
}

void fitInSlot(platform::DisplayObject& picture) {
  const double width = picture.width(), height = picture.height();
  const double shrink = std::min({1.0, kSlotPictureWidth / width, kSlotPictureHeight / height});
  if (shrink < 1) picture.setScale(picture.scaleY * shrink);
}

void placeNearestInSlot(platform::DisplayObject& entry, platform::Point wanted, int slot) {
  // The room that a fitted picture is given: clear of the frame's bead and of the shadow inside it.
  constexpr double kMargin = (kSlotWidth - kSlotPictureWidth) / 2;
  const double left = kSlotX - kSlotWidth / 2 + kMargin, right = kSlotX + kSlotWidth / 2 - kMargin;
  const double top = slotY(slot) - kSlotHeight / 2 + kMargin, bottom = slotY(slot) + kSlotHeight / 2 - kMargin;
  entry.setPosition(wanted);
  const auto* words = dynamic_cast<const platform::TextField*>(&entry);
  const platform::Rect shown = words ? words->transform().apply(words->textBounds()) : entry.bounds();
  const auto into = [](double low, double high, double from, double to) {
    if (low < from) return from - low;
    return high > to ? to - high : 0.0;
  };
  entry.setPosition(wanted.x + into(shown.x, shown.right(), left, right),
                    wanted.y + into(shown.y, shown.bottom(), top, bottom));
}

namespace {

bool contains(const IntList& list, int id) { return std::ranges::find(*list, id) != list->end(); }

}  // namespace

bool isWordFindMode(FindMode mode, bool mirror, bool lens) {
  const bool words =
      mode == FindMode::WORD_MODE || mode == FindMode::WORDANAGRAM_MODE || mode == FindMode::MYSTERY_MODE;
  return words && !mirror && !lens;
}

const std::array<std::array<Point, 4>, 4> HOClass::HALF_POINTS = {{
    {{{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}}},
    {{{0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}}},
    {{{0, 0}, {0.5, 0}, {0, 1}, {0.5, 1}}},
    {{{0.5, 0}, {1, 0}, {0.5, 1}, {1, 1}}},
}};

HOClass::HOClass() {
  const TGlobalClass& context = playContext();
  wordList_ = isWordFindMode(context.HOMode, context.MirrorMode, context.MagicLensMode);
}

HOClass::~HOClass() = default;

GameScreen& HOClass::screen() const { return gameScreen(); }

bool HOClass::stillPlaying() const { return screen().ready; }

bool HOClass::wordList() const { return wordList_; }

platform::DisplayObject& HOClass::entryDisplay(int uiIdx) const {
  if (wordList_) return *itemTextUIAr.at(static_cast<std::size_t>(uiIdx));
  return *itemUIAr.at(static_cast<std::size_t>(uiIdx))->display;
}

// ---- Reading the scene

void HOClass::init(const platform::Xml& itemData) {
  itemsData = itemData;
  itemFileNameAr.clear();
  itemNameAr.clear();
  itemPosXAr.clear();
  itemPosYAr.clear();
  itemTypeAr.clear();
  itemPluralAr.clear();
  itemDescriptionAr.clear();
  itemAsNormal.clear();
  itemCoins.clear();
  itemMultiples.clear();
  itemCounting = 0;
  itemLogoIdx = -1;
  readItemData(itemData);
}

void HOClass::readItemData(const platform::Xml& itemData) {
  const bool mirror = playContext().MirrorMode;
  int id = 0;
  for (const platform::Xml& entry : itemData.children()) {
    const std::string name = entry.requiredAttribute("name");
    const double left = entry.requiredNumber("locX");
    itemFileNameAr.push_back(name);
    itemPosXAr.push_back(mirror ? 612 + (612 - left) : left);
    itemPosYAr.push_back(entry.requiredNumber("locY"));
    itemPluralAr.push_back(entry.textAttribute("plural"));
    itemDescriptionAr.push_back(entry.textAttribute("description"));
    const ItemType type = typeOf(name);
    // An entry of no known type lets taps through, like a decoration, so that the lists stay paired by id.
    itemTypeAr.push_back(type == ItemType::NONE ? ItemType::AS_BG2_ID : type);
    if (type == ItemType::AS_MULTIPLE_ID) {
      std::string word = name.substr(0, name.find('_'));
      // A member named without its number still has its word before the comma.
      if (name.find('_') == std::string::npos) word = name.substr(0, name.find(','));
      itemNameAr.push_back(word);
      auto group = std::ranges::find_if(itemMultiples, [&](const std::vector<int>& members) {
        return itemNameAr[static_cast<std::size_t>(members.front())] == word;
      });
      if (group == itemMultiples.end()) {
        itemMultiples.push_back({id});
      } else {
        group->push_back(id);
      }
    } else {
      itemNameAr.push_back(name.substr(0, name.find(',')));
      if (type == ItemType::AS_COIN_ID) itemCoins.push_back(id);
      if (type == ItemType::AS_LOGO_ID) itemLogoIdx = id;
      if (type == ItemType::AS_HO_OBJECT_ID) {
        itemAsNormal.push_back(id);
        ++itemCounting;
      }
    }
    ++id;
  }
}

void HOClass::buildPixelHitArea(const platform::Bitmap& atlas) {
  pixelHitArea = std::make_shared<platform::HitMap>(atlas, kHitResolution);
}

void HOClass::createItems(int pack, const platform::TextureAtlas& atlas) {
  listedItemAr = std::vector<int>{};
  itemFoundAr = std::vector<int>{};
  loadedPack = pack;
  maxItems = playContext().maxItems;
  depthBefore_.assign(itemFileNameAr.size(), -1);
  for (std::size_t id = 0; id < itemFileNameAr.size(); ++id) {
    if (!atlas.has(itemFileNameAr[id])) {
      throw platform::Error(itemsData.source(), "no picture named \"" + itemFileNameAr[id] + "\" in the scene's atlas");
    }
    auto made = std::make_unique<HOObjects>(atlas.getTexture(itemFileNameAr[id]), itemNameAr[id], itemTypeAr[id],
                                            static_cast<int>(id), itemPosXAr[id], itemPosYAr[id], pixelHitArea);
    screen().zoomContainer->addChild(made->display);
    itemHOAr.push_back(std::move(made));
  }
}

void HOClass::drawList(int listItemCount) {
  for (int drawn = 0; drawn < listItemCount && !itemAsNormal.empty(); ++drawn) {
    const int at = RandomRange(0, static_cast<int>(itemAsNormal.size()) - 1);
    const int id = itemAsNormal[static_cast<std::size_t>(at)];
    itemAsNormal.erase(itemAsNormal.begin() + at);
    listedItemAr->push_back(id);
    item(id).listed = true;
  }
}

bool HOClass::restoreSavedLists() {
  TSaveGame& saves = saveData();
  const IntList listed = saves.loadListedItems();
  const IntList found = saves.loadFoundItems();
  const int count = static_cast<int>(itemHOAr.size());
  const auto typeOf = [&](int id) { return itemTypeAr[static_cast<std::size_t>(id)]; };
  const auto once = [](const IntList& ids) {
    return std::ranges::all_of(*ids, [&](int id) { return std::ranges::count(*ids, id) == 1; });
  };
  // Lists saved from another scene, or from an older list of this one, would point at the wrong things.
  const bool listsFindables = std::ranges::all_of(*listed, [&](int id) {
    return id >= 0 && id < count && (typeOf(id) == ItemType::AS_HO_OBJECT_ID || typeOf(id) == ItemType::AS_MULTIPLE_ID);
  });
  // Only listed items, coins and the logo can have been found.
  const bool foundFits = std::ranges::all_of(*found, [&](int id) {
    return id >= 0 && id < count &&
           (typeOf(id) == ItemType::AS_COIN_ID || typeOf(id) == ItemType::AS_LOGO_ID ||
            std::ranges::count(*listed, id) > 0);
  });
  if (listed.empty() || !listsFindables || !foundFits || !once(listed) || !once(found)) return false;
  listedItemAr = listed;
  itemFoundAr = found;
  // The saved list says how long the level is, whatever the rules say now.
  totalItems = static_cast<int>(listed.size());
  for (const int id : *listedItemAr) {
    item(id).listed = true;
    std::erase(itemAsNormal, id);
  }
  for (const int id : *itemFoundAr) {
    HOObjects& found = item(id);
    found.found = true;
    found.itemIsFound = true;
    found.display->x = kOffStage;
    if (found.itemType != ItemType::AS_COIN_ID && found.itemType != ItemType::AS_LOGO_ID) {
      --totalItems;
      ++itemFoundCount;
    }
  }
  return true;
}

void HOClass::finishItems() {
  for (const int id : itemCoins) item(id).isCoin = true;
  if (itemLogoIdx >= 0) item(itemLogoIdx).isLogo = true;
  for (const auto& each : itemHOAr) {
    HOObjects& one = *each;
    const bool exact = !one.listed && !one.isCoin && !one.isLogo && one.itemType != ItemType::AS_BG2_ID;
    one.image->hitMap = exact ? pixelHitArea : nullptr;
    one.image->touchMarginX = !exact && one.image->width() < kSmallPicture ? kTouchMargin : 0;
    one.image->touchMarginY = !exact && one.image->height() < kSmallPicture ? kTouchMargin : 0;
    one.display->touched.connect(scope_, [this, &one](platform::TouchEvent& event) { touchHOObjects(event, one); });
  }
}

void HOClass::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  createItems(pack, atlas);
  totalItems = listItemCount;
  const GameMode mode = playContext().gameMode;
  const bool freshAlways = mode == GameMode::MEMORY_MODE || mode == GameMode::MEMORYFLASH_MODE;
  if (freshAlways || !playContext().loadGame || !restoreSavedLists()) drawList(listItemCount);
  finishItems();
}

// ---- The list

void HOClass::buildIcons(const platform::TextureAtlas& atlas, bool flipSome, bool halves) {
  for (std::size_t i = 0; i < listedItemAr.size(); ++i) {
    const int id = listedItemAr[i];
    auto icon = std::make_unique<HOObjects>(
        atlas.getTexture(itemFileNameAr[static_cast<std::size_t>(id)]), itemNameAr[static_cast<std::size_t>(id)],
        itemTypeAr[static_cast<std::size_t>(id)], id, kIconMakeX, 100 + 70.0 * static_cast<double>(i), nullptr);
    platform::Sprite& shown = *icon->display;
    if (itemFileNameAr[static_cast<std::size_t>(id)] == "chopsticks,nm") shown.rotation = 90 * kDegree;
    fitInSlot(shown);
    if (flipSome && RandomRange(1, 10) < 4) shown.scaleX = -shown.scaleX;
    if (halves) updateHalfPicture(*icon);
    screenLayer().addChild(icon->display);
    icon->display->touchable = false;
    if (contains(itemFoundAr, id)) icon->itemIsFound = true;
    itemUIAr.push_back(std::move(icon));
  }
}

std::string HOClass::groupWord(int id) const { return itemNameAr.at(static_cast<std::size_t>(id)); }

void HOClass::buildWordEntries(bool mystery) {
  std::vector<int> skipped;
  for (const int id : *listedItemAr) {
    if (std::ranges::find(skipped, id) != skipped.end()) continue;
    const HOObjects& listed = item(id);
    std::string text = itemNameAr[static_cast<std::size_t>(id)];
    if (listed.itemType == ItemType::AS_MULTIPLE_ID) {
      if (listed.found) continue;
      int members = 0;
      for (const int other : *listedItemAr) {
        if (item(other).itemType != ItemType::AS_MULTIPLE_ID || groupWord(other) != groupWord(id)) continue;
        if (item(other).found) continue;
        ++members;
        if (other != id) skipped.push_back(other);
      }
      const std::string& plural = itemPluralAr[static_cast<std::size_t>(id)];
      text = members == 1 ? text : std::to_string(members) + " " + (plural.empty() ? text + "s" : plural);
    }
    if (!itemDescriptionAr[static_cast<std::size_t>(id)].empty())
      text = itemDescriptionAr[static_cast<std::size_t>(id)];
    text = entryLabel(text);
    if (mystery) text = mysteryText(text);
    auto entry = listWord(text, 25);
    entry->idx = id;
    entry->setPosition(100, -300);
    if (contains(itemFoundAr, id)) entry->itemIsFound = true;
    screenLayer().addChild(entry);
    itemTextUIAr.push_back(std::move(entry));
  }
}

void HOClass::hideCoinsAndLogo(GameMode gameMode) {
  const TGlobalClass& context = playContext();
  if (context.arcadeMode) {
    if (!context.loadGame || gameMode == GameMode::MEMORY_MODE) {
      const int hide = gameMode == GameMode::CLASSIC_MODE ? kArcadeCoinsHiddenClassic : kArcadeCoinsHidden;
      for (int hidden = 0; hidden < hide && !itemCoins.empty(); ++hidden) {
        const int at = RandomRange(0, static_cast<int>(itemCoins.size()) - 1);
        const int id = itemCoins[static_cast<std::size_t>(at)];
        item(id).display->visible = false;
        itemFoundAr->push_back(id);
        itemCoins.erase(itemCoins.begin() + at);
      }
    }
  } else {
    for (const int id : itemCoins) item(id).display->visible = false;
    itemCoins.clear();
  }
  if (itemLogoIdx < 0) return;
  const TPlayer& player = currentPlayer();
  const bool logoKnown = player.logoFound[screen().selectedPack] || player.unlocked[AchievementId::CORRANDER];
  if (!context.arcadeMode || logoKnown) item(itemLogoIdx).display->visible = false;
}

void HOClass::initUIObjects(const platform::TextureAtlas& atlas, FindMode findMode, GameMode gameMode) {
  const TGlobalClass& context = playContext();
  listedItemsPlace = std::make_shared<platform::Quad>(150, 400);
  listedItemsPlace->centerPivot();
  listedItemsPlace->setPosition(100, 275);
  listedItemsPlace->alpha = 0;
  listedItemsPlace->touchable = false;
  screenLayer().addChild(listedItemsPlace);
  if (!wordList_) {
    const bool flipSome = gameMode == GameMode::CLASSIC_MODE && findMode == FindMode::PICTURE_MODE &&
                          !context.arcadeMode && context.gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY;
    buildIcons(atlas, flipSome, gameMode == GameMode::HALFBAKED_MODE);
    if (gameMode == GameMode::NIGHT_MODE) {
      spotFx = std::make_shared<Spotlight>(824, 600);
      spotFx->create(0.8, 0x000000);
      spotFx->x = 200;
      screenLayer().addChild(spotFx);
      spotFx->updateSpot(412, 300, 200, 200);
    }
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
  const platform::Texture& whole = icon.image->texture;
  const platform::Rect region = whole.region();
  const platform::Rect half(region.width * corners[0].x, region.height * corners[0].y,
                            region.width * (corners[3].x - corners[0].x),
                            region.height * (corners[3].y - corners[0].y));
  // The half keeps the size it has in the whole picture, so it stands centred where the whole one would.
  const platform::Point shift{half.x / whole.scale(), half.y / whole.scale()};
  icon.image->texture = whole.cropped(half);
  icon.image->x += shift.x;
  icon.image->y += shift.y;
}

void HOClass::freeSlot(int placeNumber) {
  // The modes that show their whole list at once number their entries past the three slots.
  if (placeNumber >= 0 && placeNumber < MAX_DISPLAYED_ITEMS)
    occupiedPlace[static_cast<std::size_t>(placeNumber)] = false;
}

void HOClass::placeEntry(int uiIdx, int slot) {
  if (wordList_) {
    ExtendTextField& entry = *itemTextUIAr[static_cast<std::size_t>(uiIdx)];
    entry.setPosition(kSlotX, slotY(slot));
    entry.aktif = true;
    entry.placeNumber = slot;
  } else {
    HOObjects& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)];
    icon.display->setPosition(kSlotX, slotY(slot));
    icon.displayed = true;
    icon.placeNumber = slot;
  }
  occupiedPlace[static_cast<std::size_t>(slot)] = true;
}

void HOClass::setDisplayedItems() {
  const int entries = static_cast<int>(wordList_ ? itemTextUIAr.size() : itemUIAr.size());
  for (int slot = 0; slot < MAX_DISPLAYED_ITEMS; ++slot) {
    if (occupiedPlace[static_cast<std::size_t>(slot)]) continue;
    for (int uiIdx = 0; uiIdx < entries; ++uiIdx) {
      const bool waiting = wordList_ ? !itemTextUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound &&
                                           !itemTextUIAr[static_cast<std::size_t>(uiIdx)]->aktif
                                     : !itemUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound &&
                                           !itemUIAr[static_cast<std::size_t>(uiIdx)]->displayed;
      if (!waiting) continue;
      placeEntry(uiIdx, slot);
      break;
    }
  }
}

void HOClass::setListedItems() {
  occupiedPlace = {};
  int slot = 0;
  const int entries = static_cast<int>(wordList_ ? itemTextUIAr.size() : itemUIAr.size());
  for (int uiIdx = 0; uiIdx < entries && slot < MAX_DISPLAYED_ITEMS; ++uiIdx) {
    const bool found = wordList_ ? itemTextUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound
                                 : itemUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound;
    if (!found) placeEntry(uiIdx, slot++);
  }
}

// ---- Taps

void HOClass::touchHOObjects(platform::TouchEvent& event, HOObjects& tapped) {
  GameScreen& play = screen();
  if (play.tutoring && tutorialOnEarlyLine()) return;
  if (event.getTouch(platform::TouchPhase::Began)) targetIDBegan = tapped.itemIdx;
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (play.touchDragged || targetIDBegan != tapped.itemIdx) return;
  const int id = tapped.itemIdx;
  const auto wrongTap = [&] {
    play.onMissClick();
    ++missClickCount;
    sounds().playSFX("wrong_click");
  };
  if (tapped.listed && !tapped.found) {
    if (!wordList_) {
      for (std::size_t ui = 0; ui < itemUIAr.size(); ++ui) {
        const HOObjects& icon = *itemUIAr[ui];
        if (icon.itemIdx != id || icon.itemIsFound) continue;
        if (!icon.displayed) return wrongTap();
        getCorrectItem(id, static_cast<int>(ui));
        return playFindSound();
      }
    } else if (tapped.itemType == ItemType::AS_MULTIPLE_ID) {
      for (std::size_t ui = 0; ui < itemTextUIAr.size(); ++ui) {
        const ExtendTextField& entry = *itemTextUIAr[ui];
        if (!entry.aktif || entry.itemIsFound || groupWord(entry.idx) != groupWord(id)) continue;
        getCorrectMultipleItem(id, static_cast<int>(ui));
        return playFindSound();
      }
    } else {
      for (std::size_t ui = 0; ui < itemTextUIAr.size(); ++ui) {
        const ExtendTextField& entry = *itemTextUIAr[ui];
        if (entry.idx != id || entry.itemIsFound) continue;
        if (!entry.aktif) return wrongTap();
        getCorrectItem(id, static_cast<int>(ui));
        return playFindSound();
      }
    }
    return;
  }
  if (tapped.isCoin) {
    if (!tapped.onTween) getCoin(id);
    return;
  }
  if (tapped.isLogo) {
    if (!tapped.onTween) getLogo();
    return;
  }
  if (!tapped.listed) {
    sounds().playSFX("wrong_click");
    play.onMissClick();
    ++missClickCount;
  }
}

void HOClass::playFindSound() const { sounds().playSFX("click" + std::to_string(std::min(soundCombo + 1, 8))); }

void HOClass::countWordEntryDone() const {
  TGlobalClass& context = playContext();
  TPlayer& player = currentPlayer();
  ModeProgress& progress = context.arcadeMode ? player.arcade : context.storyMode ? player.story : player.classic;
  --progress.totalItems;
}

void HOClass::liftToScreen(HOObjects& lifted) {
  platform::Sprite& shown = *lifted.display;
  const Point at = shown.parent() ? shown.parent()->localToGlobal(shown.position()) : shown.position();
  const double zoom = screen().zoomContainer->scaleX;
  shown.scaleX *= zoom;
  shown.scaleY *= zoom;
  screenLayer().addChildAt(lifted.display, windows().indexBelowWindows());
  shown.setPosition(at);
}

void HOClass::raiseInScene(HOObjects& raised) {
  platform::Sprite& scene = *screen().zoomContainer;
  const auto index = scene.getChildIndex(*raised.display);
  if (index && *index != scene.numChildren() - 1) depthBefore_[static_cast<std::size_t>(raised.itemIdx)] = *index;
  scene.addChild(raised.display);
}

void HOClass::getCorrectItem(int targetID, int uiIdx) {
  const GameMode mode = playContext().gameMode;
  if (wordList_) countWordEntryDone();
  achievements().itemFound(FindKind::Single);
  addScore();
  HOObjects& found = item(targetID);
  if (mode == GameMode::MEMORYFLASH_MODE || mode == GameMode::DEBUG_MODE) {
    raiseInScene(found);
  } else {
    liftToScreen(found);
  }
  found.found = true;
  itemFoundAr->push_back(targetID);
  missClickCount = 0;
  if (wordList_) {
    itemTextUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  } else {
    itemUIAr[static_cast<std::size_t>(uiIdx)]->itemIsFound = true;
  }
  creditFind(targetID, uiIdx);
  if (!wordList_ && mode == GameMode::CLASSIC_MODE && playContext().HOMode == FindMode::PICTURE_MODE) {
    platform::Sprite& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)]->display;
    if (icon.scaleX < 0 || playContext().MirrorMode) icon.scaleX = -icon.scaleX;
  }
}

void HOClass::creditFind(int targetID, int uiIdx) {
  ++itemFoundCount;
  ++comboCount;
  ++soundCombo;
  GameScreen& play = screen();
  if (!play.hasHint) play.hintTimer += playContext().gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY ? 2 : 1;
  tweenFoundItem(targetID, uiIdx, 0);
}

int HOClass::leadingCount(const std::string& text) {
  const auto blank = text.find(' ');
  const std::string head = text.substr(0, blank);
  if (head.empty() || !std::ranges::all_of(head, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  return std::stoi(head);
}

void HOClass::getCorrectMultipleItem(int targetID, int uiIdx) {
  addScore();
  const int left = leadingCount(itemTextUIAr[static_cast<std::size_t>(uiIdx)]->text()) - multipleItemsTweening;
  const FindMode findMode = playContext().HOMode;
  if (left <= 1 && (findMode == FindMode::WORD_MODE || findMode == FindMode::MYSTERY_MODE)) countWordEntryDone();
  ++multipleItemsTweening;
  HOObjects& found = item(targetID);
  liftToScreen(found);
  found.found = true;
  itemFoundAr->push_back(targetID);
  ++itemFoundCount;
  missClickCount = 0;
  ++comboCount;
  ++soundCombo;
  GameScreen& play = screen();
  if (!play.hasHint) play.hintTimer += playContext().gameDifficulty == Difficulty::CHALLENGE_DIFFICULTY ? 2 : 1;
  tweenFoundItem(targetID, uiIdx, 0);
  achievements().itemFound(FindKind::Repeated);
}

void HOClass::getLogo() {
  playFindSound();
  HOObjects& logo = item(itemLogoIdx);
  logo.onTween = true;
  platform::Sprite& shown = *logo.display;
  platform::tween(scope_, shown, 0.4s).scale(1.5).ease(platform::Ease::ElasticOut).onComplete([this, &logo] {
    platform::tween(scope_, *logo.display, 0.5s).scale(0).onComplete([this, &logo] {
      achievements().logoFound();
      logo.display->visible = false;
      itemFoundAr->push_back(logo.itemIdx);
      currentPlayer().logoFound->at(static_cast<std::size_t>(screen().selectedPack)) = true;
    });
  });
}

void HOClass::getCoin(int targetID) {
  playFindSound();
  liftToScreen(item(targetID));
  tweenCoin(targetID, 0);
}

void HOClass::addScore() { scoreManager().updateScore(100 * playContext().difficultyMultiplier); }

// ---- Flights

void HOClass::stopHintCircle() {
  if (global().ps) global().ps->pause();
  circleScope_.clear();
  currentAngle = 0.25;
}

void HOClass::popItem(HOObjects& popped, std::function<void()> then) {
  platform::Sprite& shown = *popped.display;
  platform::killTweensOf(shown);
  platform::tween(scope_, shown, 0.4s)
      .scaleX(shown.scaleX + 0.4)
      .scaleY(shown.scaleY + 0.4)
      .ease(platform::Ease::ElasticOut)
      .onComplete(std::move(then));
}

void HOClass::tweenFoundItem(int targetID, int uiIdx, int tweenCount) {
  HOObjects& flying = item(targetID);
  platform::Sprite& shown = *flying.display;
  flying.onTween = true;
  itemTweening = true;
  if (tweenCount == 0) {
    popItem(flying, [this, targetID, uiIdx] { tweenFoundItem(targetID, uiIdx, 1); });
    if (targetID == revealedIdx) stopHintCircle();
    const auto& sparkle = global().psFound;
    if (playContext().EnableFoundItemParticle && sparkle) {
      sparkle->start();
      screenLayer().addChildAt(sparkle, windows().indexBelowWindows());
      const Point at = shown.parent()->localToGlobal(shown.position());
      sparkle->emitterX = at.x;
      sparkle->emitterY = at.y;
      platform::delayedCall(scope_, 0.5s, [sparkle] { sparkle->pause(); });
    }
    return;
  }
  platform::killTweensOf(shown);
  const int a = RandomRange(1, 2) == 1 ? -100 : 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  platform::DisplayObject& target = entryDisplay(uiIdx);
  const Point to = target.position();
  const Point from = shown.position();
  const double dy = from.y - to.y;
  flying.path.setFollower(flying.display);
  flying.path.init({from, {from.x + a, from.y + dy / 3}, {from.x + b, from.y - 4 * dy / 3}, to});
  const double seconds = BezierPath::flightTime(std::hypot(to.x - from.x, to.y - from.y));
  const bool member = wordList_ && flying.isMultiple;
  flying.path.start(
      seconds, platform::Ease::Linear, [this] { return stillPlaying(); },
      [this, targetID, uiIdx, member] {
        if (member) {
          removeMultipleItem(targetID, uiIdx);
        } else {
          removeItem(targetID, uiIdx);
        }
      });
  const double turn = wordList_ ? kFullTurn : kFullTurn + target.rotation;
  platform::tween(scope_, shown, platform::Seconds(seconds))
      .scaleX(target.scaleX)
      .scaleY(target.scaleY)
      .rotation(shown.rotation + turn)
      .ease(platform::Ease::Linear);
}

void HOClass::removeItem(int targetIdx, int uiIdx) {
  if (wordList_) {
    ExtendTextField& entry = *itemTextUIAr[static_cast<std::size_t>(uiIdx)];
    entry.x = kOffStage;
    freeSlot(entry.placeNumber);
  } else {
    HOObjects& icon = *itemUIAr[static_cast<std::size_t>(uiIdx)];
    icon.image->filters.clear();
    icon.image->color = platform::kWhite;
    icon.display->x = kOffStage;
    freeSlot(icon.placeNumber);
  }
  HOObjects& removed = item(targetIdx);
  removed.display->x = kOffStage;
  removed.onTween = false;
  --totalItems;
  itemTweening = false;
  setDisplayedItems();
  if (totalItems <= 0) onLevelComplete();
}

void HOClass::settleBack(HOObjects& raised, std::function<void()> then) {
  platform::tween(scope_, *raised.display, 0.3s)
      .scale(1)
      .rotation(0)
      .ease(platform::Ease::Linear)
      .onComplete([this, &raised, then = std::move(then)] {
        const int before = depthBefore_[static_cast<std::size_t>(raised.itemIdx)];
        if (before >= 0) screen().zoomContainer->addChildAt(raised.display, before);
        raised.onTween = false;
        if (then) then();
      });
}

void HOClass::removeMultipleItem(int targetIdx, int uiIdx) {
  --multipleItemsTweening;
  platform::tween(scope_, *item(targetIdx).display, 0.7s).scale(0);
  itemTweening = false;
  ExtendTextField& entry = *itemTextUIAr[static_cast<std::size_t>(uiIdx)];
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
  platform::Sprite& shown = *coin.display;
  coin.onTween = true;
  const bool express = playContext().gameMode == GameMode::EXPRESS_MODE;
  if (!express) itemTweening = true;
  if (tweenCount == 0) return popItem(coin, [this, targetID] { tweenCoin(targetID, 1); });
  platform::killTweensOf(shown);
  const Point from = shown.position();
  int a = RandomRange(1, 2) == 1 ? -100 : 100;
  if (from.y > 500) a = -100;
  if (from.y < 100) a = 100;
  const int b = RandomRange(30, 80) * (a < 0 ? -1 : 1);
  const auto& score = scoreManager().scoreDisplayText;
  const Point to = score ? score->globalBounds().center() : Point{100, 20};
  const double dx = from.x - to.x;
  coin.path.setFollower(coin.display);
  coin.path.init({from, {from.x + dx / 3, from.y + a}, {from.x - 4 * dx / 3, from.y + b}, to});
  const double seconds = BezierPath::flightTime(std::hypot(to.x - from.x, to.y - from.y));
  coin.path.start(
      seconds, platform::Ease::Linear, [this] { return stillPlaying(); }, [this, targetID] { removeCoin(targetID); });
  platform::tween(scope_, shown, platform::Seconds(seconds))
      .scale(1)
      .rotation(shown.rotation + kFullTurn)
      .ease(platform::Ease::Linear);
}

void HOClass::removeCoin(int targetIdx) {
  HOObjects& coin = item(targetIdx);
  coin.display->x = -200;
  coin.onTween = false;
  if (playContext().gameMode != GameMode::EXPRESS_MODE) itemTweening = false;
  itemFoundAr->push_back(targetIdx);
  scoreManager().updateScore(static_cast<int>(0.4 * std::min(13 + playContext().currentLevelArcade, 42)));
}

// ---- The hint

void HOClass::zoomBack() {
  GameScreen& play = screen();
  platform::Sprite& scene = *play.zoomContainer;
  if (scene.scaleX > 1) {
    onScaleBack = true;
    platform::tween(scope_, scene, 0.2s)
        .scale(1)
        .x(scene.pivotX)
        .y(scene.pivotY)
        .ease(platform::Ease::Linear)
        .onComplete([this] { onScaleBack = false; });
    if (play.flashLightBG) platform::tween(scope_, *play.flashLightBG, 0.2s).scale(1).x(200).y(0);
    if (play.lens) platform::tween(scope_, *play.lens, 0.2s).scale(1);
  }
}

void HOClass::revealItem() {
  GameScreen& play = screen();
  zoomBack();
  if (!play.hasHint) return;
  std::vector<int> candidates;
  if (wordList_) {
    for (const auto& entry : itemTextUIAr) {
      if (!entry->aktif || entry->itemIsFound) continue;
      if (item(entry->idx).itemType != ItemType::AS_MULTIPLE_ID) {
        candidates.push_back(entry->idx);
        continue;
      }
      for (const int id : *listedItemAr) {
        if (!item(id).found && item(id).itemType == ItemType::AS_MULTIPLE_ID && groupWord(id) == groupWord(entry->idx))
          candidates.push_back(id);
      }
    }
  } else {
    for (const auto& icon : itemUIAr) {
      if (icon->displayed && !icon->itemIsFound) candidates.push_back(icon->itemIdx);
    }
  }
  if (!chooseRevealed(candidates)) return;
  pointAtRevealed();
  analytics().TrackEvent(DesignEvent::EVENT_PRESS_HINT, play.selectedPack + 1, revealedItem->itemName);
}

bool HOClass::chooseRevealed(const std::vector<int>& candidates) {
  if (candidates.empty()) return false;
  revealedIdx = candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size()) - 1))];
  revealedItem = &item(revealedIdx);
  screen().useHint();
  return true;
}

void HOClass::pointAtRevealed() {
  const platform::Sprite& scene = *screen().zoomContainer;
  const auto& particle = global().ps;
  if (!playContext().EnableHintParticle || !particle) {
    tweenRevealedItem(revealedIdx);
  } else {
    particle->start();
    particle->emitterX = HINT_X;
    particle->emitterY = HINT_Y;
    const platform::Sprite& shown = *revealedItem->display;
    const Point at = scene.localToGlobal(shown.position());
    radiusX = shown.width();
    radiusY = shown.height();
    centerX = at.x;
    centerY = at.y;
    hintPath_ = std::make_unique<BezierPath>();
    hintPath_->setFollower(particle);
    hintPath_->init({Point{HINT_X, HINT_Y},
                     {HINT_X, HINT_Y - RandomRange(-100, 300)},
                     {at.x - RandomRange(200, 400), at.y + radiusY},
                     {at.x, at.y + radiusY}});
    const double distance = std::hypot(at.x - HINT_X, at.y - HINT_Y);
    hintPath_->startPS(
        0.003 * distance, platform::Ease::Linear, [this] { return stillPlaying(); },
        [this] { platform::runtime().enterFrame.connect(circleScope_, [this] { tweenCircle(); }); });
  }
}

void HOClass::tweenCircle() {
  if (screen().paused) return;
  const auto& particle = global().ps;
  currentAngle -= angleStep;
  particle->emitterX = centerX + std::cos(currentAngle * kFullTurn) * radiusX;
  particle->emitterY = centerY + std::sin(currentAngle * kFullTurn) * radiusY;
  if (currentAngle < -1.75) stopHintCircle();
}

void HOClass::tweenRevealedItem(int revealed) {
  HOObjects& wobbled = item(revealed);
  platform::tween(scope_, *wobbled.display, 0.3s)
      .scale(0.8)
      .ease(platform::Ease::Linear)
      .onComplete([this, revealed, &wobbled] {
        platform::Sprite* parent = wobbled.display->parent();
        revealedDisplayIdx = parent ? parent->getChildIndex(*wobbled.display).value_or(0) : 0;
        if (parent) parent->addChild(wobbled.display);
        platform::tween(scope_, *wobbled.display, 0.6s).scale(1.4).ease(platform::Ease::ExpoOut);
        platform::tween(scope_, *wobbled.display, 0.3s)
            .rotation(-20 * kDegree)
            .ease(platform::Ease::Linear)
            .onComplete([this, revealed] { tweenRotation(revealed, 0); });
      });
}

void HOClass::tweenRotation(int revealed, int count) {
  HOObjects& wobbled = item(revealed);
  if (count <= 5) {
    platform::tween(scope_, *wobbled.display, 0.3s)
        .rotation(20 * kDegree)
        .ease(platform::Ease::Linear)
        .onComplete([this, revealed, count, &wobbled] {
          platform::tween(scope_, *wobbled.display, 0.3s)
              .rotation(-20 * kDegree)
              .ease(platform::Ease::Linear)
              .onComplete([this, revealed, count] { tweenRotation(revealed, count + 1); });
        });
    return;
  }
  platform::tween(scope_, *wobbled.display, 0.3s)
      .scale(1)
      .rotation(0)
      .ease(platform::Ease::Linear)
      .onComplete([this, &wobbled] {
        if (platform::Sprite* parent = wobbled.display->parent())
          parent->addChildAt(wobbled.display, revealedDisplayIdx);
      });
}

// ---- The end of the level

// The summary window saves the finished level. The stars, the score and the achievements that come with it, before
// the window or after, go into that same save: a save made in between would be one a crash could stop at.
void HOClass::onLevelComplete() {
  TGlobalClass& context = playContext();
  GameScreen& play = screen();
  const TSaveGame::Together together(saveData());
  if (context.arcadeMode) {
    if (context.currentLevelArcade >= context.arcadeLevelCount()) {
      achievements().arcadeCompleted(scope_, [&play] {
        const TSaveGame::Together together(saveData());
        play.openWindow(TWindowState::ARCADE_COMPLETE_ALL);
        starReward().BonusCheck("Arcade");
        saveData().save();
      });
      return;
    }
    play.countLevelWithoutHint();
    play.openWindow(context.currentLevelArcade % 10 == 0 ? TWindowState::ARCADE_LEVEL_COMPLETE_ADS
                                                         : TWindowState::ARCADE_LEVEL_COMPLETE);
    starReward().BonusCheck("Arcade");
    return;
  }
  if (context.storyMode) {
    if (context.currentLevelStory >= context.storyLevelCount()) return play.fadeTo(global().dialogScreen);
    play.openWindow(context.currentLevelStory % 10 == 0 ? TWindowState::STORY_LEVEL_COMPLETE_ADS
                                                        : TWindowState::STORY_LEVEL_COMPLETE);
    starReward().BonusCheck("Story");
    return;
  }
  const int scenes = context.extrasSceneCount();
  const bool classicWithBonus =
      context.gameMode == GameMode::CLASSIC_MODE && context.gameDifficulty != Difficulty::CASUAL_DIFFICULTY;
  const int last = classicWithBonus ? scenes : scenes - 1;
  // The finished level goes into the profile as leaving play would put it, so that its score is saved with it and a
  // restart goes on after it.
  play.saveOnExit();
  play.bookFreeLevelEnd();
  if (play.selectedPack < last) {
    AdvancedLevelAndSaveGame(false);
    if (context.bonusLevel) {
      if (play.selectedPack == last - 1) {
        getTrackEvent();
        play.openWindow(TWindowState::CONGRATULATIONS);
      } else {
        play.openWindow(TWindowState::BONUS_LEVEL_COMPLETE);
      }
    } else {
      analytics().TrackEvent(DesignEvent::EVENT_FINISH_SURVIVAL);
      play.openWindow(TWindowState::LEVEL_COMPLETE);
    }
  } else {
    AdvancedLevelAndSaveGame(true);
    getTrackEvent();
    play.openWindow(context.gameMode == GameMode::SURVIVAL_MODE ? TWindowState::LEVEL_COMPLETE
                                                                : TWindowState::CONGRATULATIONS);
  }
  if ((play.selectedPack + 1) % context.ShowAdInterval == 0) global()._bridge->Show3rdPartyAd("Game Extras");
}

void HOClass::getTrackEvent() {
  switch (playContext().gameMode) {
    case GameMode::CLASSIC_MODE:
      return analytics().TrackEvent(DesignEvent::EVENT_FINISH_CLASSIC);
    case GameMode::MEMORY_MODE:
      return analytics().TrackEvent(DesignEvent::EVENT_FINISH_MEMORY);
    case GameMode::MEMORYFLASH_MODE:
      return analytics().TrackEvent(DesignEvent::EVENT_FINISH_FLASH);
    default:
      return;
  }
}

void HOClass::AdvancedLevelAndSaveGame(bool gameIsComplete) {
  const TGlobalClass& context = playContext();
  if (context.inCampaign()) return;
  TSaveGame& saves = saveData();
  const GameMode mode = context.gameMode;
  if (!gameIsComplete) {
    switch (mode) {
      case GameMode::CLASSIC_MODE:
        saves.put({"selectedPackClassic", "hintTimerClassic", "gameDurationClassic", "unusedItemArClassic",
                   "HOModeClassic", "gameDifficultyClassic", "scoreClassic"});
        break;
      case GameMode::MEMORY_MODE:
        saves.put({"selectedPackMemory", "hintTimerMemory", "gameDurationMemory", "HOModeMemory",
                   "gameDifficultyMemory", "scoreMemory"});
        break;
      case GameMode::SURVIVAL_MODE:
        saves.put({"currentLevelSurvival", "selectedPackSurvival", "hintTimerSurvival", "gameDurationSurvival",
                   "unusedItemAr", "HOModeSurvival", "scoreSurvival"});
        break;
      case GameMode::MEMORYFLASH_MODE:
        saves.put({"selectedPackMemoryFlash", "gameDifficultyMemoryFlash"});
        break;
      default:
        break;
    }
  } else if (saves.lastPlayer > 0) {
    TPlayer& slot = saves.currentSlot();
    if (mode == GameMode::CLASSIC_MODE) slot.classic.started = false;
    if (mode == GameMode::MEMORY_MODE) {
      if (context.gameDifficulty != Difficulty::CASUAL_DIFFICULTY && !slot.survivalUnlock) {
        slot.survivalJustUnlocked = slot.survivalUnlock = true;
        saves.put({"survivalUnlocked"});
      }
      slot.memory.started = false;
    }
    if (mode == GameMode::SURVIVAL_MODE) {
      slot.survival.started = false;
      saves.put({"startedSurvival"});
    }
  }
  saves.flush();
}

// ---- Release

void HOClass::Kill() {
  stopHintCircle();
  scope_.clear();
  for (const auto& each : itemHOAr) {
    platform::killTweensOf(*each->display);
    each->Kill();
  }
  for (const auto& icon : itemUIAr) {
    icon->image->filters.clear();
    icon->Kill();
  }
  for (const auto& entry : itemTextUIAr) entry->removeFromParent();
  if (listedItemsPlace) listedItemsPlace->removeFromParent();
  if (hintPath_) hintPath_->kill();
  itemHOAr.clear();
  itemUIAr.clear();
  itemTextUIAr.clear();
  pixelHitArea.reset();
  itemAsNormal.clear();
  itemMultiples.clear();
  itemsData = {};
}

}  // namespace game
