// The items of one hidden-object level and what the player is to find among them: the scene's `Item`s by id, the
// find list and what has been found, the list's pictures and words and the slots they stand in, and the level's
// counters. The rules engine owns one and changes it as the rules say; everyone else reads it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/model/SharedList.h"
#include "game/play/Item.h"
#include "platform/core/Xml.h"

namespace platform {
class HitMap;
class Random;
class Quad;
class Sprite;
class TextureAtlas;
}  // namespace platform

namespace game {

class ExtendTextField;

class FindList {
 public:
  static constexpr int MAX_DISPLAYED_ITEMS = 3;

  /// Reads the scene's item list: one `Item` for each entry, by id, in the list's order. In a mirrored level each
  /// stands mirrored about the middle of the play area.
  void readItemData(const platform::Xml& itemData, bool mirror);
  /// Starts a new reading of the scene's item list, forgetting any before.
  void startReading(const platform::Xml& itemData);
  /// Marks the coins and the logo, and sets how each picture takes taps: the unlisted by their pixels, the rest by
  /// their box, with a margin round the smallest.
  void markItems();
  /// Makes each item's picture from the scene's atlas onto `scene`, turned about in a `mirror` level; a picture the
  /// atlas lacks fails with the list.
  void createItems(const platform::TextureAtlas& atlas, platform::Sprite& scene, bool mirror);
  /// Puts the item on the find list.
  void list(int id);
  /// Marks the saved lists of a resumed level on the items; false, touching nothing, when they don't fit the scene.
  bool restoreSavedLists(const IntList& listed, const IntList& found);
  /// The list area, an invisible rectangle on `layer` whose x places the slots.
  void placeListArea(platform::Sprite& layer, double y);
  /// Makes the list's picture icons onto `layer`, in list order, each fitted to a slot and then dressed as the mode
  /// wants.
  void buildIcons(const platform::TextureAtlas& atlas, platform::Sprite& layer,
                  const std::function<void(HOObjects&)>& dress);
  /// Makes the list's word entries onto `layer`, in list order, a multiple group as one entry; in the mystery mode
  /// each hides some of its letters.
  void buildWordEntries(platform::Sprite& layer, bool mystery);
  /// The list's entries: its words, or its pictures.
  [[nodiscard]] int entries(bool words) const;
  /// Whether an entry is neither found nor in a slot.
  [[nodiscard]] bool waiting(int uiIdx, bool words) const;
  /// Puts an entry in a slot; frees a slot.
  void placeEntry(int uiIdx, int slot, bool words);
  void freeSlot(int placeNumber);
  /// The entry of the list that stands for a listed item not found yet, and whether it shows in a slot. A member of
  /// a multiple group in a word list has its group's entry, which shows once it is in a slot.
  struct Entry {
    int uiIdx;
    bool onShow;
  };
  [[nodiscard]] std::optional<Entry> entryFor(int id, bool words) const;
  /// The items a hint may show: those whose entries are in a slot and not found, every member of a group's.
  [[nodiscard]] std::vector<int> hintCandidates(bool words) const;
  /// Hides so many of the scene's coins, drawn at random from `random`, and counts them as found.
  void hideCoins(int count, platform::Random& random);
  /// The first listed item not found yet, with the first picture entry on show, as the web build's space bar pairs
  /// them; none when there is no such item or no picture shows.
  [[nodiscard]] std::optional<std::pair<int, int>> firstOnShow() const;
  /// Forgets the level: its pictures leave the display.
  void kill();

  [[nodiscard]] int size() const { return static_cast<int>(items.size()); }
  [[nodiscard]] Item& at(int id) { return items.at(static_cast<std::size_t>(id)); }
  [[nodiscard]] const Item& at(int id) const { return items.at(static_cast<std::size_t>(id)); }
  /// The scene picture of an item.
  [[nodiscard]] HOObjects& item(int id) const { return *items.at(static_cast<std::size_t>(id)).object; }
  /// The word of an item, which a multiple group's members share.
  [[nodiscard]] const std::string& groupWord(int id) const { return item(id).itemName; }
  /// Whether the item is among the found ones.
  [[nodiscard]] bool wasFound(int id) const;
  /// The scene picture of the item that the last hint showed; none before a hint, or once the level is gone.
  [[nodiscard]] HOObjects* revealedItem() const;

  // The scene's items.
  platform::Xml itemsData;
  std::vector<Item> items;
  std::vector<int> itemAsNormal;  ///< Findables not yet listed, in file order.
  int itemCounting = 0;           ///< The scene's findables that are no group's members.
  std::vector<int> itemCoins;
  int itemLogoIdx = -1;
  std::vector<std::vector<int>> itemMultiples;
  std::shared_ptr<const platform::HitMap> pixelHitArea;
  int loadedPack = 0;

  // The find list, its entries and its slots.
  IntList listedItemAr;
  IntList itemFoundAr;
  std::vector<std::unique_ptr<HOObjects>> itemUIAr;
  std::vector<std::shared_ptr<ExtendTextField>> itemTextUIAr;
  std::shared_ptr<platform::Quad> listedItemsPlace;
  std::array<bool, MAX_DISPLAYED_ITEMS> occupiedPlace{};

  // The level's counters.
  int totalItems = 0;  ///< Entries still to find; the level is complete at 0.
  int itemFoundCount = 0;
  int missClickCount = 0;  ///< Wrong taps since the last find or penalty.
  int allowedMissClick = 3;
  int comboCount = 0;
  int soundCombo = 0;
  bool itemTweening = false;  ///< An item or coin is popping or flying.
  int multipleItemsTweening = 0;
  int targetIDBegan = 0;
  int currentItemIdx = 0, currentItemUIIdx = 0;  ///< Express: the entry on show.

  // The hint.
  int revealedIdx = -1;
};

}  // namespace game
