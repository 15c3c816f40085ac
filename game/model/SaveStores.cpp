#include "game/model/SaveStores.h"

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

std::optional<double> realNumber(const Value& value) {
  if (!value.isNumber()) return std::nullopt;
  return value.asNumber();
}

std::optional<std::string> text(const Value& value) {
  if (!value.isText()) return std::nullopt;
  return value.asText();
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
          [&](int* target) { return take(*target, stored, wholeNumber); },
          [&](double* target) { return take(*target, stored, realNumber); },
          [&](std::string* target) { return take(*target, stored, text); },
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

/// What could not be read, for one line in the log.
class Damage {
 public:
  void add(std::string_view store, std::string_view key, std::optional<int> slot = std::nullopt) {
    parts_ += parts_.empty() ? "" : ", ";
    parts_ += fmt::format("{} in {}", key, store);
    if (slot) parts_ += fmt::format(" for profile {}", *slot + 1);
  }
  void report() const {
    if (!parts_.empty())
      platform::logError("the saved " + parts_ + " could not be read; each starts again from its default");
  }

 private:
  std::string parts_;
};

}  // namespace

SaveStores::SaveStores() : main_(platform::store(kMainStore)), second_(platform::store(kSecondStore)) {}

bool SaveStores::load(SaveSlots& slots, int& lastPlayer) {
  if (!main_.has(kLastPlayerKey)) return false;
  Damage damage;
  const std::optional<int> stored = wholeNumber(main_.get(kLastPlayerKey));
  if (stored && *stored >= 0 && *stored <= kSlotCount) {
    lastPlayer = *stored;
  } else {
    damage.add(kMainStore, kLastPlayerKey);
    lastPlayer = 0;
  }

  for (const SaveKey& key : saveKeys()) {
    const platform::Store& store = storeOf(key);
    if (key.reading == Reading::Never || !store.has(key.name)) continue;
    const std::string_view storeName = &store == &main_ ? kMainStore : kSecondStore;
    const Value& table = store.get(key.name);
    if (!table.isList() || table.size() > kSlotCount) damage.add(storeName, key.name);
    if (!table.isList()) continue;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (!decode(table[slot], key.field(slots[slot]), key.reading)) damage.add(storeName, key.name, slot);
    }
  }
  damage.report();
  return true;
}

void SaveStores::put(const SaveKey& key, SaveSlots& slots) {
  Value::List table;
  table.reserve(kSlotCount);
  for (SaveSlot& slot : slots) table.push_back(encode(key.field(slot)));
  storeOf(key).set(key.name, std::move(table));
}

void SaveStores::putLastPlayer(int lastPlayer) { main_.set(kLastPlayerKey, lastPlayer); }

void SaveStores::flush() { platform::Store::flushTogether({main_, second_}); }

platform::Store& SaveStores::storeOf(const SaveKey& key) const { return key.store == Where::Second ? second_ : main_; }

}  // namespace game
