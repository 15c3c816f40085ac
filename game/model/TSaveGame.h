// The save data: five profile slots, kept in two stores, and the record of the profile being played. The profiles
// themselves are held apart: a file that reads one includes TPlayer.h, and one that reads a slot SaveSlot.h.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace game {

enum class Difficulty : int;
enum class FindMode : int;
enum class SaveMode : int;
enum class Family;
enum class ProfileField;
class SaveStores;
class TGlobalClass;
struct SaveSlot;
struct TPlayer;
template <class T>
class SharedList;

constexpr int kSlotCount = 5;
using SaveSlots = std::array<SaveSlot, kSlotCount>;

class TSaveGame {
  struct Profiles;
  /// Holds `slots` and `currentPlayer`, so it comes before them.
  std::unique_ptr<Profiles> profiles_;

 public:
  /// While one lives, saves and flushes wait; when the last goes, they are made as one save, of the record as it is
  /// then. So everything a level end grants reaches the disk in the same save as the finished level, whatever order
  /// the window, the stars and the achievements come in.
  class Together {
   public:
    explicit Together(TSaveGame& saves);
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
    ~Together();

   private:
    TSaveGame& saves_;
  };

  /// Opens the stores. `context` says which game the resume getters answer for.
  explicit TSaveGame(const TGlobalClass& context);
  TSaveGame(const TSaveGame&) = delete;
  TSaveGame& operator=(const TSaveGame&) = delete;
  /// Flushes the keys that are still waiting.
  ~TSaveGame();

  /// Forgets everything in memory.
  void init();
  /// Reads the slots from the stores. What is missing or of the wrong shape keeps its default.
  void loadAll();
  /// Writes every slot and flushes both stores.
  void saveAll();

  // A slot outside 0 to 4 throws std::out_of_range.

  /// Makes the slot's profile the current one and saves it. The outgoing profile is not saved first.
  void loadPlayer(int profileID);
  /// Saves the current profile in its own slot. With no profile there is nothing to save.
  void save();
  /// Copies the current profile into that slot, which becomes the current one, and writes everything.
  void save(int profileID);
  /// Stores only the started flags and the modes bought, to go out with the next flush. Nothing without a profile.
  void saveStarted();
  /// Stores only the current profile's unlocked achievements, and flushes them at once. Nothing without a profile.
  void saveAchievementUnlocks();
  /// Empties the slot, and ends the current profile if it is that one.
  void clear(int profileID);
  /// Wipes the names and started flags of all slots, in memory only.
  void clearAll();

  [[nodiscard]] bool hasProfile() const { return lastPlayer > 0; }
  [[nodiscard]] std::optional<int> firstFreeSlot() const;
  /// Makes a profile in the first free slot, with the four basic free modes open. False when all slots are taken.
  bool createProfile(const std::string& name);
  /// Starts the current profile afresh but for its slot and name, in one write.
  void restartProfile();
  /// Sets the flag in the current profile and its slot, to go out with the next flush.
  void setRelaxMode(bool on);

  /// The saved copy of the current profile.
  [[nodiscard]] TPlayer& currentSlot();
  /// Puts every key into its store as `slots` and `lastPlayer` hold them, to go out with the next flush.
  void putAll();
  /// Puts those fields of the profile into their stores as `slots` holds them, to go out with the next flush.
  void put(std::initializer_list<ProfileField> fields);
  /// Puts those families' fields of the mode, as put() does. A family that the mode keeps no field of throws
  /// std::out_of_range.
  void put(SaveMode mode, std::initializer_list<Family> families);
  /// Flushes the stores in which keys are waiting.
  void flush();

  // What the current profile holds for the game being continued. The lists are the profile's own.
  [[nodiscard]] Difficulty loadGameDifficulty();
  [[nodiscard]] FindMode loadHOMode();
  [[nodiscard]] int loadSelectedPack();
  [[nodiscard]] int loadScore();
  [[nodiscard]] double loadGameDuration();
  [[nodiscard]] double loadHintTimer();
  [[nodiscard]] SharedList<int> loadListedItems();
  [[nodiscard]] SharedList<int> loadFoundItems();
  [[nodiscard]] bool loadBonusLevel();

  SaveSlots& slots;
  TPlayer& currentPlayer;
  int lastPlayer = 0;  ///< The current profile's slot + 1, or 0 for none.

  /// What the player is to be told of the saves, in plain words with the saves' folder: once in a run that a save
  /// failed, once that profiles were brought back from their last good copy, and once that a store could be read only
  /// in part, with no copy to stand in.
  platform::Signal<const std::string&> told;
  /// Everything told so far in this run, for a notice that comes up later than the news.
  [[nodiscard]] const std::vector<std::string>& toldSoFar() const { return toldSoFar_; }

 private:
  enum class News { SaveFailed, BroughtBack, ReadInPart };
  void tell(News news);

  /// Which games a getter may answer from: the clocks pass over the campaigns' memory levels, which keep none.
  enum class Ask { AnyGame, FreePlay, Clock };
  /// The first game that the context stands for and whose family the profile keeps, or `answered` if that comes first.
  [[nodiscard]] std::optional<SaveMode> resumedMode(Ask ask, Family family,
                                                    std::optional<SaveMode> answered = std::nullopt) const;
  void resetSlot(int profileID);

  const TGlobalClass& context_;
  std::unique_ptr<SaveStores> stores_;
  std::vector<std::string> toldSoFar_;
  int held_ = 0;  ///< How many Together live.
  std::optional<int> heldProfile_;
  bool heldSave_ = false;
  bool heldFlush_ = false;
  bool toldFailure_ = false;
  bool toldBroughtBack_ = false;
  bool toldReadInPart_ = false;
};

}  // namespace game
