/*
 * Fills a save slot with telltale values and compares two slots, both by walking the table from
 * saveKeys(). Each key gives a variant of typed pointers into the slot, so the type of the field
 * picks how it is filled or compared.
 */
#include "tests/game/model/SaveFixture.h"

#include <type_traits>

#include "game/model/TGlobalClass.h"

namespace game {

SaveFixture::SaveFixture() : heldContext(std::make_unique<TGlobalClass>()), context(*heldContext) { start(); }
// Defaulted here, where TGlobalClass is complete, as the unique_ptr needs to delete it.
SaveFixture::~SaveFixture() = default;

void fillSlot(SaveSlot& slot, int profile) {
  // Profile 0 counts from 1001 and profile 1 from 2001, so their numbers stay apart up to 1000
  // keys.
  int number = 1000 * (profile + 1);
  for (const SaveKey& key : saveKeys()) {
    ++number;
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          // Adding the profile flips the parity between neighbours: the first key gives 1001,
          // false, for profile 0 and 2001 + 1, true, for profile 1.
          if constexpr (std::is_same_v<T, bool>) {
            *field = (number + profile) % 2 == 0;
          } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            *field = static_cast<T>(number);
          } else if constexpr (std::is_same_v<T, double>) {
            *field = number + 0.25;
          } else if constexpr (std::is_same_v<T, std::string>) {
            // As the profile window lets a name be typed.
            *field = std::string("Player ") + char('A' + profile);
          } else if constexpr (std::is_same_v<T, IntList>) {
            // A list read by element keeps the length it has; another gets one to four elements,
            // two for 1001.
            std::vector<int> elements = key.reading == Reading::ByElement ? **field : std::vector<int>(1 + number % 4);
            for (std::size_t index = 0; index < elements.size(); ++index) elements[index] = number + int(index);
            *field = elements;
          } else if constexpr (std::is_same_v<T, FlagList>) {
            std::vector<bool> elements = key.reading == Reading::ByElement ? **field : std::vector<bool>(3);
            // Of three neighbouring numbers just one divides by three: 1001 gives false, true,
            // false.
            for (std::size_t index = 0; index < elements.size(); ++index) elements[index] = (number + index) % 3 == 0;
            *field = elements;
          } else {
            std::vector<std::vector<int>> pools = **field;
            for (std::size_t scene = 0; scene < pools.size(); ++scene) pools[scene] = {number, int(scene), profile};
            *field = pools;
          }
        },
        key.field(slot));
  }
}

bool sameUnder(const SaveKey& key, SaveSlot& left, SaveSlot& right) {
  // One key yields the same pointer type for both slots; std::get would throw on a mismatch.
  const FieldRef theirs = key.field(right);
  return std::visit([&](auto* mine) { return *mine == *std::get<decltype(mine)>(theirs); }, key.field(left));
}

std::string differences(SaveSlot& expected, SaveSlot& actual) {
  std::string keys;
  for (const SaveKey& key : saveKeys()) {
    if (!sameUnder(key, expected, actual)) keys += key.name + " ";
  }
  return keys;
}

}  // namespace game
