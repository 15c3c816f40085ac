/*
 * Turns a scene's item list into items whose id is their index, and keeps the find list, its
 * entries and the counters in step with them. startReading() empties the item pools and
 * readItemData() fills them; drawFindable() or restoreSavedLists() then moves ids from the
 * unlisted pool to the find list, and listWords() or addPicture() makes entries of them. An entry
 * is addressed by its own index, not by the item's id. Finds go through credit() or record(),
 * which mark the item, while entryFound() marks the entry separately.
 */
#include "game/play/FindList.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "game/model/Numbers.h"
#include "game/play/WordEntry.h"
#include "game/runtime/TextTable.h"

namespace game {
namespace {

/// What the type text after the first comma of an item's name says it is, by the first test that matches.
struct TypeRow {
  std::string_view contains;
  ItemType type;
};
// Order matters, as the first text contained wins: "nm" would also match the multiples, coins and
// logo, and "bg" would match "bg2". So "hat,nm" is a plain findable and "hat,nm,coin" a coin.
constexpr TypeRow kTypes[] = {
    {"nm,mul", ItemType::AS_MULTIPLE_ID}, {"nm,coin", ItemType::AS_COIN_ID}, {"nm,logo", ItemType::AS_LOGO_ID},
    {"nm", ItemType::AS_HO_OBJECT_ID},    {"bg2", ItemType::AS_BG2_ID},      {"bg", ItemType::AS_BG_ID},
};

ItemType typeOf(const std::string& name) {
  const auto comma = name.find(',');
  // A name without a comma is searched whole.
  const std::string typeText = comma == std::string::npos ? name : name.substr(comma + 1);
  for (const TypeRow& row : kTypes) {
    if (typeText.find(row.contains) != std::string::npos) return row.type;
  }
  return ItemType::NONE;
}

/// The type an entry's picture takes: one of no known type lets taps through, like a decoration, so that the ids stay
/// those of the file.
ItemType pictureTypeOf(const std::string& name) {
  const ItemType type = typeOf(name);
  return type == ItemType::NONE ? ItemType::AS_BG2_ID : type;
}

/// The word an entry is found by, before the comma of its name; a member of a multiple group has its group's, before
/// its number.
std::string wordOf(const std::string& name) {
  // A member named without its number still has its word before the comma.
  if (typeOf(name) == ItemType::AS_MULTIPLE_ID && name.find('_') != std::string::npos) {
    // "star_2,nm,mul" gives "star", the same word as "star_1,nm,mul", and that shared word is what
    // makes them one group.
    return name.substr(0, name.find('_'));
  }
  return name.substr(0, name.find(','));
}

/// The middle of the play area, about which a mirrored level mirrors its items.
constexpr double kMirrorAxis = 612;

}  // namespace

void FindList::readItemData(const platform::Xml& itemData, bool mirror) {
  // Ids go on from the items already read, so a second list can be added to the first and each id
  // stays the item's index.
  int id = static_cast<int>(items.size());
  for (const platform::Xml& entry : itemData.children()) {
    Item read;
    read.fileName = entry.requiredAttribute("name");
    // A copy, because `read` is moved into the list before the name is used again below.
    const std::string name = read.fileName;
    read.word = wordOf(name);
    read.type = pictureTypeOf(name);
    const double left = entry.requiredNumber("locX");
    // With the axis at 612, an item at 100 goes to 1124 and one at 612 stays put.
    read.x = mirror ? kMirrorAxis + (kMirrorAxis - left) : left;
    read.y = entry.requiredNumber("locY");
    read.plural = entry.textAttribute("plural");
    read.description = entry.textAttribute("description");
    items.push_back(std::move(read));
    // The type is taken from the name again, not from read.type, where an entry of unknown type
    // already passes for a decoration. Such an entry gets an id but joins no pool.
    const ItemType type = typeOf(name);
    if (type == ItemType::AS_MULTIPLE_ID) {
      const std::string word = wordOf(name);
      // A group is known by the word of its first member. No group is ever empty, so front() is
      // valid.
      auto group = std::ranges::find_if(
          itemMultiples, [&](const std::vector<int>& members) { return wordOf(at(members.front()).fileName) == word; });
      if (group == itemMultiples.end()) {
        itemMultiples.push_back({id});
      } else {
        group->push_back(id);
      }
    } else {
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

int FindList::findablesIn(const platform::Xml& itemData) {
  return static_cast<int>(std::ranges::count_if(itemData.children(), [](const platform::Xml& entry) {
    // Must stay the same test that raises itemCounting in readItemData(), or the two counts would
    // differ.
    return typeOf(entry.requiredAttribute("name")) == ItemType::AS_HO_OBJECT_ID;
  }));
}

void FindList::startReading(const platform::Xml& itemData) {
  itemsData = itemData;
  items.clear();
  itemAsNormal.clear();
  itemCoins.clear();
  itemMultiples.clear();
  itemCounting = 0;
  itemLogoIdx = -1;
}

std::string FindList::source() const { return itemsData.source(); }

void FindList::startList(int pack) {
  listedItemAr = std::vector<int>{};
  itemFoundAr = std::vector<int>{};
  loadedPack = pack;
}

int FindList::drawFindable(int at) {
  // The id is read before the erase shifts the positions, and a position out of range throws
  // before anything changes.
  const int id = itemAsNormal.at(static_cast<std::size_t>(at));
  itemAsNormal.erase(itemAsNormal.begin() + at);
  list(id);
  return id;
}

std::vector<int> FindList::dropCoins() { return std::exchange(itemCoins, {}); }

bool FindList::miss() {
  soundCombo_ = 0;
  // Tested before this tap is counted. With three allowed, the first four taps in a row find
  // counts of 0 to 3 and the fifth finds 4, which is the penalty; the count then restarts at 1, as
  // that tap is counted too.
  const bool penalty = missClickCount > allowedMissClick;
  if (penalty) missClickCount = 0;
  countMiss();
  return penalty;
}

void FindList::credit(int id) {
  record(id);
  missClickCount = 0;
  ++itemFoundCount;
  ++comboCount;
  ++soundCombo_;
}

// Doesn't check for repeats: call it once for an item, since restoreSavedLists() refuses a found
// list that names an id twice.
void FindList::record(int id) {
  items.at(static_cast<std::size_t>(id)).found = true;
  itemFoundAr->push_back(id);
}

void FindList::flightStarted(int id, bool aside) {
  items.at(static_cast<std::size_t>(id)).flying = true;
  if (!aside) itemTweening = true;
}

void FindList::flightLanded(int id, bool aside) {
  items.at(static_cast<std::size_t>(id)).flying = false;
  if (!aside) itemTweening = false;
}

void FindList::reveal(int id) { revealedIdx_ = id; }

void FindList::list(int id) {
  listedItemAr->push_back(id);
  items.at(static_cast<std::size_t>(id)).listed = true;
}

std::optional<int> FindList::hinted() const {
  // Also covers the time after kill(), when the last hint's id is still kept but there are no
  // items for it to point at.
  if (revealedIdx_ < 0 || revealedIdx_ >= size()) return std::nullopt;
  return revealedIdx_;
}

// Checks everything first and changes the lists only when all checks pass, so after a refusal the
// caller can still draw a new list.
bool FindList::restoreSavedLists(const IntList& listed, const IntList& found) {
  const int count = size();
  const auto typeOf = [&](int id) { return at(id).type; };
  const auto once = [](const IntList& ids) {
    return std::ranges::all_of(*ids, [&](int id) { return std::ranges::count(*ids, id) == 1; });
  };
  // Lists saved from another scene, or from an older list of this one, would point at the wrong things.
  const bool listsFindables = std::ranges::all_of(*listed, [&](int id) {
    // The range test must come first, because at() throws for an id outside the scene.
    return id >= 0 && id < count && (typeOf(id) == ItemType::AS_HO_OBJECT_ID || typeOf(id) == ItemType::AS_MULTIPLE_ID);
  });
  // Only listed items, coins and the logo can have been found.
  const bool foundFits = std::ranges::all_of(*found, [&](int id) {
    return id >= 0 && id < count &&
           (typeOf(id) == ItemType::AS_COIN_ID || typeOf(id) == ItemType::AS_LOGO_ID ||
            std::ranges::count(*listed, id) > 0);
  });
  if (listed.empty() || !listsFindables || !foundFits || !once(listed) || !once(found)) return false;
  listedItemAr = std::vector<int>{};
  itemFoundAr = std::vector<int>{};
  // The saved list says how long the level is, whatever the rules say now.
  totalItems = static_cast<int>(listed.size());
  for (const int id : *listed) {
    list(id);
    // Takes the item out of the pool that drawFindable() draws from, so it can't be listed a
    // second time.
    std::erase(itemAsNormal, id);
  }
  for (const int id : *found) {
    record(id);
    // Coins and the logo are recorded as found but were never part of the list's length. With five
    // listed and two found, one of them a coin, four are left and one counts as found.
    if (typeOf(id) != ItemType::AS_COIN_ID && typeOf(id) != ItemType::AS_LOGO_ID) {
      --totalItems;
      ++itemFoundCount;
    }
  }
  return true;
}

// The first member not found yet stands for its whole group, and the others are skipped when their
// turn comes. A found member adds nothing, but a found single item still gets its entry, marked as
// found.
void FindList::listWords(bool mystery) {
  std::vector<int> skipped;
  for (const int id : *listedItemAr) {
    if (std::ranges::find(skipped, id) != skipped.end()) continue;
    std::string text = at(id).word;
    if (isMember(id)) {
      if (wasFound(id)) continue;
      int members = 0;
      for (const int other : *listedItemAr) {
        if (!isMember(other) || groupWord(other) != groupWord(id)) continue;
        if (wasFound(other)) continue;
        ++members;
        if (other != id) skipped.push_back(other);
      }
      const std::string& plural = at(id).plural;
      // Three listed stars with one found read "2 stars", or the item's own plural after the
      // number; a single one left reads just "star".
      text = members == 1 ? text : std::to_string(members) + " " + (plural.empty() ? text + "s" : plural);
    }
    // A description replaces the word, and a group's number with it.
    if (!at(id).description.empty()) text = at(id).description;
    text = entryLabel(text);
    if (mystery) text = mysteryText(text);
    addWord(id, std::move(text));
  }
}

void FindList::addPicture(int id) { entries_.push_back({.id = id, .hasPicture = true, .found = wasFound(id)}); }

void FindList::addWord(int id, std::string text) {
  entries_.push_back({.id = id, .hasWord = true, .text = std::move(text), .found = wasFound(id)});
}

void FindList::giveWord(int uiIdx, std::string text) {
  Entry& given = entries_.at(static_cast<std::size_t>(uiIdx));
  given.hasWord = true;
  given.text = std::move(text);
}

void FindList::rewrite(int uiIdx, const std::string& text) {
  entries_.at(static_cast<std::size_t>(uiIdx)).text = withLineBreaks(text);
}

int FindList::entries(bool words) const {
  return static_cast<int>(
      std::ranges::count_if(entries_, [words](const Entry& each) { return words ? each.hasWord : each.hasPicture; }));
}

bool FindList::waiting(int uiIdx, bool words) const {
  const Entry& one = entry(uiIdx);
  return !one.found && !one.shown(words);
}

void FindList::showEntry(int uiIdx, bool words, int slot) {
  // Showing a word leaves the picture's flag alone, and the reverse, but both share the one slot
  // number.
  Entry& shown = entries_.at(static_cast<std::size_t>(uiIdx));
  (words ? shown.wordShown : shown.pictureShown) = true;
  shown.slot = slot;
}

void FindList::placeEntry(int uiIdx, int slot, bool words) {
  showEntry(uiIdx, words, slot);
  takeSlot(slot);
}

void FindList::freeSlot(int placeNumber) {
  // The modes that show their whole list at once number their entries past the three slots.
  if (placeNumber >= 0 && placeNumber < MAX_DISPLAYED_ITEMS)
    occupiedPlace[static_cast<std::size_t>(placeNumber)] = false;
}

// In a picture list the id must match exactly. In a word list any member matches its group's
// entry, but only while that word is in a slot; a single item matches even while it waits, with
// onShow false.
std::optional<FindList::Match> FindList::entryFor(int id, bool words) const {
  if (!words) {
    for (std::size_t ui = 0; ui < entries_.size(); ++ui) {
      const Entry& one = entries_[ui];
      if (one.hasPicture && one.id == id && !one.found) return Match{static_cast<int>(ui), one.pictureShown};
    }
    return std::nullopt;
  }
  const bool member = isMember(id);
  for (std::size_t ui = 0; ui < entries_.size(); ++ui) {
    const Entry& one = entries_[ui];
    if (!one.hasWord || one.found) continue;
    if (member && one.wordShown && groupWord(one.id) == groupWord(id)) return Match{static_cast<int>(ui), true};
    if (!member && one.id == id) return Match{static_cast<int>(ui), one.wordShown};
  }
  return std::nullopt;
}

std::vector<int> FindList::hintCandidates(bool words) const {
  std::vector<int> candidates;
  if (!words) {
    for (const Entry& one : entries_) {
      if (one.hasPicture && one.pictureShown && !one.found) candidates.push_back(one.id);
    }
    return candidates;
  }
  for (const Entry& one : entries_) {
    if (!one.hasWord || !one.wordShown || one.found) continue;
    if (!isMember(one.id)) {
      candidates.push_back(one.id);
      continue;
    }
    // The entry names only one member, so the list is searched for all of the group's that are
    // still to be found.
    for (const int id : *listedItemAr) {
      if (!wasFound(id) && isMember(id) && groupWord(id) == groupWord(one.id)) candidates.push_back(id);
    }
  }
  return candidates;
}

// Stops early when the coins run out: asked for five with three left, it hides three. Each goes
// into the found list through record(), so neither the find count nor the combo grows.
std::vector<int> FindList::hideCoins(int count, platform::Random& random) {
  std::vector<int> hidden;
  while (static_cast<int>(hidden.size()) < count && !itemCoins.empty()) {
    const int drawn = RandomRange(random, 0, static_cast<int>(itemCoins.size()) - 1);
    const int id = itemCoins[static_cast<std::size_t>(drawn)];
    hidden.push_back(id);
    record(id);
    // Without this the same coin could be drawn and recorded twice.
    itemCoins.erase(itemCoins.begin() + drawn);
  }
  return hidden;
}

std::optional<std::pair<int, int>> FindList::firstOnShow() const {
  for (const int id : *listedItemAr) {
    if (wasFound(id)) continue;
    for (std::size_t ui = 0; ui < entries_.size(); ++ui) {
      const Entry& one = entries_[ui];
      // The picture need not be that of the item: the id comes from the list and the index from
      // the first open picture.
      if (one.hasPicture && one.pictureShown && !one.found) return std::pair{id, static_cast<int>(ui)};
    }
    // Only the first item not found is tried. Later ones would meet the same entries and fare no
    // better.
    return std::nullopt;
  }
  return std::nullopt;
}

// The listed and found ids and the counters can still be read afterwards, but at() throws for any
// id.
void FindList::kill() {
  items.clear();
  entries_.clear();
  itemAsNormal.clear();
  itemMultiples.clear();
  itemsData = {};
}

}  // namespace game
