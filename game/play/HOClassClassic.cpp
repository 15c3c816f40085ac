/*
 * Draws a level's list from a pool of item ids kept per save mode, then moves its entries into
 * display slots as those come free. initHOItems builds or restores the list first;
 * setDisplayedItems then scans it for waiting entries, and addScore prices a find by the kind of
 * level. In word lists a group of items fills a single entry, so ids and entries are counted
 * apart.
 */
#include "game/play/HOClassClassic.h"

#include <algorithm>
#include <set>

#include "game/model/ConstClass.h"
#include "game/model/ItemPools.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/ListSlots.h"
#include "game/play/PlayTable.h"
#include "game/play/WordEntry.h"

namespace game {
namespace {

constexpr double kBonusWordY = 275;
/// In word lists, one entry in so many is a whole multiple group, while the scene has groups left.
constexpr int kGroupChance = 8;

}  // namespace

bool HOClassClassic::inFamily(GameMode mode) {
  return mode == GameMode::CLASSIC_MODE || mode == GameMode::NEGATIVE_MODE || mode == GameMode::HALFBAKED_MODE ||
         mode == GameMode::MYSTERY_MODE || mode == GameMode::NIGHT_MODE;
}

IntList& HOClassClassic::pool() const { return context().pools().of(context().saveMode().value_or(SaveMode::Classic)); }

void HOClassClassic::setUnusedIfEmpty() {
  IntList& unused = pool();
  if (!unused.empty()) return;
  for (const int id : findList().unlisted()) {
    if (!findList().at(id).listed) unused->push_back(id);
  }
}

// Members of a group collapse into one set element by their shared word: four listed ids, two of
// them in one group, make 2 + 1 = 3 entries.
int HOClassClassic::entryCount() const {
  int entries = 0;
  std::set<std::string> groups;
  for (const int id : *findList().listed()) {
    if (findList().isMember(id)) {
      groups.insert(groupWord(id));
    } else {
      ++entries;
    }
  }
  return entries + static_cast<int>(groups.size());
}

void HOClassClassic::initHOItems(int pack, int listItemCount, const platform::TextureAtlas& atlas) {
  TGlobalClass& context = this->context();
  createItems(pack, atlas);
  findList().setLength(listItemCount);
  // Leftover ids survive only into a bonus level outside the campaign. Any other start empties the
  // pool, so the first draw has to refill it.
  if (context.inCampaign() || !context.bonusLevel) pool()->clear();
  const bool words = wordList();
  const ModeProgress& counter = parts().saves.currentPlayer.underWay(context);
  // A saved game whose lists cannot be restored falls through to a fresh draw.
  if (!context.loadGame || !restoreSavedLists()) {
    // A local copy: erasing a drawn group from it below keeps that group from being listed twice.
    std::vector<std::vector<int>> groupsLeft = findList().groups();
    const bool groups = context.HOMode == FindMode::WORD_MODE && !context.bonusLevel;
    for (int entry = 0; entry < listItemCount; ++entry) {
      if (groups && RandomRange(0, kGroupChance - 1) == 0 && !groupsLeft.empty()) {
        const int at = RandomRange(0, static_cast<int>(groupsLeft.size()) - 1);
        for (const int id : groupsLeft[static_cast<std::size_t>(at)]) {
          findList().list(id);
        }
        groupsLeft.erase(groupsLeft.begin() + at);
        // A whole group uses up one turn of the loop: ten entries with one group of three among
        // them put twelve ids on the list.
        continue;
      }
      setUnusedIfEmpty();
      IntList& unused = pool();
      // Still empty after the refill means nothing is left to list, so the list ends up shorter
      // than asked for.
      if (unused.empty()) break;
      const int at = RandomRange(0, static_cast<int>(unused.size()) - 1);
      const int id = unused[static_cast<std::size_t>(at)];
      unused->erase(unused->begin() + at);
      findList().list(id);
    }
    if (words) wordEntriesListed.emit(findList().entriesLeft());
  } else if (words) {
    // A group counts as one entry however many of its members are found, so the entries left are what the saved
    // counter says; it can say no more than the list holds.
    const int left = std::clamp(counter.totalItems, 0, entryCount());
    // A saved counter of 12 with 9 entries listed gives 9, and a negative one gives 0.
    findList().setLength(left);
    wordEntriesListed.emit(left);
  }
  finishItems();
}

void HOClassClassic::setDisplayedItems() {
  const TGlobalClass& context = this->context();
  const bool bonus = context.bonusLevel;
  const int slots = bonus ? 1 : MAX_DISPLAYED_ITEMS;
  const bool words = wordList();
  const int entries = findList().entries(words);
  for (int slot = 0; slot < slots; ++slot) {
    if (findList().slotTaken(slot)) continue;
    // The first waiting entry takes the free slot, and the break moves on to the next slot. When
    // nothing waits, the slot stays free.
    for (int uiIdx = 0; uiIdx < entries; ++uiIdx) {
      if (!findList().waiting(uiIdx, words)) continue;
      if (words) {
        listView().placeAt(uiIdx, true, {kSlotX, bonus ? kBonusWordY : slotY(slot)});
        findList().showEntry(uiIdx, true, slot);
        if (context.HOMode == FindMode::WORDANAGRAM_MODE) rewrite(uiIdx, anagramText(findList().entry(uiIdx).text));
      } else {
        if (context.HOMode == FindMode::NEGATIVE_MODE) listView().invert(uiIdx);
        if (context.HOMode == FindMode::SILHOUETTE_MODE) listView().darken(uiIdx);
        listView().placeAt(uiIdx, false, {kSlotX, slotY(slot)});
        findList().showEntry(uiIdx, false, slot);
      }
      findList().takeSlot(slot);
      break;
    }
  }
}

// With a multiplier of 2 and a combo of 3, a normal level gives 200, a campaign bonus level 200 +
// 100 = 300, and any other bonus level 200 * 4 = 800.
void HOClassClassic::addScore() {
  const TGlobalClass& context = this->context();
  const int base = 100 * context.difficultyMultiplier;
  if (!context.bonusLevel) return parts().score.updateScore(base);
  if (context.inCampaign()) return parts().score.updateScore(base + 100);
  parts().score.updateScore(base * (findList().combo() + 1));
}

}  // namespace game
