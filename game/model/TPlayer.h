// One profile: its name, its progress in every mode, its unlocks and its achievements.
//
// A save key is a family followed by a mode, and its field is that mode's member: `totalItemsArcade` is
// `arcade.totalItems`, `HOModeMagicLens` is `magicLens.HOMode`. SaveKeys.cpp ties every key to its field.
#pragma once

#include <string>
#include <vector>

#include "game/model/SharedList.h"

namespace game {

class TGlobalClass;
enum class Difficulty : int;
enum class FindMode : int;
enum class SaveMode : int;

/// Where a game of one mode stands. Not every mode stores every field: SaveKeys.cpp says which.
struct ModeProgress {
  bool started = false;
  int selectedPack = 0;     ///< The scene, from 0.
  int currentLevel = 0;     ///< From 1; 0 before the first game.
  double hintTimer = 0;     ///< Seconds on the hint meter.
  double gameDuration = 0;  ///< Seconds left on the clock.
  int score = 0;
  IntList listedItemAr;
  IntList itemFoundAr;
  IntList unusedItemAr;  ///< Items not yet listed. Survival's pools are `TPlayer::unusedItemAr`.
  bool bonusLevel = false;
  FindMode HOMode{};            ///< None.
  Difficulty gameDifficulty{};  ///< Casual.
  /// Items left in a word list. Classic's serves every free mode, and Arcade's also holds the match-3 goal.
  int totalItems = 0;

  bool operator==(const ModeProgress&) const = default;
};

/// What both kinds of match-3 game keep between visits.
struct Match3Progress {
  bool started = false;  ///< A board is under way.
  int level = 0;         ///< Games won or skipped.
  IntList tiles;         ///< The kinds of the 64 tiles, column by column.
  IntList availableTypes;
  int totalMoveLeft = 0;
  int minTarget = 0;
  IntList targetCurrent;  ///< Tiles collected for each target. The story has no targets and only carries it along.

  bool operator==(const Match3Progress&) const = default;
};

struct StoryMatch3Progress : Match3Progress {
  int totalItems = 0;
  int stampDropCount = 0;
  int stampOnBoardCount = 0;  ///< Times the bar was filled.
  int itemProgress = 0;
  int tutorStep = 0;

  bool operator==(const StoryMatch3Progress&) const = default;
};

struct ArcadeMatch3Progress : Match3Progress {
  IntList targetTotal;
  IntList targetType;
  FlagList targetFulfilled;
  int maxChance = 0;

  bool operator==(const ArcadeMatch3Progress&) const = default;
};

/// A copy shares its lists with the original.
struct TPlayer {
  /// Every list sized for the scenes, help flags and achievements there are, and all else zero.
  TPlayer();

  [[nodiscard]] ModeProgress& progress(SaveMode mode);
  /// The record of the game under way that counts its word entries: the arcade's, the story's, or the classic one
  /// for every free game.
  [[nodiscard]] ModeProgress& underWay(const TGlobalClass& context);
  [[nodiscard]] const ModeProgress& underWay(const TGlobalClass& context) const;
  [[nodiscard]] bool hasBoughtMode() const { return halfBakedUnlock || negativeUnlock || mysteryUnlock || nightUnlock; }
  bool operator==(const TPlayer&) const = default;

  std::string name;  ///< Empty when there is no profile.
  int playerIdx = 0;

  ModeProgress arcade, story;
  ModeProgress classic, mirror, magicLens, negative, halfBaked, night, mystery, memory, memoryFlash, survival;
  ScenePools unusedItemAr;  ///< Survival's items not yet listed.
  StoryMatch3Progress match3Story;
  ArcadeMatch3Progress match3Arcade;

  bool classicUnlock = false, memoryUnlock = false, survivalUnlock = false, memoryFlashUnlock = false;
  bool halfBakedUnlock = false, negativeUnlock = false, mysteryUnlock = false, nightUnlock = false;
  bool classicJustUnlocked = false, memoryJustUnlocked = false;
  bool survivalJustUnlocked = false, memoryFlashJustUnlocked = false;
  int starEarned = 0;

  int arcadeProgress = 1;
  int initScore = 0;               ///< The arcade's score when its level began.
  int initScoreStory = 0;          ///< The story's, which a retry of a story level goes back to.
  bool forceNewGame = false;       ///< The next arcade level is built afresh, not resumed.
  bool forceNewGameStory = false;  ///< The same for the story.
  bool relaxMode = false;
  FlagList showHelp;  ///< Empty in a cleared slot, which reads as all false.

  int lastScene = 0;       ///< The dialogue reached.
  int lastPaintScene = 0;  ///< The painting's dialogue reached.
  int scenePainting = 0;
  bool tamat = false;  ///< The story has been finished.

  FlagList logoFound;
  FlagList unlocked;
  IntList achievementCounter;
};

}  // namespace game
