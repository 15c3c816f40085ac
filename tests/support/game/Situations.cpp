/*
 * Puts the game into a chosen state by writing straight to its play context, its score counter and
 * the player's profile, without going through any window. The small setters each write a field or
 * a pair that belongs together, and the larger ones are built from them. The values stay until
 * something else writes them, so a test sets them before the screen that reads them is entered.
 * Locks and unlock notices differ by mode, so two tables of member pointers, built at compile
 * time, lead from a mode to its field.
 */
#include "tests/support/game/Situations.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/match3/Match3Grid.h"
#include "game/model/ConstClass.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "tests/support/game/Reads.h"

namespace support {
namespace {

using game::SaveMode;

/// The profile's lock of each mode that has one.
constexpr std::array<bool game::TPlayer::*, game::kModeCount> kLocks = [] {
  // The empty braces make every entry a null member pointer, and a mode not listed below keeps it;
  // `fieldOf` takes null to mean that the mode has no lock.
  std::array<bool game::TPlayer::*, game::kModeCount> locks{};
  locks[static_cast<int>(SaveMode::Classic)] = &game::TPlayer::classicUnlock;
  locks[static_cast<int>(SaveMode::Memory)] = &game::TPlayer::memoryUnlock;
  locks[static_cast<int>(SaveMode::Survival)] = &game::TPlayer::survivalUnlock;
  locks[static_cast<int>(SaveMode::MemoryFlash)] = &game::TPlayer::memoryFlashUnlock;
  locks[static_cast<int>(SaveMode::HalfBaked)] = &game::TPlayer::halfBakedUnlock;
  locks[static_cast<int>(SaveMode::Negative)] = &game::TPlayer::negativeUnlock;
  locks[static_cast<int>(SaveMode::Mystery)] = &game::TPlayer::mysteryUnlock;
  locks[static_cast<int>(SaveMode::Night)] = &game::TPlayer::nightUnlock;
  return locks;
}();

/// The notice, still to be shown, that a mode won by playing is open.
constexpr std::array<bool game::TGlobalClass::*, game::kModeCount> kNotices = [] {
  // Fewer modes have a notice than have a lock: Negative has an entry in `kLocks` but stays null
  // here, so asking for its notice throws.
  std::array<bool game::TGlobalClass::*, game::kModeCount> notices{};
  notices[static_cast<int>(SaveMode::Classic)] = &game::TGlobalClass::classicJustUnlocked;
  notices[static_cast<int>(SaveMode::Memory)] = &game::TGlobalClass::memoryJustUnlocked;
  notices[static_cast<int>(SaveMode::Survival)] = &game::TGlobalClass::survivalJustUnlocked;
  notices[static_cast<int>(SaveMode::MemoryFlash)] = &game::TGlobalClass::memoryFlashJustUnlocked;
  return notices;
}();

// Serves both tables, as `Record` is deduced from the one passed in: TPlayer for the locks,
// TGlobalClass for the notices. The result is a pointer to a member, not to a value, so the caller
// applies it to the record it means to change.
template <typename Record>
bool Record::*fieldOf(const std::array<bool Record::*, game::kModeCount>& table, SaveMode mode, const char* what) {
  // Two kinds of failure are told apart: a mode number outside the table makes `at` throw
  // out_of_range, while one inside it with a null entry gets the message below, which gives its
  // number and what it lacks.
  bool Record::*const field = table.at(static_cast<std::size_t>(mode));
  if (field == nullptr) {
    throw std::invalid_argument("mode " + std::to_string(static_cast<int>(mode)) + " has no " + what);
  }
  return field;
}

/// A free mode entered from the extras, with its scene mirrored or not and dark but for the lens or lit.
void fromTheExtras(bool mirror, bool lens) {
  mirrored(mirror);
  magicLens(lens);
  enteredFromTheExtras(true);
}

/// Only the fields named: the record's lists stay the ones that the profile's slot shares.
void saved(game::ModeProgress& record, bool started, int level, int score) {
  record.started = started;
  record.currentLevel = level;
  record.score = score;
}

}  // namespace

// The two flags are written as opposites, so choosing one campaign also ends the other. The kind
// of game and the levels stay as they were, which is why the callers below set those themselves.
void inCampaign(bool arcade) {
  game::TGlobalClass& context = playContextPart();
  context.arcadeMode = arcade;
  context.storyMode = !arcade;
}
void inStory() { inCampaign(false); }
void inStoryLevel(int level) {
  inCampaign(false);
  playContextPart().currentLevelStory = level;
}
void inArcade(game::GameMode kind) {
  inCampaign(true);
  playContextPart().gameMode = kind;
}
void inArcadeLevel(int level) {
  inCampaign(true);
  playContextPart().currentLevelArcade = level;
}
void inFreeMode(game::GameMode mode) {
  game::TGlobalClass& context = playContextPart();
  // Both flags have to go: with one left on, a campaign would still count as under way, whatever
  // `gameMode` says.
  context.arcadeMode = context.storyMode = false;
  context.gameMode = mode;
}
void inFreeLevel(game::GameMode mode, game::FindMode find, game::Difficulty difficulty) {
  inFreeMode(mode);
  game::TGlobalClass& context = playContextPart();
  context.HOMode = find;
  context.gameDifficulty = difficulty;
}
void newFreeGameFromTheExtras(game::GameMode mode, game::FindMode find, game::Difficulty difficulty, bool mirror,
                              bool lens) {
  // The mode and its rules, the way in and the kind of start touch different fields, so these
  // three calls could stand in any order.
  inFreeLevel(mode, find, difficulty);
  fromTheExtras(mirror, lens);
  newGameDue();
}
// Unlike the new game, this leaves `HOMode` and `gameDifficulty` as they were, so values from an
// earlier setup are still in the context.
void savedFreeGameFromTheExtras(game::GameMode mode, bool mirror, bool lens) {
  inFreeMode(mode);
  fromTheExtras(mirror, lens);
  continuingTheSavedGame();
}
void campaignsAt(int arcadeLevel, int storyLevel) {
  game::TGlobalClass& context = playContextPart();
  context.currentLevelArcade = arcadeLevel;
  context.currentLevelStory = storyLevel;
}
void atDifficulty(game::Difficulty difficulty) { playContextPart().gameDifficulty = difficulty; }
void itemsListed(int items) { playContextPart().maxItems = items; }
void mirrored(bool on) { playContextPart().MirrorMode = on; }
void magicLens(bool on) { playContextPart().MagicLensMode = on; }
// The field speaks of the main menu, but true stands for the extras here.
void enteredFromTheExtras(bool fromExtras) { playContextPart().fromMainMenu = fromExtras; }
void relaxMode(bool on) { playContextPart().relaxModeOn = on; }
// Both flags are written, as a `newGame` left over from an earlier setup would otherwise be true
// along with `loadGame`.
void continuingTheSavedGame() {
  game::TGlobalClass& context = playContextPart();
  context.loadGame = true;
  context.newGame = false;
}
void newGameDue() {
  game::TGlobalClass& context = playContextPart();
  context.newGame = true;
  context.loadGame = false;
}
void noGameDue() {
  game::TGlobalClass& context = playContextPart();
  context.newGame = context.loadGame = false;
}
void findModeUnchosen() { playContextPart().HOMode = game::FindMode::NONE; }
void scoreAt(int points) {
  game::ScoreManager& score = scoreCounter();
  // Both counters get the same value, so no points are left between them to be added later.
  score.score = score.totalScore = points;
}

void starsEarned(int stars) { profile().starEarned = stars; }
// Sets the lock field to false, as the field says whether the mode is open. A mode without a lock
// throws before anything is written.
void modeLocked(SaveMode mode) { profile().*fieldOf(kLocks, mode, "lock") = false; }
void modeUnlocked(SaveMode mode) { profile().*fieldOf(kLocks, mode, "lock") = true; }
void unlockNoticeWaiting(SaveMode mode) {
  playContextPart().*fieldOf(kNotices, mode, "notice of its unlocking") = true;
}
// Only the flag changes: the level and score of the record stay whatever they were, unlike in
// `arcadeSaved` and `storySaved`.
void gameUnderWay(SaveMode mode) { profile().progress(mode).started = true; }
void arcadeReached(int level) { profile().arcade.currentLevel = level; }
void storyReached(int level) { profile().story.currentLevel = level; }
void arcadeSaved(int level, int score) { saved(profile().arcade, true, level, score); }
void storySaved(int level, int score) { saved(profile().story, true, level, score); }
// Differs from `storySaved` only in the `started` flag, so a reader that looks at the level or
// score without the flag would take this for a running story.
void storyOver(int level, int score) { saved(profile().story, false, level, score); }
void freshArcadeLevelDue() { profile().forceNewGame = true; }
void arcadeCountsLeftOver() {
  game::TPlayer& player = profile();
  player.arcade.totalItems = 400;
  player.match3Arcade.minTarget = 9;
}
void storyLevelBeganWith(int score) {
  game::TPlayer& player = profile();
  // The starting score and the current one are set together, so the level begins with nothing
  // earned in it yet.
  player.initScoreStory = player.story.score = score;
}
void storyFinished() { profile().tamat = true; }

void storyBoardsDone(int boards) { profile().match3Story.level = boards; }
void storyBoardLessonAt(int step) { profile().match3Story.tutorStep = step; }
void storyBoardMovesLeft(int moves) { profile().match3Story.totalMoveLeft = moves; }
void arcadeBoardMovesLeft(int moves) { profile().match3Arcade.totalMoveLeft = moves; }
void storyGoalItemDue() {
  game::StoryMatch3Progress& board = profile().match3Story;
  // Progress is raised to the goal itself, so the board's `minTarget` has to be set first: with a
  // goal of 9 the progress becomes 9.
  board.itemProgress = board.minTarget;
}
void arcadeTargetsOneTileShort() {
  game::ArcadeMatch3Progress& board = profile().match3Arcade;
  // Needs a record whose lists exist and whose totals have at least three entries. Totals of 10,
  // 12 and 8 give current counts of 9, 12 and 8, so one more tile of the first kind meets them
  // all. The totals themselves are only read.
  const std::vector<int>& total = *board.targetTotal;
  *board.targetCurrent = {total[0] - 1, total[1], total[2]};
}

void boardsStartedWithoutTheirRecords() {
  game::TPlayer& player = profile();
  player.match3Story.started = player.match3Arcade.started = true;
  player.match3Story.tiles = std::vector<int>{};
  // The arcade board gets a full set of cells, all with the value 1, so the tile list has its
  // proper length and the missing targets are the only gap.
  player.match3Arcade.tiles = std::vector<int>(game::kBoardCells, 1);
  player.match3Arcade.targetType = std::vector<int>{};
}

void splashShown(bool shown) { playContextPart().EnableSplashScreen = shown; }
void crossPromotion(bool on) { playContextPart().EnableCrossPromo = on; }

}  // namespace support
