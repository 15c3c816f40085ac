// The windows the game can show. A window is a state laid out on the window layer's shared widgets; the numbers are
// kept and compared (the help page closed last, say), so each keeps its number.
#pragma once

namespace game {

enum class TWindowState : unsigned {
  NONE = 0,
  PAUSE_GAME = 28,
  LEVEL_COMPLETE = 29,
  BONUS_LEVEL = 30,
  BONUS_LEVEL_COMPLETE = 31,
  BONUS_LEVEL_FINISHED = 32,
  TIMES_UP = 33,
  CONGRATULATIONS = 34,
  SETUP_MEMORY_ITEM = 35,
  ARCADE_LEVEL_COMPLETE = 36,
  ARCADE_LEVEL_COMPLETE_ADS = 37,
  ARCADE_LEVEL_FAILED = 38,
  ARCADE_COMPLETE_ALL = 41,
  CLASSIC_HELP = 42,
  MEMORY_HELP = 43,
  SPECIAL_HELP = 44,
  BONUS_HELP = 45,
  MATCH3_HELP = 46,
  EXPRESS_HELP = 47,
  WORDANAGRAM_HELP = 48,
  MEMORYFLASH_HELP = 49,
  MAGICLENS_HELP = 50,
  NEGATIVE_HELP = 51,
  MIRRORED_HELP = 52,
  ZOOM_HELP = 53,
  HINT_HELP = 54,
  SILHOUETTE_HELP = 55,
  WORD_HELP = 56,
  STORY_LEVEL_COMPLETE = 91,
  STORY_LEVEL_COMPLETE_ADS = 92,
  STORY_LEVEL_FAILED = 93,
  DIARY_WINDOW = 95,
};

}  // namespace game
