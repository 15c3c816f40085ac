// The items of one hidden-object level and what the player is to find among them: the scene's `Item`s by id, the
// find list and what has been found, the list's entries, what each shows and the slot it stands in, and the level's
// counters. The rules engine owns one and changes it as the rules say; everyone else reads it. What shows of the
// scene and the list is the presenter's.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/model/SharedList.h"
#include "game/play/Item.h"
#include "platform/core/Xml.h"

namespace platform {
class Random;
}  // namespace platform

namespace game {

class FindList {
 public:
  static constexpr int MAX_DISPLAYED_ITEMS = 3;

  /// One entry of the list: the item it stands for, whether it shows a picture or a word or both, the word, and
  /// where it stands.
  struct Entry {
    int id = 0;  ///< The item; a multiple group's word stands for the first of its members on the list.
    bool hasPicture = false;
    bool hasWord = false;
    std::string text;  ///< The word as it reads.
    bool found = false;
    bool pictureShown = false;  ///< The picture stands in a slot.
    bool wordShown = false;     ///< The word stands in a slot.
    int slot = 0;               ///< Its slot, or its place in the modes that show the whole list at once.
    /// Whether its word, or its picture, stands in a slot.
    [[nodiscard]] bool shown(bool words) const { return words ? wordShown : pictureShown; }
  };

  /// A list whose player may tap wrong so many times in a row before the penalty.
  explicit FindList(int allowedMisses) : allowedMissClick(allowedMisses) {}

  /// Reads the scene's item list: one `Item` for each entry, by id, in the list's order. In a mirrored level each
  /// stands mirrored about the middle of the play area.
  void readItemData(const platform::Xml& itemData, bool mirror);
  /// How many findables that are no group's members an item list holds, as `findables()` counts them once read.
  [[nodiscard]] static int findablesIn(const platform::Xml& itemData);
  /// Starts a new reading of the scene's item list, forgetting any before.
  void startReading(const platform::Xml& itemData);
  /// The file the item list was read from, for what fails with it.
  [[nodiscard]] std::string source() const;
  /// Puts the item on the find list.
  void list(int id);
  /// Marks the saved lists of a resumed level on the items; false, touching nothing, when they don't fit the scene.
  bool restoreSavedLists(const IntList& listed, const IntList& found);
  /// Adds the list's word entries, in list order, a multiple group as one entry; in the mystery mode each hides some
  /// of its letters.
  void listWords(bool mystery);
  /// The list's entries that have a word, or a picture.
  [[nodiscard]] int entries(bool words) const;
  /// Whether an entry is neither found nor in a slot.
  [[nodiscard]] bool waiting(int uiIdx, bool words) const;
  /// An entry's word or picture stands in a slot, which it takes; frees a slot.
  void placeEntry(int uiIdx, int slot, bool words);
  void freeSlot(int placeNumber);
  /// The entry of the list that stands for a listed item not found yet, and whether it shows in a slot. A member of
  /// a multiple group in a word list has its group's entry, which shows once it is in a slot.
  struct Match {
    int uiIdx;
    bool onShow;
  };
  [[nodiscard]] std::optional<Match> entryFor(int id, bool words) const;
  /// The items a hint may show: those whose entries are in a slot and not found, every member of a group's.
  [[nodiscard]] std::vector<int> hintCandidates(bool words) const;
  /// Takes so many of the scene's coins out of play, drawn at random from `random`, and counts them as found. Says
  /// which they were, to hide.
  std::vector<int> hideCoins(int count, platform::Random& random);
  /// The first listed item not found yet, with the first picture entry on show, as the web build's space bar pairs
  /// them; none when there is no such item or no picture shows.
  [[nodiscard]] std::optional<std::pair<int, int>> firstOnShow() const;
  /// Forgets the level.
  void kill();

  /// A new list for the scene of `pack`, nothing listed or found yet.
  void startList(int pack);
  /// The level is to find so many entries.
  void setLength(int entries) { totalItems = entries; }
  /// Lists the findable at `at` among those not listed yet, and says which it was.
  int drawFindable(int at);
  /// The level has no coins: they are out of play. Says which they were, to hide.
  std::vector<int> dropCoins();
  /// Adds an entry for the item to the list, in list order, showing its picture, or the word `text`; found if the item
  /// is.
  void addPicture(int id);
  void addWord(int id, std::string text);
  /// Gives an entry that has a picture a word too.
  void giveWord(int uiIdx, std::string text);
  /// The entry's word reads `text` now, a backslash and n a line break.
  void rewrite(int uiIdx, const std::string& text);
  /// An entry's word or picture stands at `slot` without taking it, as in the modes that show the whole list; an
  /// entry's picture stands there no more.
  void showEntry(int uiIdx, bool words, int slot);
  void hidePicture(int uiIdx) { entries_.at(static_cast<std::size_t>(uiIdx)).pictureShown = false; }
  /// The entry is found.
  void entryFound(int uiIdx) { entries_.at(static_cast<std::size_t>(uiIdx)).found = true; }
  /// Every slot is free again; an entry takes a slot.
  void clearSlots() { occupiedPlace = {}; }
  void takeSlot(int slot) { occupiedPlace.at(static_cast<std::size_t>(slot)) = true; }

  /// A finger came down on the item; whether the finger that lifts from it came down there too.
  void touchBegan(int id) { targetIDBegan = id; }
  [[nodiscard]] bool touchEndsWhereBegan(int id) const { return targetIDBegan == id; }
  /// A wrong tap ends the combo's sound and counts; true when it is one too many in a row, which starts the count
  /// again.
  bool miss();
  /// A wrong tap that only counts, as in Memory Flash.
  void countMiss() { ++missClickCount; }
  /// A find: the item is found, the wrong taps in a row start again, and the find counts toward the combo.
  void credit(int id);
  /// The item is found, in the find order that the save keeps, without counting as a find: a coin or the logo
  /// collected, a coin hidden, Express's entry whose time ran out. A find is `credit`, which records it too.
  void record(int id);
  /// A found entry of a list that was found before, as a resumed Memory list counts those it lays out no more.
  void countFoundEntry() { ++itemFoundCount; }
  /// An item or coin starts its flight, and lands. While an item flies the level waits for it, but for a flight
  /// `aside`, which holds nothing up: the logo's vanishing, and Express's coins, which fly while its clock runs.
  void flightStarted(int id, bool aside = false);
  void flightLanded(int id, bool aside = false);
  /// A member of a multiple group starts its flight to its entry, and lands.
  void memberFlightStarted() { ++multipleItemsTweening; }
  void memberFlightLanded() { --multipleItemsTweening; }
  /// An entry of the list is done; the entries left.
  int entryDone() { return --totalItems; }
  /// Ends the list at once, as if every entry were found.
  void finishAll() { totalItems = 0; }
  /// The hint shows the item.
  void reveal(int id);

  [[nodiscard]] int size() const { return static_cast<int>(items.size()); }
  [[nodiscard]] const std::vector<Item>& allItems() const { return items; }
  [[nodiscard]] const Item& at(int id) const { return items.at(static_cast<std::size_t>(id)); }
  /// The word of an item, which a multiple group's members share.
  [[nodiscard]] const std::string& groupWord(int id) const { return at(id).word; }
  /// Whether the item is among the found ones.
  [[nodiscard]] bool wasFound(int id) const { return at(id).found; }
  /// The item is popping, flying or vanishing.
  [[nodiscard]] bool flying(int id) const { return at(id).flying; }
  /// The item is on the list and not found yet.
  [[nodiscard]] bool sought(int id) const { return at(id).listed && !at(id).found; }
  /// The item is a coin, or the logo, or a member of a multiple group.
  [[nodiscard]] bool isCoin(int id) const { return at(id).type == ItemType::AS_COIN_ID; }
  [[nodiscard]] bool isLogo(int id) const { return id == itemLogoIdx; }
  [[nodiscard]] bool isMember(int id) const { return at(id).type == ItemType::AS_MULTIPLE_ID; }
  /// The findables not listed yet, in file order, and how many findables the scene has that are no group's members.
  [[nodiscard]] const std::vector<int>& unlisted() const { return itemAsNormal; }
  [[nodiscard]] int findables() const { return itemCounting; }
  /// The scene's coins still in play, its logo or -1, and its multiple groups.
  [[nodiscard]] const std::vector<int>& coins() const { return itemCoins; }
  [[nodiscard]] int logo() const { return itemLogoIdx; }
  [[nodiscard]] const std::vector<std::vector<int>>& groups() const { return itemMultiples; }
  /// The scene, from 0, whose items these are.
  [[nodiscard]] int pack() const { return loadedPack; }

  /// The list, in list order, and what was found, in find order.
  [[nodiscard]] const IntList& listed() const { return listedItemAr; }
  [[nodiscard]] const IntList& found() const { return itemFoundAr; }
  /// The list's entries, in list order, and one of them.
  [[nodiscard]] const std::vector<Entry>& listEntries() const { return entries_; }
  [[nodiscard]] const Entry& entry(int uiIdx) const { return entries_.at(static_cast<std::size_t>(uiIdx)); }
  [[nodiscard]] bool slotTaken(int slot) const { return occupiedPlace.at(static_cast<std::size_t>(slot)); }

  /// Entries still to find; the level is complete at 0.
  [[nodiscard]] int entriesLeft() const { return totalItems; }
  [[nodiscard]] int foundCount() const { return itemFoundCount; }
  /// Wrong taps since the last find or penalty.
  [[nodiscard]] int misses() const { return missClickCount; }
  [[nodiscard]] int combo() const { return comboCount; }
  [[nodiscard]] int soundCombo() const { return soundCombo_; }
  /// An item or coin is popping or flying; so many members of groups are.
  [[nodiscard]] bool inFlight() const { return itemTweening; }
  [[nodiscard]] int membersInFlight() const { return multipleItemsTweening; }
  /// The item that the last hint showed, -1 before a hint; none before a hint or once the level is gone.
  [[nodiscard]] int revealedIdx() const { return revealedIdx_; }
  [[nodiscard]] std::optional<int> hinted() const;

 private:
  // The scene's items.
  platform::Xml itemsData;
  std::vector<Item> items;
  std::vector<int> itemAsNormal;  ///< Findables not yet listed, in file order.
  int itemCounting = 0;           ///< The scene's findables that are no group's members.
  std::vector<int> itemCoins;
  int itemLogoIdx = -1;
  std::vector<std::vector<int>> itemMultiples;
  int loadedPack = 0;

  // The find list, its entries and its slots.
  IntList listedItemAr;
  IntList itemFoundAr;
  std::vector<Entry> entries_;
  std::array<bool, MAX_DISPLAYED_ITEMS> occupiedPlace{};

  // The level's counters.
  int totalItems = 0;
  int itemFoundCount = 0;
  int missClickCount = 0;
  int allowedMissClick = 3;
  int comboCount = 0;
  int soundCombo_ = 0;
  bool itemTweening = false;
  int multipleItemsTweening = 0;
  int targetIDBegan = 0;

  // The hint.
  int revealedIdx_ = -1;
};

}  // namespace game
