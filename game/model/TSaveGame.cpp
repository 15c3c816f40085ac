/*
 * Keeps the profiles in memory and moves them to and from the stores. Play works on
 * `currentPlayer`, a copy of one slot; `save` copies it back whole, while the narrower savers copy
 * chosen fields and put just their keys. The stores are given the slots, so a change to
 * `currentPlayer` has to reach its slot before it is put. While a `Together` lives, saves and
 * flushes are only noted, and its end makes them at once. The load getters at the end find the
 * mode that the context stands for and read its record from `currentPlayer`.
 */
#include "game/model/TSaveGame.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "game/model/ConstClass.h"
#include "game/model/SaveKeys.h"
#include "game/model/SaveSlot.h"
#include "game/model/SaveStores.h"
#include "game/model/SharedList.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// The order in which the resume getters try the games that the context may stand for.
constexpr SaveMode kResumeOrder[] = {
    SaveMode::Arcade,      SaveMode::Story,     SaveMode::Classic, SaveMode::Memory,
    SaveMode::MemoryFlash, SaveMode::Survival,  SaveMode::Mirror,  SaveMode::MagicLens,
    SaveMode::Negative,    SaveMode::HalfBaked, SaveMode::Night,   SaveMode::Mystery,
};

bool isCampaign(SaveMode mode) { return mode == SaveMode::Arcade || mode == SaveMode::Story; }

/// One star for each campaign level passed, for profiles from before stars were given.
int backFilledStars(const TPlayer& player) {
  // The level counters start at 1 and point at the level to play, so story 12 and arcade 5 give 11
  // + 4 = 15 stars. A campaign not begun stands at 0 and adds none. The wide sum cannot overflow
  // before it is capped.
  long long stars = 0;
  for (const int level : {player.story.currentLevel, player.arcade.currentLevel}) {
    if (level > 0) stars += level - 1;
  }
  return static_cast<int>(std::min<long long>(stars, std::numeric_limits<int>::max()));
}

}  // namespace

// The constructor binds the members `slots` and `currentPlayer` to these two.
struct TSaveGame::Profiles {
  SaveSlots slots;
  TPlayer currentPlayer;
};

// The references are bound through `profiles_`, so that member has to be declared ahead of them.
// The context is held by reference and must outlive this object.
TSaveGame::TSaveGame(const TGlobalClass& context)
    : profiles_(std::make_unique<Profiles>()),
      slots(profiles_->slots),
      currentPlayer(profiles_->currentPlayer),
      context_(context),
      stores_(std::make_unique<SaveStores>()) {}

// Flushes the stores directly, so a failure at this point is not announced to listeners.
TSaveGame::~TSaveGame() { stores_->flush(); }

TPlayer& TSaveGame::currentSlot() { return slots.at(currentPlayer.playerIdx).player; }

// Resets what is in memory only; the stores are not touched.
void TSaveGame::init() {
  platform::trace("init save game");
  platform::trace("INIT DEFAULT SAVE GAME VAR");
  currentPlayer = TPlayer();
  lastPlayer = 0;
  slots = SaveSlots();
}

// Fills the slots and `lastPlayer` but not `currentPlayer`, which `loadPlayer` sets. The notices
// come before the check of the result, so they are given even if nothing was loaded.
void TSaveGame::loadAll() {
  platform::trace("loadAll");
  platform::trace("LOAD EVERYTHING BACK TO ALL SAVE GAME VAR");
  const bool loaded = stores_->load(slots, lastPlayer);
  if (stores_->broughtBack()) tell(News::BroughtBack);
  if (stores_->readInPart()) tell(News::ReadInPart);
  if (!loaded) {
    platform::trace("NOTHING WAS LOADED");
    return;
  }
  platform::trace("LOAD COMPLETED");
}

TSaveGame::Together::Together(TSaveGame& saves) : saves_(saves) { ++saves_.held_; }

// Only the outermost one acts. The notes are taken and cleared first, and with `held_` back at 0
// the calls below go through instead of being noted again. One call is enough, as each covers
// those after it: saving a profile ends in `saveAll`, which ends in `flush`.
TSaveGame::Together::~Together() {
  if (--saves_.held_ > 0) return;
  const std::optional<int> profile = std::exchange(saves_.heldProfile_, std::nullopt);
  const bool save = std::exchange(saves_.heldSave_, false);
  const bool flush = std::exchange(saves_.heldFlush_, false);
  if (profile) {
    saves_.save(*profile);
  } else if (save) {
    saves_.saveAll();
  } else if (flush) {
    saves_.flush();
  }
}

void TSaveGame::saveAll() {
  if (held_ > 0) {
    heldSave_ = true;
    return;
  }
  platform::trace("saveAll");
  putAll();
  flush();
}

// Puts the keys of all slots, changed or not, without flushing.
void TSaveGame::putAll() {
  for (const SaveKey& key : saveKeys()) stores_->put(key, slots);
  stores_->putLastPlayer(lastPlayer);
}

// Makes a slot the current profile, giving it back its stars if it has none, and saves at once.
void TSaveGame::loadPlayer(int profileID) {
  SaveSlot& slot = slots.at(profileID);
  currentPlayer = slot.player;
  // A profile that has bought a mode may well have spent its stars down to none.
  if (slot.player.starEarned == 0 && !slot.player.hasBoughtMode())
    slot.player.starEarned = backFilledStars(slot.player);
  // The copy was taken before the stars were filled in. Without this line the save below would
  // write the old 0 back over them.
  currentPlayer.starEarned = slot.player.starEarned;
  currentPlayer.playerIdx = profileID;
  // Counted from 1, so that 0 can mean no profile: slot 0 is kept as 1.
  lastPlayer = profileID + 1;
  save(profileID);
}

void TSaveGame::save() {
  if (hasProfile()) save(currentPlayer.playerIdx);
}

// The slot is updated even while saves are held, so code that reads it sees the current state. If
// several profiles are saved meanwhile, only the last is noted.
void TSaveGame::save(int profileID) {
  slots.at(profileID).player = currentPlayer;
  lastPlayer = profileID + 1;
  // Copied again when the save is made, with whatever came since.
  if (held_ > 0) {
    heldProfile_ = profileID;
    return;
  }
  saveAll();
}

// Saves the started flags and the bought modes alone, leaving the slot's other progress as it was
// last saved. It does not flush; that is left to a later call.
void TSaveGame::saveStarted() {
  if (!hasProfile()) return;
  TPlayer& saved = currentSlot();
  for (int index = 0; index < kModeCount; ++index) {
    const auto mode = static_cast<SaveMode>(index);
    saved.progress(mode).started = currentPlayer.progress(mode).started;
  }
  saved.halfBakedUnlock = currentPlayer.halfBakedUnlock;
  saved.negativeUnlock = currentPlayer.negativeUnlock;
  saved.mysteryUnlock = currentPlayer.mysteryUnlock;
  saved.nightUnlock = currentPlayer.nightUnlock;
  // Relies on every mode having a `started` key, since `put` throws for a family that the mode
  // does not keep.
  for (int index = 0; index < kModeCount; ++index) put(static_cast<SaveMode>(index), {Family::started});
  put({ProfileField::halfBakedUnlocked, ProfileField::negativeUnlocked, ProfileField::mysteryUnlocked,
       ProfileField::nightUnlocked});
}

// Writes the flags through the slot's own list instead of replacing it, and flushes at once
// without saving the rest of the game under way.
void TSaveGame::saveAchievementUnlocks() {
  if (!hasProfile()) return;
  *currentSlot().unlocked = *currentPlayer.unlocked;
  put({ProfileField::achievements});
  flush();
}

void TSaveGame::clear(int profileID) {
  resetSlot(profileID);
  // If the cleared profile was the last one played, the working record is emptied too, or a later
  // `save` would copy it back into the slot.
  if (lastPlayer == profileID + 1) {
    lastPlayer = 0;
    currentPlayer = TPlayer();
  }
  saveAll();
}

void TSaveGame::clearAll() {
  for (SaveSlot& slot : slots) {
    TPlayer& player = slot.player;
    slot.usedSlot = false;
    player.name.clear();
    player.classicJustUnlocked = player.memoryJustUnlocked = false;
    player.survivalJustUnlocked = player.memoryFlashJustUnlocked = false;
    player.arcadeProgress = 1;
    for (int index = 0; index < kModeCount; ++index) player.progress(static_cast<SaveMode>(index)).started = false;
    player.halfBakedUnlock = player.negativeUnlock = player.mysteryUnlock = player.nightUnlock = false;
  }
  lastPlayer = 0;
}

// Gives the lowest free index, or nothing when each slot is in use.
std::optional<int> TSaveGame::firstFreeSlot() const {
  const auto free = std::find_if(slots.begin(), slots.end(), [](const SaveSlot& slot) { return !slot.usedSlot; });
  if (free == slots.end()) return std::nullopt;
  return static_cast<int>(free - slots.begin());
}

// Returns false, with nothing changed, when there is no free slot. Otherwise it fills the slot
// first and leaves it to `loadPlayer` to make the profile current and save it.
bool TSaveGame::createProfile(const std::string& name) {
  const std::optional<int> free = firstFreeSlot();
  if (!free) return false;
  SaveSlot& slot = slots.at(*free);
  slot.usedSlot = true;
  slot.player.name = name;
  // Unlocked in the slot rather than in the record, so that the profile reaches the device in one write.
  slot.player.classicUnlock = slot.player.memoryUnlock = true;
  slot.player.survivalUnlock = slot.player.memoryFlashUnlock = true;
  loadPlayer(*free);
  return true;
}

// The profile stays in its slot, so the reset slot has to be marked as used and named again before
// it is loaded.
void TSaveGame::restartProfile() {
  if (!hasProfile()) return;
  const int profileID = currentPlayer.playerIdx;
  const std::string name = currentPlayer.name;
  resetSlot(profileID);
  slots.at(profileID).usedSlot = true;
  slots.at(profileID).player.name = name;
  loadPlayer(profileID);
}

// Also works without a profile, when the switch lasts only in memory. With one, it is put but not
// flushed.
void TSaveGame::setRelaxMode(bool on) {
  currentPlayer.relaxMode = on;
  if (!hasProfile()) return;
  currentSlot().relaxMode = on;
  put({ProfileField::relaxMode});
}

void TSaveGame::put(std::initializer_list<ProfileField> fields) {
  for (const ProfileField field : fields) stores_->put(findSaveKey(field), slots);
}

void TSaveGame::put(SaveMode mode, std::initializer_list<Family> families) {
  for (const Family family : families) {
    const SaveKey* key = findSaveKey(family, mode);
    // Not every mode stores every family. Asking for one it lacks is a mistake in the caller, so
    // it throws instead of skipping the field.
    if (!key)
      throw std::out_of_range(
          fmt::format("the {} game keeps no field of family {}", modeName(mode), static_cast<int>(family)));
    stores_->put(*key, slots);
  }
}

void TSaveGame::flush() {
  if (held_ > 0) {
    heldFlush_ = true;
    return;
  }
  if (!stores_->flush()) tell(News::SaveFailed);
}

void TSaveGame::tell(News news) {
  bool& told = news == News::SaveFailed ? toldFailure_ : news == News::BroughtBack ? toldBroughtBack_ : toldReadInPart_;
  // Each kind of news is told once in the life of this object, so a save that keeps failing does
  // not repeat its message.
  if (std::exchange(told, true)) return;
  const std::string folder = stores_->folder().string();
  switch (news) {
    case News::SaveFailed:
      toldSoFar_.push_back("Your progress could not be saved in " + folder +
                           ". Play goes on, and each save tries again.");
      break;
    case News::BroughtBack:
      toldSoFar_.push_back("The latest save in " + folder +
                           " could not be read. Your profiles were brought back from their last good copy.");
      break;
    case News::ReadInPart:
      toldSoFar_.push_back("The latest save in " + folder +
                           " could not be read whole, and there was no good copy of it. It is kept there, set aside, "
                           "and play goes on from what could be read.");
      break;
  }
  // The local `told` hides the signal of the same name, hence `this->`.
  this->told.emit(toldSoFar_.back());
}

// The two memory timers outlive the reset. The help flags are left as an empty list, not a sized
// one.
void TSaveGame::resetSlot(int profileID) {
  SaveSlot& slot = slots.at(profileID);
  SaveSlot cleared;
  cleared.hintTimerMemory = slot.hintTimerMemory;
  cleared.gameDurationMemory = slot.gameDurationMemory;
  cleared.player.showHelp = std::vector<bool>();
  slot = cleared;
}

// Gives the first mode that the context matches and that either stores the family or is
// `answered`, the mode for which the caller has a fixed answer. In a mirror level of the arcade,
// `AnyGame` tries Arcade first, while `FreePlay` passes over the campaigns and tries Mirror.
std::optional<SaveMode> TSaveGame::resumedMode(Ask ask, Family family, std::optional<SaveMode> answered) const {
  const bool memoryLevel =
      context_.gameMode == GameMode::MEMORY_MODE || context_.gameMode == GameMode::MEMORYFLASH_MODE;
  for (const SaveMode mode : kResumeOrder) {
    if (!context_.playing(mode)) continue;
    // The clocks of a memory level are looked up under the memory modes even inside a campaign, so
    // the campaign's own record is skipped for them.
    if (isCampaign(mode) && (ask == Ask::FreePlay || (ask == Ask::Clock && memoryLevel))) continue;
    if (mode == answered || hasFamily(family, mode)) return mode;
  }
  return std::nullopt;
}

// Survival has no choice of difficulty to read back: it is named as `answered` and gives normal.
// `loadHOMode` does the same for memory flash, which gives pictures.
Difficulty TSaveGame::loadGameDifficulty() {
  const auto mode = resumedMode(Ask::FreePlay, Family::gameDifficulty, SaveMode::Survival);
  if (!mode) return Difficulty::CASUAL_DIFFICULTY;
  if (mode == SaveMode::Survival) return Difficulty::NORMAL_DIFFICULTY;
  return currentPlayer.progress(*mode).gameDifficulty;
}

FindMode TSaveGame::loadHOMode() {
  const auto mode = resumedMode(Ask::FreePlay, Family::HOMode, SaveMode::MemoryFlash);
  if (!mode) return FindMode::NONE;
  if (mode == SaveMode::MemoryFlash) return FindMode::PICTURE_MODE;
  return currentPlayer.progress(*mode).HOMode;
}

int TSaveGame::loadSelectedPack() {
  const auto mode = resumedMode(Ask::AnyGame, Family::selectedPack);
  return mode ? currentPlayer.progress(*mode).selectedPack : 0;
}

int TSaveGame::loadScore() {
  const auto mode = resumedMode(Ask::AnyGame, Family::score);
  return mode ? currentPlayer.progress(*mode).score : 0;
}

// If no record fits, the clock starts from the full duration that the context's rules give, not
// from 0. The hint timer below falls back in the same way.
double TSaveGame::loadGameDuration() {
  const auto mode = resumedMode(Ask::Clock, Family::gameDuration);
  return mode ? currentPlayer.progress(*mode).gameDuration : context_.getGameDuration();
}

double TSaveGame::loadHintTimer() {
  const auto mode = resumedMode(Ask::Clock, Family::hintTimer);
  return mode ? currentPlayer.progress(*mode).hintTimer : context_.getHintRecoverTime();
}

// The list returned shares its elements with the profile's, so changing them changes
// `currentPlayer` too. Without a fitting mode it is a new, separate list.
IntList TSaveGame::loadListedItems() {
  const auto mode = resumedMode(Ask::AnyGame, Family::listedItemAr);
  return mode ? currentPlayer.progress(*mode).listedItemAr : IntList();
}

IntList TSaveGame::loadFoundItems() {
  const auto mode = resumedMode(Ask::AnyGame, Family::itemFoundAr);
  return mode ? currentPlayer.progress(*mode).itemFoundAr : IntList();
}

bool TSaveGame::loadBonusLevel() {
  const auto mode = resumedMode(Ask::AnyGame, Family::bonusLevel);
  return mode && currentPlayer.progress(*mode).bonusLevel;
}

}  // namespace game
