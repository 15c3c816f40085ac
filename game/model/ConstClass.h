// The ids of difficulties and modes. Their numbers are kept in saves, so they never change. Each is an int, so that a
// header which only passes one around declares it (`enum class GameMode : int;`) instead of including this file.
#pragma once

namespace game {

enum class Difficulty : int {
  CASUAL_DIFFICULTY = 0,
  NORMAL_DIFFICULTY = 1,
  CHALLENGE_DIFFICULTY = 2,
};

/// How the list shows what is to be found.
enum class FindMode : int {
  NONE = 0,
  PICTURE_MODE = 30,
  SILHOUETTE_MODE = 31,
  WORD_MODE = 32,
  WORDANAGRAM_MODE = 33,
  NEGATIVE_MODE = 51,
  MIRROR_MODE = 52,
  MAGICLENS_MODE = 53,
  HALFBAKED_MODE = 54,
  MYSTERY_MODE = 55,
  NIGHT_MODE = 56,
};

/// Which rules a level is played by.
enum class GameMode : int {
  NONE = 0,
  ARCADE_MODE = 40,   ///< Has a name, but no level is played by it.
  CLASSIC_MODE = 41,  ///< Also mirrored, magic-lens and bonus levels, each with its flag.
  MEMORY_MODE = 42,
  SURVIVAL_MODE = 43,
  DEBUG_MODE = 44,  ///< Training.
  MEMORYFLASH_MODE = 45,
  EXPRESS_MODE = 46,
  SPECIAL_MODE = 47,        ///< Item hunt.
  CLASSIC_BONUS_MODE = 48,  ///< Only while a level code is being read.
  MATCH3_MODE = 50,
  NEGATIVE_MODE = 51,
  HALFBAKED_MODE = 54,
  MYSTERY_MODE = 55,
  NIGHT_MODE = 56,
};

/// The games a profile can have under way, each with progress of its own: two campaigns and ten free modes.
enum class SaveMode : int {
  Arcade,
  Story,
  Classic,
  Mirror,
  MagicLens,
  Negative,
  HalfBaked,
  Night,
  Mystery,
  Memory,
  MemoryFlash,
  Survival,
};
constexpr int kModeCount = 12;

enum class AchievementId : int {
  ITEM_HUNTER = 0,
  ADDICTED = 1,
  PUZZLER = 2,
  PRO = 3,
  GAME_COMPLETED = 4,
  CORRANDER = 5,
  GRAND_CUP = 6,
};

/// The match-3 tutorial's place among the dialogue sets of tutor.xml.
constexpr int MATCH3_DIALOGUE = 1;

constexpr int kSceneCount = 30;
constexpr int kAchievementCount = 7;
constexpr int kHelpFlagCount = 8;

}  // namespace game
