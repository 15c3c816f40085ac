// The keys of the save data: for each, its store, the field of a slot it holds, and how a stored value is taken back.
// Load, save and the resume getters all walk these tables, so a new field is one new line in SaveKeys.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/model/SharedList.h"

namespace game {

enum class Difficulty : int;
enum class FindMode : int;
enum class SaveMode : int;
struct SaveSlot;

constexpr std::string_view kMainStore = "Hollowmere2";
constexpr std::string_view kSecondStore = "Hollowmere2NewFeature";
/// The one key that is no table: the current profile's slot + 1.
constexpr std::string_view kLastPlayerKey = "lastPlayer";

enum class Where {
  None,     ///< The mode has no such field.
  Main,     ///< In the profile and in the main store.
  Second,   ///< In the profile and in the store of the modes bought with stars.
  RunOnly,  ///< In the profile, but never stored: it lasts until the app closes.
};

enum class Reading {
  Whole,      ///< Each slot's entry is taken as stored when it has the right shape, else keeps its default.
  ByElement,  ///< A list of fixed length: each stored element of the right shape replaces the default's.
  Never,      ///< Written, but every run starts from the default.
};

/// The per-mode fields of the profile. A key is the family's name followed by the mode's, as in `scoreMagicLens`.
enum class Family {
  started,
  selectedPack,
  currentLevel,
  hintTimer,
  gameDuration,
  score,
  listedItemAr,
  itemFoundAr,
  bonusLevel,
  unusedItemAr,
  HOMode,
  gameDifficulty,
  totalItems,
};

/// The fields of the profile that are put on their own, outside the modes' families.
enum class ProfileField {
  survivalUnlocked,
  halfBakedUnlocked,
  negativeUnlocked,
  mysteryUnlocked,
  nightUnlocked,
  achievements,
  relaxMode,
};

using FieldRef =
    std::variant<bool*, int*, double*, std::string*, FindMode*, Difficulty*, IntList*, FlagList*, ScenePools*>;

struct SaveKey {
  std::string name;
  Where store;  ///< Main or Second.
  Reading reading;
  std::function<FieldRef(SaveSlot&)> field;
};

/// Every key but `lastPlayer`.
[[nodiscard]] const std::vector<SaveKey>& saveKeys();
/// Null for a name that is no key.
[[nodiscard]] const SaveKey* findSaveKey(std::string_view name);
/// The key of that field of the profile.
[[nodiscard]] const SaveKey& findSaveKey(ProfileField field);
/// The key of the family's field for the mode; null when the profile keeps none.
[[nodiscard]] const SaveKey* findSaveKey(Family family, SaveMode mode);
/// Whether the profile keeps that family's field for the mode.
[[nodiscard]] bool hasFamily(Family family, SaveMode mode);
[[nodiscard]] std::string_view modeName(SaveMode mode);

}  // namespace game
