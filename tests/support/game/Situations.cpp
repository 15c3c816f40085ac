#include "tests/support/game/Situations.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/match3/Match3Grid.h"
#include "game/model/ConstClass.h"
#include "game/model/PlayContext.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"

namespace support {
namespace {

using game::SaveMode;

/// The profile's lock of each mode that has one.
constexpr std::array<bool game::TPlayer::*, game::kModeCount> kLocks = [] {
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
  std::array<bool game::TGlobalClass::*, game::kModeCount> notices{};
  notices[static_cast<int>(SaveMode::Classic)] = &game::TGlobalClass::classicJustUnlocked;
  notices[static_cast<int>(SaveMode::Memory)] = &game::TGlobalClass::memoryJustUnlocked;
  notices[static_cast<int>(SaveMode::Survival)] = &game::TGlobalClass::survivalJustUnlocked;
  notices[static_cast<int>(SaveMode::MemoryFlash)] = &game::TGlobalClass::memoryFlashJustUnlocked;
  return notices;
}();

template <typename Record>
bool Record::*fieldOf(const std::array<bool Record::*, game::kModeCount>& table, SaveMode mode, const char* what) {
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

void inCampaign(bool arcade) {
  game::TGlobalClass& context = game::playContext();
  context.arcadeMode = arcade;
  context.storyMode = !arcade;
}
void inStory() { inCampaign(false); }
void inStoryLevel(int level) {
  inCampaign(false);
  game::playContext().currentLevelStory = level;
}
void inArcade(game::GameMode kind) {
  inCampaign(true);
  game::playContext().gameMode = kind;
}
void inArcadeLevel(int level) {
  inCampaign(true);
  game::playContext().currentLevelArcade = level;
}
void inFreeMode(game::GameMode mode) {
  game::TGlobalClass& context = game::playContext();
  context.arcadeMode = context.storyMode = false;
  context.gameMode = mode;
}
void inFreeLevel(game::GameMode mode, game::FindMode find, game::Difficulty difficulty) {
  inFreeMode(mode);
  game::TGlobalClass& context = game::playContext();
  context.HOMode = find;
  context.gameDifficulty = difficulty;
}
void newFreeGameFromTheExtras(game::GameMode mode, game::FindMode find, game::Difficulty difficulty, bool mirror,
                              bool lens) {
  inFreeLevel(mode, find, difficulty);
  fromTheExtras(mirror, lens);
  newGameDue();
}
void savedFreeGameFromTheExtras(game::GameMode mode, bool mirror, bool lens) {
  inFreeMode(mode);
  fromTheExtras(mirror, lens);
  continuingTheSavedGame();
}
void campaignsAt(int arcadeLevel, int storyLevel) {
  game::TGlobalClass& context = game::playContext();
  context.currentLevelArcade = arcadeLevel;
  context.currentLevelStory = storyLevel;
}
void atDifficulty(game::Difficulty difficulty) { game::playContext().gameDifficulty = difficulty; }
void itemsListed(int items) { game::playContext().maxItems = items; }
void mirrored(bool on) { game::playContext().MirrorMode = on; }
void magicLens(bool on) { game::playContext().MagicLensMode = on; }
void enteredFromTheExtras(bool fromExtras) { game::playContext().fromMainMenu = fromExtras; }
void relaxMode(bool on) { game::playContext().relaxModeOn = on; }
void continuingTheSavedGame() {
  game::TGlobalClass& context = game::playContext();
  context.loadGame = true;
  context.newGame = false;
}
void newGameDue() {
  game::TGlobalClass& context = game::playContext();
  context.newGame = true;
  context.loadGame = false;
}
void noGameDue() {
  game::TGlobalClass& context = game::playContext();
  context.newGame = context.loadGame = false;
}
void findModeUnchosen() { game::playContext().HOMode = game::FindMode::NONE; }
void scoreAt(int points) {
  game::ScoreManager& score = game::scoreManager();
  score.score = score.totalScore = points;
}

void starsEarned(int stars) { game::currentPlayer().starEarned = stars; }
void modeLocked(SaveMode mode) { game::currentPlayer().*fieldOf(kLocks, mode, "lock") = false; }
void modeUnlocked(SaveMode mode) { game::currentPlayer().*fieldOf(kLocks, mode, "lock") = true; }
void unlockNoticeWaiting(SaveMode mode) {
  game::playContext().*fieldOf(kNotices, mode, "notice of its unlocking") = true;
}
void gameUnderWay(SaveMode mode) { game::currentPlayer().progress(mode).started = true; }
void arcadeReached(int level) { game::currentPlayer().arcade.currentLevel = level; }
void storyReached(int level) { game::currentPlayer().story.currentLevel = level; }
void arcadeSaved(int level, int score) { saved(game::currentPlayer().arcade, true, level, score); }
void storySaved(int level, int score) { saved(game::currentPlayer().story, true, level, score); }
void storyOver(int level, int score) { saved(game::currentPlayer().story, false, level, score); }
void freshArcadeLevelDue() { game::currentPlayer().forceNewGame = true; }
void arcadeCountsLeftOver() {
  game::TPlayer& player = game::currentPlayer();
  player.arcade.totalItems = 400;
  player.match3Arcade.minTarget = 9;
}
void storyLevelBeganWith(int score) {
  game::TPlayer& player = game::currentPlayer();
  player.initScoreStory = player.story.score = score;
}
void storyFinished() { game::currentPlayer().tamat = true; }

void storyBoardsDone(int boards) { game::currentPlayer().match3Story.level = boards; }
void storyBoardLessonAt(int step) { game::currentPlayer().match3Story.tutorStep = step; }
void storyBoardMovesLeft(int moves) { game::currentPlayer().match3Story.totalMoveLeft = moves; }
void arcadeBoardMovesLeft(int moves) { game::currentPlayer().match3Arcade.totalMoveLeft = moves; }
void storyGoalItemDue() {
  game::StoryMatch3Progress& board = game::currentPlayer().match3Story;
  board.itemProgress = board.minTarget;
}
void arcadeTargetsOneTileShort() {
  game::ArcadeMatch3Progress& board = game::currentPlayer().match3Arcade;
  const std::vector<int>& total = *board.targetTotal;
  *board.targetCurrent = {total[0] - 1, total[1], total[2]};
}

void boardsStartedWithoutTheirRecords() {
  game::TPlayer& player = game::currentPlayer();
  player.match3Story.started = player.match3Arcade.started = true;
  player.match3Story.tiles = std::vector<int>{};
  player.match3Arcade.tiles = std::vector<int>(game::kBoardCells, 1);
  player.match3Arcade.targetType = std::vector<int>{};
}

void splashShown(bool shown) { game::playContext().EnableSplashScreen = shown; }
void crossPromotion(bool on) { game::playContext().EnableCrossPromo = on; }

}  // namespace support
