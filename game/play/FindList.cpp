#include "game/play/FindList.h"

#include <algorithm>
#include <numbers>
#include <string_view>

#include "game/model/Numbers.h"
#include "game/play/ListSlots.h"
#include "game/play/WordEntry.h"
#include "game/runtime/ExtendTextField.h"
#include "platform/core/Error.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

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
    return name.substr(0, name.find('_'));
  }
  return name.substr(0, name.find(','));
}

/// The list area, an invisible rectangle whose x places the slots.
constexpr double kListWidth = 150, kListHeight = 400, kListX = 100;
/// Pictures smaller than this take taps a margin round their box.
constexpr double kSmallPicture = 25, kTouchMargin = 5;
/// The middle of the play area, about which a mirrored level mirrors its items.
constexpr double kMirrorAxis = 612;

}  // namespace

void FindList::readItemData(const platform::Xml& itemData, bool mirror) {
  int id = static_cast<int>(items.size());
  for (const platform::Xml& entry : itemData.children()) {
    Item read;
    read.fileName = entry.requiredAttribute("name");
    const std::string name = read.fileName;
    const double left = entry.requiredNumber("locX");
    read.x = mirror ? kMirrorAxis + (kMirrorAxis - left) : left;
    read.y = entry.requiredNumber("locY");
    read.plural = entry.textAttribute("plural");
    read.description = entry.textAttribute("description");
    items.push_back(std::move(read));
    const ItemType type = typeOf(name);
    if (type == ItemType::AS_MULTIPLE_ID) {
      const std::string word = wordOf(name);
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

void FindList::markItems() {
  for (int id = 0; id < size(); ++id) {
    HOObjects& one = item(id);
    const bool exact = !at(id).listed && !isCoin(id) && !isLogo(id) && one.type() != ItemType::AS_BG2_ID;
    one.image().hitMap = exact ? pixelHitArea : nullptr;
    one.image().touchMarginX = !exact && one.image().width() < kSmallPicture ? kTouchMargin : 0;
    one.image().touchMarginY = !exact && one.image().height() < kSmallPicture ? kTouchMargin : 0;
  }
}

void FindList::createItems(const platform::TextureAtlas& atlas, platform::Sprite& scene, bool mirror) {
  for (std::size_t id = 0; id < items.size(); ++id) {
    Item& made = items[id];
    made.depthBefore = -1;
    if (!atlas.has(made.fileName)) {
      throw platform::Error(itemsData.source(), "no picture named \"" + made.fileName + "\" in the scene's atlas");
    }
    made.object = std::make_unique<HOObjects>(atlas.getTexture(made.fileName), wordOf(made.fileName),
                                              pictureTypeOf(made.fileName), static_cast<int>(id), made.x, made.y,
                                              pixelHitArea, mirror);
    made.object->showIn(scene);
  }
}

void FindList::startList(int pack) {
  listedItemAr = std::vector<int>{};
  itemFoundAr = std::vector<int>{};
  loadedPack = pack;
}

int FindList::drawFindable(int at) {
  const int id = itemAsNormal.at(static_cast<std::size_t>(at));
  itemAsNormal.erase(itemAsNormal.begin() + at);
  list(id);
  return id;
}

void FindList::dropCoins() {
  for (const int id : itemCoins) item(id).display().visible = false;
  itemCoins.clear();
}

bool FindList::miss() {
  soundCombo_ = 0;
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

HOObjects* FindList::revealedItem() const {
  if (revealedIdx_ < 0 || revealedIdx_ >= size()) return nullptr;
  return items[static_cast<std::size_t>(revealedIdx_)].object.get();
}

bool FindList::restoreSavedLists(const IntList& listed, const IntList& found) {
  const int count = size();
  const auto typeOf = [&](int id) { return item(id).type(); };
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
  listedItemAr = std::vector<int>{};
  itemFoundAr = std::vector<int>{};
  // The saved list says how long the level is, whatever the rules say now.
  totalItems = static_cast<int>(listed.size());
  for (const int id : *listed) {
    list(id);
    std::erase(itemAsNormal, id);
  }
  for (const int id : *found) {
    record(id);
    HOObjects& restored = item(id);
    restored.display().x = kOffStage;
    if (restored.type() != ItemType::AS_COIN_ID && restored.type() != ItemType::AS_LOGO_ID) {
      --totalItems;
      ++itemFoundCount;
    }
  }
  return true;
}

void FindList::placeListArea(platform::Sprite& layer, double y) {
  listedItemsPlace = std::make_shared<platform::Quad>(kListWidth, kListHeight);
  listedItemsPlace->centerPivot();
  listedItemsPlace->setPosition(kListX, y);
  listedItemsPlace->alpha = 0;
  listedItemsPlace->touchable = false;
  layer.addChild(listedItemsPlace);
}

void FindList::buildIcons(const platform::TextureAtlas& atlas, platform::Sprite& layer,
                          const std::function<void(HOObjects&)>& dress) {
  for (std::size_t i = 0; i < listedItemAr.size(); ++i) {
    const int id = listedItemAr[i];
    const HOObjects& listed = item(id);
    auto icon = std::make_unique<HOObjects>(atlas.getTexture(at(id).fileName), listed.name(), listed.type(), id,
                                            kIconMakeX, 100 + 70.0 * static_cast<double>(i), nullptr);
    platform::Sprite& shown = icon->display();
    if (at(id).fileName == "chopsticks,nm") shown.rotation = 90 * (std::numbers::pi / 180);
    fitInSlot(shown);
    dress(*icon);
    icon->showIn(layer);
    icon->display().touchable = false;
    addEntry(id, std::move(icon), nullptr);
  }
}

void FindList::buildWordEntries(platform::Sprite& layer, bool mystery) {
  std::vector<int> skipped;
  for (const int id : *listedItemAr) {
    if (std::ranges::find(skipped, id) != skipped.end()) continue;
    std::string text = item(id).name();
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
      text = members == 1 ? text : std::to_string(members) + " " + (plural.empty() ? text + "s" : plural);
    }
    if (!at(id).description.empty()) text = at(id).description;
    text = entryLabel(text);
    if (mystery) text = mysteryText(text);
    auto word = listWord(text, 25);
    word->setPosition(100, -300);
    layer.addChild(word);
    addEntry(id, nullptr, std::move(word));
  }
}

void FindList::addEntry(int id, std::unique_ptr<HOObjects> picture, std::shared_ptr<ExtendTextField> word,
                        std::unique_ptr<HOObjects> silhouette) {
  Entry added{.id = id, .picture = std::move(picture), .word = std::move(word), .silhouette = std::move(silhouette)};
  added.found = wasFound(id);
  entries_.push_back(std::move(added));
}

void FindList::giveWord(int uiIdx, std::shared_ptr<ExtendTextField> word) {
  entries_.at(static_cast<std::size_t>(uiIdx)).word = std::move(word);
}

int FindList::entries(bool words) const {
  return static_cast<int>(
      std::ranges::count_if(entries_, [words](const Entry& each) { return words ? !!each.word : !!each.picture; }));
}

bool FindList::waiting(int uiIdx, bool words) const {
  const Entry& one = entry(uiIdx);
  return !one.found && !one.shown(words);
}

void FindList::showEntry(int uiIdx, bool words, int slot) {
  Entry& shown = entries_.at(static_cast<std::size_t>(uiIdx));
  (words ? shown.wordShown : shown.pictureShown) = true;
  shown.slot = slot;
}

void FindList::placeEntry(int uiIdx, int slot, bool words) {
  const Entry& placed = entry(uiIdx);
  if (words) {
    placed.word->setPosition(kSlotX, slotY(slot));
  } else {
    placed.picture->display().setPosition(kSlotX, slotY(slot));
  }
  showEntry(uiIdx, words, slot);
  takeSlot(slot);
}

void FindList::freeSlot(int placeNumber) {
  // The modes that show their whole list at once number their entries past the three slots.
  if (placeNumber >= 0 && placeNumber < MAX_DISPLAYED_ITEMS)
    occupiedPlace[static_cast<std::size_t>(placeNumber)] = false;
}

std::optional<FindList::Match> FindList::entryFor(int id, bool words) const {
  if (!words) {
    for (std::size_t ui = 0; ui < entries_.size(); ++ui) {
      const Entry& one = entries_[ui];
      if (one.picture && one.id == id && !one.found) return Match{static_cast<int>(ui), one.pictureShown};
    }
    return std::nullopt;
  }
  const bool member = isMember(id);
  for (std::size_t ui = 0; ui < entries_.size(); ++ui) {
    const Entry& one = entries_[ui];
    if (!one.word || one.found) continue;
    if (member && one.wordShown && groupWord(one.id) == groupWord(id)) return Match{static_cast<int>(ui), true};
    if (!member && one.id == id) return Match{static_cast<int>(ui), one.wordShown};
  }
  return std::nullopt;
}

std::vector<int> FindList::hintCandidates(bool words) const {
  std::vector<int> candidates;
  if (!words) {
    for (const Entry& one : entries_) {
      if (one.picture && one.pictureShown && !one.found) candidates.push_back(one.id);
    }
    return candidates;
  }
  for (const Entry& one : entries_) {
    if (!one.word || !one.wordShown || one.found) continue;
    if (!isMember(one.id)) {
      candidates.push_back(one.id);
      continue;
    }
    for (const int id : *listedItemAr) {
      if (!wasFound(id) && isMember(id) && groupWord(id) == groupWord(one.id)) candidates.push_back(id);
    }
  }
  return candidates;
}

void FindList::hideCoins(int count, platform::Random& random) {
  for (int hidden = 0; hidden < count && !itemCoins.empty(); ++hidden) {
    const int drawn = RandomRange(random, 0, static_cast<int>(itemCoins.size()) - 1);
    const int id = itemCoins[static_cast<std::size_t>(drawn)];
    item(id).display().visible = false;
    record(id);
    itemCoins.erase(itemCoins.begin() + drawn);
  }
}

std::optional<std::pair<int, int>> FindList::firstOnShow() const {
  for (const int id : *listedItemAr) {
    if (wasFound(id)) continue;
    for (std::size_t ui = 0; ui < entries_.size(); ++ui) {
      const Entry& one = entries_[ui];
      if (one.picture && one.pictureShown && !one.found) return std::pair{id, static_cast<int>(ui)};
    }
    return std::nullopt;
  }
  return std::nullopt;
}

void FindList::kill() {
  for (const Item& each : items) {
    if (!each.object) continue;
    platform::killTweensOf(each.object->display());
    each.object->Kill();
  }
  for (const Entry& one : entries_) {
    if (one.silhouette) one.silhouette->Kill();
  }
  for (const Entry& one : entries_) {
    if (!one.picture) continue;
    one.picture->image().filters.clear();
    one.picture->Kill();
  }
  for (const Entry& one : entries_) {
    if (one.word) one.word->removeFromParent();
  }
  if (listedItemsPlace) listedItemsPlace->removeFromParent();
  items.clear();
  entries_.clear();
  pixelHitArea.reset();
  itemAsNormal.clear();
  itemMultiples.clear();
  itemsData = {};
}

}  // namespace game
