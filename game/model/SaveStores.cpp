#include "game/model/SaveStores.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include <fmt/core.h>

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
  const double number = value.asNumber();
  if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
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

SaveStores::SaveStores() : main_(platform::store(kMainStore)), second_(platform::store(kSecondStore)) {}

// A store in which a value of the wrong shape had to keep its default was not read whole: what it lost may yet be in
// its last good copy, which the next save would otherwise put out of reach. It is set aside, and its last good copy
// used instead when that reads whole.
bool SaveStores::load(SaveSlots& slots, int& lastPlayer) {
  for (platform::Store* store : {&main_, &second_}) {
    const Value entries(store->entries());
    SaveSlots scratch;
    int scratchPlayer = 0;
    if (read(*store, entries, scratch, scratchPlayer).none()) continue;
    if (auto copy = store->lastGoodCopy()) {
      scratch = SaveSlots();
      if (read(*store, *copy, scratch, scratchPlayer).none()) {
        platform::logError(store->file().string() + ": set aside, going on from the last good copy");
        store->setAside(std::move(*copy), true);
        continue;
      }
    }
    platform::logError(store->file().string() + ": set aside, going on from what could be read");
    store->setAside(entries, false);
    readInPart_ = true;
  }
  if (!main_.has(kLastPlayerKey)) return false;
  Damage damage = read(main_, Value(main_.entries()), slots, lastPlayer);
  damage.add(read(second_, Value(second_.entries()), slots, lastPlayer));
  damage.report();
  return true;
}

bool SaveStores::broughtBack() const { return main_.wentBackToLastGoodCopy() || second_.wentBackToLastGoodCopy(); }

bool SaveStores::readInPart() const {
  return readInPart_ || main_.openedEmptyForDamage() || second_.openedEmptyForDamage();
}

std::filesystem::path SaveStores::folder() const { return main_.file().parent_path(); }

Damage SaveStores::read(const platform::Store& store, const Value& entries, SaveSlots& slots, int& lastPlayer) const {
  Damage damage;
  const std::string_view storeName = &store == &main_ ? kMainStore : kSecondStore;
  if (&store == &main_ && entries.has(kLastPlayerKey)) {
    const std::optional<int> stored = wholeNumber(entries[kLastPlayerKey]);
    if (stored && *stored >= 0 && *stored <= kSlotCount) {
      lastPlayer = *stored;
    } else {
      damage.add(kMainStore, kLastPlayerKey);
      lastPlayer = 0;
    }
  }
  for (const SaveKey& key : saveKeys()) {
    if (&storeOf(key) != &store || key.reading == Reading::Never || !entries.has(key.name)) continue;
    const Value& table = entries[key.name];
    if (!table.isList() || table.size() > kSlotCount) damage.add(storeName, key.name);
    if (!table.isList()) continue;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (!decode(table[slot], key.field(slots[slot]), key.reading)) damage.add(storeName, key.name, slot);
    }
  }
  return damage;
}

void SaveStores::put(const SaveKey& key, SaveSlots& slots) {
  platform::Store& store = storeOf(key);
  const Value& stored = store.get(key.name);
  // A plain loop: clang-tidy's clang 14 can't read the standard library's `views::iota` of GCC 12.
  bool unchanged = stored.isList() && stored.size() == kSlotCount;
  for (int slot = 0; unchanged && slot < kSlotCount; ++slot) unchanged = holds(stored[slot], key.field(slots[slot]));
  if (unchanged) return;
  Value::List table;
  table.reserve(kSlotCount);
  for (SaveSlot& slot : slots) table.push_back(encode(key.field(slot)));
  store.set(key.name, std::move(table));
}

void SaveStores::putLastPlayer(int lastPlayer) { main_.set(kLastPlayerKey, lastPlayer); }

bool SaveStores::flush() { return platform::Store::flushTogether({main_, second_}); }

platform::Store& SaveStores::storeOf(const SaveKey& key) const { return key.store == Where::Second ? second_ : main_; }

}  // namespace game
