#include "game/model/SaveStores.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include <fmt/core.h>

#include "game/model/ProfileName.h"
#include "game/model/SaveSlot.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"

namespace game {
namespace {

using platform::Value;

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

/// No stored count, score or level is negative, and none comes near the end of the integers, which a few rewards
/// added to it would pass.
constexpr int kMostStored = 999'999'999;
/// No level's clock or hint meter comes near a day, and the time bonus, 20 points a second left, must stay a count.
constexpr double kMostSeconds = 86'400;

std::optional<int> wholeNumber(const Value& value) {
  if (!value.isNumber()) return std::nullopt;
  const auto number = platform::exactInteger(value.asNumber());
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

std::optional<bool> flag(const Value& value) {
  if (!value.isBool()) return std::nullopt;
  return value.asBool();
}

std::optional<double> seconds(const Value& value) {
  if (!value.isNumber()) return std::nullopt;
  return std::clamp(value.asNumber(), -kMostSeconds, kMostSeconds);
}

std::optional<int> count(const Value& value) {
  const auto number = wholeNumber(value);
  if (!number) return std::nullopt;
  return std::clamp(*number, 0, kMostStored);
}

/// A name as the profile window lets it be typed: letters and spaces, no longer than the window takes.
std::optional<std::string> name(const Value& value) {
  if (!value.isText()) return std::nullopt;
  std::string typed;
  for (const char letter : value.asText()) {
    if (typed.size() == kNameLength) break;
    if (isNameCharacter(letter)) typed += letter;
  }
  return typed;
}

/// All or nothing: a list of item numbers with one wrong element would name the wrong items.
template <class Element, class Read>
std::optional<std::vector<Element>> listOf(const Value& value, Read read) {
  if (!value.isList()) return std::nullopt;
  std::vector<Element> elements;
  elements.reserve(value.size());
  for (const Value& element : value.asList()) {
    const auto converted = read(element);
    if (!converted) return std::nullopt;
    elements.push_back(*converted);
  }
  return elements;
}

std::optional<std::vector<int>> wholeNumbers(const Value& value) { return listOf<int>(value, wholeNumber); }

/// Each stored element of the right kind replaces the element of `list` at its place; the list keeps its length.
/// False when anything was passed over.
template <class Element, class Read>
bool mergeInto(SharedList<Element>& list, const Value& stored, Read read) {
  if (!stored.isList()) return false;
  std::vector<Element> merged = *list;
  bool whole = stored.size() <= merged.size();
  for (std::size_t index = 0; index < merged.size() && index < stored.size(); ++index) {
    if (const auto element = read(stored[index])) {
      merged[index] = *element;
    } else {
      whole = false;
    }
  }
  list = SharedList<Element>(std::move(merged));
  return whole;
}

template <class Target, class Read>
bool take(Target& target, const Value& stored, Read read) {
  const auto converted = read(stored);
  if (converted) target = Target(*converted);
  return converted.has_value();
}

Value encode(const FieldRef& field) {
  return std::visit(
      [](auto* target) -> Value {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_enum_v<T>) {
          return static_cast<int>(*target);
        } else if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
          return *target;
        } else {
          return Value::from(**target);
        }
      },
      field);
}

/// Whether `stored` is what encode() makes of the element.
template <class T>
bool holds(const Value& stored, const T& element) {
  if constexpr (std::is_same_v<T, bool>) {
    return stored.isBool() && stored.asBool() == element;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return stored.isNumber() && stored.asNumber() == static_cast<double>(element);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return stored.isText() && stored.asText() == element;
  } else {
    if (!stored.isList() || stored.size() != element.size()) return false;
    const Value::List& list = stored.asList();
    for (std::size_t index = 0; index < list.size(); ++index) {
      if (!holds(list[index], static_cast<typename T::value_type>(element[index]))) return false;
    }
    return true;
  }
}

/// encode(field) == stored, without making the value: most tables are as the last save left them.
bool holds(const Value& stored, const FieldRef& field) {
  return std::visit(
      [&stored](auto* target) {
        using T = std::remove_pointer_t<decltype(target)>;
        if constexpr (std::is_scalar_v<T> || std::is_same_v<T, std::string>) {
          return holds(stored, *target);
        } else {
          return holds(stored, **target);
        }
      },
      field);
}

template <class Id>
std::optional<Id> id(const Value& value) {
  const auto number = wholeNumber(value);
  if (!number) return std::nullopt;
  return static_cast<Id>(*number);
}

/// Whether the stored entry was taken whole. An entry that isn't there is not read and counts as taken.
bool decode(const Value& stored, const FieldRef& field, Reading reading) {
  if (stored.isNull()) return true;
  const bool byElement = reading == Reading::ByElement;
  return std::visit(
      Overloaded{
          [&](bool* target) { return take(*target, stored, flag); },
          [&](int* target) { return take(*target, stored, count); },
          [&](double* target) { return take(*target, stored, seconds); },
          [&](std::string* target) { return take(*target, stored, name); },
          [&](FindMode* target) { return take(*target, stored, id<FindMode>); },
          [&](Difficulty* target) { return take(*target, stored, id<Difficulty>); },
          [&](IntList* target) {
            return byElement ? mergeInto(*target, stored, wholeNumber) : take(*target, stored, wholeNumbers);
          },
          [&](FlagList* target) {
            return byElement ? mergeInto(*target, stored, flag)
                             : take(*target, stored, [](const Value& value) { return listOf<bool>(value, flag); });
          },
          [&](ScenePools* target) { return mergeInto(*target, stored, wholeNumbers); },
      },
      field);
}

}  // namespace

namespace {

/// What could not be read, for one line in the log.
class Damage {
 public:
  void add(const Damage& more) {
    if (more.none()) return;
    parts_ += parts_.empty() ? "" : ", ";
    parts_ += more.parts_;
  }
  void add(std::string_view store, std::string_view key, std::optional<int> slot = std::nullopt) {
    parts_ += parts_.empty() ? "" : ", ";
    parts_ += fmt::format("{} in {}", key, store);
    if (slot) parts_ += fmt::format(" for profile {}", *slot + 1);
  }
  void report() const {
    if (!parts_.empty())
      platform::logError("the saved " + parts_ + " could not be read; each starts again from its default");
  }
  [[nodiscard]] bool none() const { return parts_.empty(); }

 private:
  std::string parts_;
};

/// The keys of the main store or the second, `where`, from its `entries`, which are read where they lie.
Damage read(Where where, const Value::Map& entries, SaveSlots& slots, int& lastPlayer) {
  Damage damage;
  const std::string_view storeName = where == Where::Second ? kSecondStore : kMainStore;
  const auto entry = [&entries](std::string_view key) -> const Value* {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
  };
  if (where == Where::Main) {
    if (const Value* stored = entry(kLastPlayerKey)) {
      const std::optional<int> number = wholeNumber(*stored);
      if (number && *number >= 0 && *number <= kSlotCount) {
        lastPlayer = *number;
      } else {
        damage.add(kMainStore, kLastPlayerKey);
        lastPlayer = 0;
      }
    }
  }
  for (const SaveKey& key : saveKeys()) {
    if ((key.store == Where::Second) != (where == Where::Second) || key.reading == Reading::Never) continue;
    const Value* table = entry(key.name);
    if (!table) continue;
    if (!table->isList() || table->size() > kSlotCount) damage.add(storeName, key.name);
    if (!table->isList()) continue;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (!decode((*table)[slot], key.field(slots[slot]), key.reading)) damage.add(storeName, key.name, slot);
    }
  }
  return damage;
}

}  // namespace

SaveStores::SaveStores() : main_(platform::store(kMainStore)), second_(platform::store(kSecondStore)) {}

// A store in which a value of the wrong shape had to keep its default was not read whole: what it lost may yet be in
// its last good copy, which the next save would otherwise put out of reach. It is set aside, and its last good copy
// used instead when that reads whole.
void SaveStores::readWhole(platform::Store& store) {
  SaveSlots scratch;
  int scratchPlayer = 0;
  if (read(whereOf(store), store.entries(), scratch, scratchPlayer).none()) return;
  if (auto copy = store.lastGoodCopy()) {
    SaveSlots fromCopy;
    if (read(whereOf(store), copy->entries.asMap(), fromCopy, scratchPlayer).none()) {
      platform::logError(store.file().string() + ": set aside, going on from the last good copy");
      store.setAside(std::move(*copy), true);
      return;
    }
  }
  platform::logError(store.file().string() + ": set aside, going on from what could be read");
  store.setAside({Value(store.entries()), store.saveNumber()}, false);
  readInPart_ = true;
}

// Each save of the two is numbered in both, so that they hold the same number unless one of them is a save behind:
// it went back to its last good copy, or it was all of a flush together that could not be put in place. The newer
// then goes back to its own copy of that save, so that the two open as the older save, whole. Its newer file is set
// aside rather than made the last good copy by the next save, which keeps the two copies of one save side by side.
// A store of no number, written before saves were numbered, or a copy of another number than the one sought, leaves
// the two as they are.
void SaveStores::goBackTogether() {
  for (auto [older, newer] : {std::pair(&main_, &second_), std::pair(&second_, &main_)}) {
    const std::optional<std::int64_t> number = older->saveNumber();
    if (!number || newer->saveNumber() <= number) continue;
    auto copy = newer->lastGoodCopy();
    if (!copy || copy->saveNumber != number) {
      platform::logError(newer->file().string() + ": kept, having no copy of the save that " +
                         older->file().filename().string() + " holds");
      continue;
    }
    platform::logError(newer->file().string() + ": set aside, going back with " + older->file().filename().string() +
                       " to their copies of one save");
    newer->setAside(std::move(*copy), true);
    readWhole(*newer);
  }
}

bool SaveStores::load(SaveSlots& slots, int& lastPlayer) {
  readWhole(main_);
  readWhole(second_);
  goBackTogether();
  if (!main_.has(kLastPlayerKey)) return false;
  Damage damage = read(Where::Main, main_.entries(), slots, lastPlayer);
  damage.add(read(Where::Second, second_.entries(), slots, lastPlayer));
  damage.report();
  // The list shows that slot as empty: its profile would have had no name to greet, and could be neither chosen nor
  // deleted.
  if (lastPlayer > 0 && !slots[lastPlayer - 1].usedSlot) {
    platform::logError(
        fmt::format("the saved lastPlayer names profile {}, which is not in use: none is current", lastPlayer));
    lastPlayer = 0;
  }
  return true;
}

bool SaveStores::broughtBack() const { return main_.wentBackToLastGoodCopy() || second_.wentBackToLastGoodCopy(); }

bool SaveStores::readInPart() const {
  return readInPart_ || main_.openedEmptyForDamage() || second_.openedEmptyForDamage();
}

std::filesystem::path SaveStores::folder() const { return main_.file().parent_path(); }

void SaveStores::put(const SaveKey& key, SaveSlots& slots) {
  platform::Store& store = storeOf(key);
  const Value& stored = store.get(key.name);
  bool unchanged = stored.isList() && stored.size() == kSlotCount;
  for (int slot = 0; unchanged && slot < kSlotCount; ++slot) unchanged = holds(stored[slot], key.field(slots[slot]));
  if (unchanged) return;
  Value::List table;
  table.reserve(kSlotCount);
  for (SaveSlot& slot : slots) table.push_back(encode(key.field(slot)));
  store.set(key.name, std::move(table));
}

void SaveStores::putLastPlayer(int lastPlayer) { main_.set(kLastPlayerKey, lastPlayer); }

// Both are written whenever either changed, under the next number, so that their last good copies are always of one
// save.
bool SaveStores::flush() {
  if (main_.pending() || second_.pending()) {
    const std::int64_t number = std::max(main_.saveNumber().value_or(0), second_.saveNumber().value_or(0)) + 1;
    main_.numberSave(number);
    second_.numberSave(number);
  }
  return platform::Store::flushTogether({main_, second_});
}

platform::Store& SaveStores::storeOf(const SaveKey& key) const { return key.store == Where::Second ? second_ : main_; }

}  // namespace game
