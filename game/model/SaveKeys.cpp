/*
 * Builds the list of save keys and finds keys in it by name, by profile field, or by family and
 * mode. Each key pairs a name and a store with a function that, given a slot, returns a reference
 * to the field behind it. Two tables feed the list: one describes the fields that every mode's
 * progress has and is multiplied out over the modes, the other holds single keys. The list and its
 * name index are built on first use and then stay unchanged, so pointers to keys remain valid.
 * Compile-time checks hold the enum-indexed tables to their enums' order.
 */
#include "game/model/SaveKeys.h"

#include <array>
#include <map>

#include "game/model/ConstClass.h"
#include "game/model/SaveSlot.h"
#include "game/model/TPlayer.h"

namespace game {
namespace {

// Short names keep the table columns narrow. Main and Second produce a save key; None and RunOnly
// produce none, but RunOnly still counts as the mode having the family.
constexpr Where _ = Where::None;
constexpr Where M = Where::Main;
constexpr Where N = Where::Second;
constexpr Where R = Where::RunOnly;

constexpr Reading Whole = Reading::Whole;
constexpr Reading ByElement = Reading::ByElement;
constexpr Reading Never = Reading::Never;

using ModeMember = std::variant<bool ModeProgress::*, int ModeProgress::*, double ModeProgress::*,
                                IntList ModeProgress::*, FindMode ModeProgress::*, Difficulty ModeProgress::*>;

// One field of a mode's progress, described once for all twelve modes. The member pointer is
// applied to whichever mode's progress is asked for, and the key's name is the family name
// followed by the mode name, such as "scoreArcade".
struct FamilyRow {
  Family family;
  std::string_view name;
  ModeMember member;
  std::array<Where, kModeCount> stores;  ///< By SaveMode.
};

// clang-format off
constexpr std::string_view kModeNames[kModeCount] = {
    "Arcade", "Story", "Classic", "Mirror", "MagicLens", "Negative", "HalfBaked", "Night", "Mystery", "Memory",
    "MemoryFlash", "Survival",
};

// The columns follow SaveMode, so a new mode needs a column in the same place in every row and a
// name in the list above. Reading across the score row: Arcade goes to the main store, Negative to
// the second, and MemoryFlash is kept for the run only.
constexpr FamilyRow kFamilies[] = {
    //                                                                    Arc Sto Cla Mir Len Neg Hal Nig Mys Mem Fla Sur
    {Family::started,        "started",        &ModeProgress::started,        {M,  M,  M,  M,  M,  N,  N,  N,  N,  M,  M,  M}},
    {Family::selectedPack,   "selectedPack",   &ModeProgress::selectedPack,   {M,  M,  M,  M,  M,  N,  N,  N,  N,  M,  M,  M}},
    {Family::currentLevel,   "currentLevel",   &ModeProgress::currentLevel,   {M,  M,  _,  _,  _,  _,  _,  _,  _,  _,  _,  M}},
    {Family::hintTimer,      "hintTimer",      &ModeProgress::hintTimer,      {M,  M,  M,  M,  M,  N,  N,  N,  N,  _,  _,  M}},
    {Family::gameDuration,   "gameDuration",   &ModeProgress::gameDuration,   {M,  M,  M,  M,  M,  N,  N,  N,  N,  _,  _,  M}},
    {Family::score,          "score",          &ModeProgress::score,          {M,  M,  M,  M,  M,  N,  N,  N,  N,  M,  R,  M}},
    {Family::listedItemAr,   "listedItemAr",   &ModeProgress::listedItemAr,   {M,  M,  M,  M,  M,  N,  N,  N,  N,  _,  _,  M}},
    {Family::itemFoundAr,    "itemFoundAr",    &ModeProgress::itemFoundAr,    {M,  M,  M,  M,  M,  N,  N,  N,  N,  _,  _,  M}},
    {Family::bonusLevel,     "bonusLevel",     &ModeProgress::bonusLevel,     {M,  M,  M,  M,  M,  N,  N,  N,  N,  _,  _,  _}},
    // Survival's pools are one for each scene, under the bare family name: see below.
    {Family::unusedItemAr,   "unusedItemAr",   &ModeProgress::unusedItemAr,   {_,  _,  M,  M,  M,  N,  N,  N,  N,  _,  _,  _}},
    {Family::HOMode,         "HOMode",         &ModeProgress::HOMode,         {_,  _,  M,  M,  M,  N,  N,  N,  N,  M,  _,  M}},
    {Family::gameDifficulty, "gameDifficulty", &ModeProgress::gameDifficulty, {_,  _,  M,  M,  M,  N,  N,  N,  N,  M,  M,  _}},
    {Family::totalItems,     "totalItems",     &ModeProgress::totalItems,     {M,  M,  M,  _,  _,  _,  _,  _,  _,  _,  _,  _}},
};
// clang-format on

constexpr bool inOrderOfFamily() {
  for (std::size_t index = 0; index < std::size(kFamilies); ++index) {
    // Rows are fetched by using the family's number as an index. A row out of place would silently
    // give another family's name and stores, so it has to stop the build.
    if (kFamilies[index].family != static_cast<Family>(index)) return false;
  }
  return true;
}
static_assert(inOrderOfFamily(), "a family's row is found by its number");

// The member is a template argument, not a captured value, so each instance is an ordinary
// function whose address fits in a constant table. The result points into the slot passed in and
// is good only as long as that slot.
template <auto Member>
FieldRef ofSlot(SaveSlot& slot) {
  return &(slot.*Member);
}
// The same for a field of the slot's player.
template <auto Member>
FieldRef ofPlayer(SaveSlot& slot) {
  return &(slot.player.*Member);
}
// Goes one step deeper, to a field of a part of the player, such as the story's match-3 progress.
template <auto Part, auto Member>
FieldRef ofPart(SaveSlot& slot) {
  return &((slot.player.*Part).*Member);
}

// A key that belongs to no family, or whose name does not follow the family pattern. The name is
// what findSaveKey looks up, so changing it here also means changing any table that refers to it.
struct KeyRow {
  std::string_view name;
  Where store;
  Reading reading;
  FieldRef (*field)(SaveSlot&);
};

// Member pointers used as the first template argument in the rows below; they choose between the
// two match-3 records, many of whose fields share a name.
constexpr auto story = &TPlayer::match3Story;
constexpr auto arcade = &TPlayer::match3Arcade;
using Story = StoryMatch3Progress;
using Arcade = ArcadeMatch3Progress;

// clang-format off
constexpr KeyRow kKeys[] = {
    // key                          store  read back  field
    {"usedSlot",                    M, Whole,     ofSlot<&SaveSlot::usedSlot>},
    {"hintTimerMemory",             M, Whole,     ofSlot<&SaveSlot::hintTimerMemory>},
    {"gameDurationMemory",          M, Whole,     ofSlot<&SaveSlot::gameDurationMemory>},
    {"playerName",                  M, Whole,     ofPlayer<&TPlayer::name>},
    {"arcadeProgress",              M, Whole,     ofPlayer<&TPlayer::arcadeProgress>},
    {"classicUnlocked",             M, Whole,     ofPlayer<&TPlayer::classicUnlock>},
    {"memoryUnlocked",              M, Whole,     ofPlayer<&TPlayer::memoryUnlock>},
    {"survivalUnlocked",            M, Whole,     ofPlayer<&TPlayer::survivalUnlock>},
    {"memoryFlashUnlocked",         M, Whole,     ofPlayer<&TPlayer::memoryFlashUnlock>},
    {"halfBakedUnlocked",           N, Whole,     ofPlayer<&TPlayer::halfBakedUnlock>},
    {"negativeUnlocked",            N, Whole,     ofPlayer<&TPlayer::negativeUnlock>},
    {"mysteryUnlocked",             N, Whole,     ofPlayer<&TPlayer::mysteryUnlock>},
    {"nightUnlocked",               N, Whole,     ofPlayer<&TPlayer::nightUnlock>},
    {"classicJustUnlocked",         M, Whole,     ofPlayer<&TPlayer::classicJustUnlocked>},
    {"memoryJustUnlocked",          M, Whole,     ofPlayer<&TPlayer::memoryJustUnlocked>},
    {"survivalJustUnlocked",        M, Whole,     ofPlayer<&TPlayer::survivalJustUnlocked>},
    {"memoryFlashJustUnlocked",     M, Whole,     ofPlayer<&TPlayer::memoryFlashJustUnlocked>},
    {"starEarned",                  N, Whole,     ofPlayer<&TPlayer::starEarned>},
    {"initScore",                   M, Whole,     ofPlayer<&TPlayer::initScore>},
    {"initScoreStory",              M, Whole,     ofPlayer<&TPlayer::initScoreStory>},
    {"forceNewGame",                M, Whole,     ofPlayer<&TPlayer::forceNewGame>},
    {"forceNewGameStory",           M, Whole,     ofPlayer<&TPlayer::forceNewGameStory>},
    {"relaxMode",                   M, Whole,     ofPlayer<&TPlayer::relaxMode>},
    {"tamat",                       M, Whole,     ofPlayer<&TPlayer::tamat>},
    {"lastScene",                   M, Whole,     ofPlayer<&TPlayer::lastScene>},
    {"lastPaintScene",              M, Whole,     ofPlayer<&TPlayer::lastPaintScene>},
    {"scenePainting",               M, Whole,     ofPlayer<&TPlayer::scenePainting>},
    // The help pages show again in every run.
    {"showHelp",                    M, Never,     ofPlayer<&TPlayer::showHelp>},
    {"logoFound",                   M, ByElement, ofPlayer<&TPlayer::logoFound>},
    {"unlocked",                    M, ByElement, ofPlayer<&TPlayer::unlocked>},
    {"achievementCounter",          M, ByElement, ofPlayer<&TPlayer::achievementCounter>},
    {"unusedItemAr",                M, ByElement, ofPlayer<&TPlayer::unusedItemAr>},

    {"startedMatch3",               M, Whole,     ofPart<story, &Story::started>},
    {"match3Level",                 M, Whole,     ofPart<story, &Story::level>},
    {"tileTypeMatch3",              M, Whole,     ofPart<story, &Story::tiles>},
    {"availableTypeMatch3",         M, Whole,     ofPart<story, &Story::availableTypes>},
    {"totalMoveLeftMatch3",         M, Whole,     ofPart<story, &Story::totalMoveLeft>},
    {"targetMinTargetMatch3",       M, Whole,     ofPart<story, &Story::minTarget>},
    {"targetCurrentMatch3",         M, Whole,     ofPart<story, &Story::targetCurrent>},
    {"targetTotalItemMatch3",       M, Whole,     ofPart<story, &Story::totalItems>},
    {"stampDropCount",              M, Whole,     ofPart<story, &Story::stampDropCount>},
    {"stampOnBoardCount",           M, Whole,     ofPart<story, &Story::stampOnBoardCount>},
    {"match3ItemProgress",          M, Whole,     ofPart<story, &Story::itemProgress>},
    {"match3TutorStep",             M, Whole,     ofPart<story, &Story::tutorStep>},

    {"startedMatch3Arcade",         M, Whole,     ofPart<arcade, &Arcade::started>},
    {"match3LevelArcade",           M, Whole,     ofPart<arcade, &Arcade::level>},
    {"tileTypeMatch3Arcade",        M, Whole,     ofPart<arcade, &Arcade::tiles>},
    {"availableTypeMatch3Arcade",   M, Whole,     ofPart<arcade, &Arcade::availableTypes>},
    {"totalMoveLeftMatch3Arcade",   M, Whole,     ofPart<arcade, &Arcade::totalMoveLeft>},
    {"targetMinTargetMatch3Arcade", M, Whole,     ofPart<arcade, &Arcade::minTarget>},
    {"targetCurrentMatch3Arcade",   M, Whole,     ofPart<arcade, &Arcade::targetCurrent>},
    {"targetTotalMatch3",           M, Whole,     ofPart<arcade, &Arcade::targetTotal>},
    {"targetTypeMatch3",            M, Whole,     ofPart<arcade, &Arcade::targetType>},
    {"targetFulfilled",             M, Whole,     ofPart<arcade, &Arcade::targetFulfilled>},
    {"targetMaxChanceMatch3",       M, Whole,     ofPart<arcade, &Arcade::maxChance>},
};
// clang-format on

std::vector<SaveKey> allKeys() {
  std::vector<SaveKey> keys;
  for (const FamilyRow& row : kFamilies) {
    for (int index = 0; index < kModeCount; ++index) {
      const Where store = row.stores[index];
      // Only combinations that are written to a store become keys. The score family thus gives
      // "scoreNegative" in the second store, but no "scoreMemoryFlash".
      if (store != Where::Main && store != Where::Second) continue;
      const auto mode = static_cast<SaveMode>(index);
      const ModeMember member = row.member;
      // The mode and the member are captured by value because the function lives on in the key
      // after the loop has ended.
      keys.push_back({std::string(row.name).append(kModeNames[index]), store, Whole, [mode, member](SaveSlot& slot) {
                        // The return type is spelled out because each kind of member yields a
                        // different pointer type, while std::visit needs one common result type.
                        return std::visit([&](auto field) -> FieldRef { return &(slot.player.progress(mode).*field); },
                                          member);
                      }});
    }
  }
  // Single keys come after the family keys. No name may appear in both tables: giving hintTimer a
  // store for Memory, for example, would make a second "hintTimerMemory", and the index below
  // would keep the family's.
  for (const KeyRow& row : kKeys) keys.push_back({std::string(row.name), row.store, row.reading, row.field});
  return keys;
}

// Ties a profile field to a key by name, since the two can differ: achievements are kept under
// "unlocked".
struct ProfileRow {
  ProfileField field;
  std::string_view name;
};

// In the order of the fields, which the check below holds it to.
constexpr ProfileRow kProfileFields[] = {
    {ProfileField::survivalUnlocked, "survivalUnlocked"},
    {ProfileField::halfBakedUnlocked, "halfBakedUnlocked"},
    {ProfileField::negativeUnlocked, "negativeUnlocked"},
    {ProfileField::mysteryUnlocked, "mysteryUnlocked"},
    {ProfileField::nightUnlocked, "nightUnlocked"},
    {ProfileField::achievements, "unlocked"},
    {ProfileField::relaxMode, "relaxMode"},
};

constexpr bool inOrderOfField() {
  for (std::size_t i = 0; i < std::size(kProfileFields); ++i) {
    // The lookup by field indexes the table directly, so a row's position must equal its field's
    // number.
    if (static_cast<std::size_t>(kProfileFields[i].field) != i) return false;
  }
  // The number of the last field plus one is the expected row count. This relies on relaxMode
  // being last; a field added behind it has to take its place here.
  return std::size(kProfileFields) == static_cast<std::size_t>(ProfileField::relaxMode) + 1;
}
static_assert(inOrderOfField(), "one row for each profile field, in the order of the fields");

}  // namespace

const std::vector<SaveKey>& saveKeys() {
  // Built on the first call, which keeps it independent of the order in which static objects are
  // set up. The vector must not be changed afterwards, because the name index holds pointers into
  // it.
  static const std::vector<SaveKey> keys = allKeys();
  return keys;
}

const SaveKey* findSaveKey(std::string_view name) {
  static const auto byName = [] {
    // The transparent comparison lets a string_view be looked up without making a string of it
    // first.
    std::map<std::string, const SaveKey*, std::less<>> index;
    // An emplace leaves an existing entry alone, so the first of two equal names would win. The
    // loop has to take each key by reference, or the stored address would be that of a copy.
    for (const SaveKey& key : saveKeys()) index.emplace(key.name, &key);
    return index;
  }();
  const auto found = byName.find(name);
  // An unknown name gives null, which callers have to expect, for instance when the name comes
  // from a family and mode without a key.
  return found == byName.end() ? nullptr : found->second;
}

const SaveKey& findSaveKey(ProfileField field) {
  // Dereferenced without a test: every name in the profile table must also be a key name, so the
  // two have to be renamed together.
  return *findSaveKey(kProfileFields[static_cast<std::size_t>(field)].name);
}

// Gives null when the mode has no key for the family, as for currentLevel with Mirror or score
// with MemoryFlash.
const SaveKey* findSaveKey(Family family, SaveMode mode) {
  const std::string_view name = kFamilies[static_cast<std::size_t>(family)].name;
  // Survival's pools, one for each scene, are kept under the bare family name.
  if (family == Family::unusedItemAr && mode == SaveMode::Survival) return findSaveKey(name);
  // The memory game's clocks are kept in the slot, though never resumed, under the family's key all the same.
  return findSaveKey(std::string(name).append(modeName(mode)));
}

// Tells whether the table gives the mode this family at all, which is not the same as having a
// key. Score with MemoryFlash is true although no key is found, while hintTimer with Memory is
// false although "hintTimerMemory" exists as a single key. Survival's unusedItemAr is false too,
// with its key under the bare name.
bool hasFamily(Family family, SaveMode mode) {
  const FamilyRow& row = kFamilies[static_cast<std::size_t>(family)];
  return row.stores.at(static_cast<std::size_t>(mode)) != Where::None;
}

// The view points to a constant string, so it may be kept. The same names go into the keys when
// the list is built, and that is what makes a name composed from family and mode match.
std::string_view modeName(SaveMode mode) { return kModeNames[static_cast<std::size_t>(mode)]; }

}  // namespace game
