/*
 * Turns the state of the play context into answers: which game is under way, how many items to
 * list, how long the clock and the hint meter run, and what the points are multiplied by. A level
 * code is turned into modes and flags by `applyLevelCode`, and the rules then read those together
 * with the campaign flags and level counters. So the code and the counter have to be set before
 * `setMaxItems` or the durations are asked for. The rules that return a value change nothing,
 * while `setMaxItems` stores its result in `maxItems`.
 */
#include "game/model/TGlobalClass.h"

#include <array>
#include <span>

#include "game/model/ConstClass.h"
#include "game/model/ItemPools.h"

namespace game {
namespace {

constexpr int kArcadeLevels = 300;
constexpr int kStoryLevels = 75;
constexpr int kExtrasScenes = 30;
constexpr int kAllowedMissClick = 3;

// The order in which a context is matched to a free mode: the flags of mirrored and lens play come after the game
// modes that have rules of their own.
constexpr std::array kFreeModes = {SaveMode::Classic, SaveMode::Memory,    SaveMode::MemoryFlash, SaveMode::Survival,
                                   SaveMode::Mirror,  SaveMode::MagicLens, SaveMode::Negative,    SaveMode::HalfBaked,
                                   SaveMode::Night,   SaveMode::Mystery};

struct LetterRow {
  std::string_view letter;
  int id;
};

// The ids are cast straight to `GameMode`, so each must equal the value of its enumerator. The
// same holds for the find letters below and `FindMode`.
constexpr LetterRow kGameModeLetters[] = {
    {"C", 41}, {"M", 42}, {"B", 48}, {"H", 47}, {"F", 45}, {"E", 46}, {"M3", 50},
};

constexpr LetterRow kFindModeLetters[] = {
    {"P", 30}, {"S", 31}, {"W", 32}, {"A", 33}, {"N", 51}, {"Mr", 52}, {"L", 53},
};

// An unknown letter gives 0, which is the value of None in both enums, and that is how
// `applyLevelCode` notices a bad code.
int lookUp(std::span<const LetterRow> rows, std::string_view letter) {
  for (const LetterRow& row : rows) {
    if (row.letter == letter) return row.id;
  }
  return 0;
}

// Since 0 stands for no override, a length of zero cannot be set this way.
int orDefault(int count, int fallback) { return count == 0 ? fallback : count; }

}  // namespace

TGlobalClass::TGlobalClass() = default;

TGlobalClass::Pools::Pools()
    : held(std::make_unique<ItemPools>(ItemPools{.unusedItemAr = std::vector<std::vector<int>>(kSceneCount)})) {}
// The pointer cannot be copied, so the pools behind it are. As no move is declared, a move of the
// context copies as well, and `held` is not left null.
TGlobalClass::Pools::Pools(const Pools& other) : held(std::make_unique<ItemPools>(*other.held)) {}
// Assigns into the existing pools instead of replacing them, so references handed out by `pools()`
// stay valid.
TGlobalClass::Pools& TGlobalClass::Pools::operator=(const Pools& other) {
  *held = *other.held;
  return *this;
}
TGlobalClass::Pools::~Pools() = default;

bool TGlobalClass::playing(SaveMode mode) const {
  // The mirror and lens flags go with a classic game mode, so Classic has to rule them out or it
  // would match those games too. The modes further down ignore the flags, and `freeMode` settles a
  // double match by its order.
  const bool flagged = MirrorMode || MagicLensMode;
  switch (mode) {
    case SaveMode::Arcade:
      return arcadeMode;
    case SaveMode::Story:
      return storyMode;
    case SaveMode::Classic:
      return gameMode == GameMode::CLASSIC_MODE && !flagged;
    case SaveMode::Mirror:
      return MirrorMode;
    case SaveMode::MagicLens:
      return MagicLensMode;
    case SaveMode::Negative:
      return gameMode == GameMode::NEGATIVE_MODE;
    case SaveMode::HalfBaked:
      return gameMode == GameMode::HALFBAKED_MODE;
    case SaveMode::Night:
      return gameMode == GameMode::NIGHT_MODE;
    case SaveMode::Mystery:
      return gameMode == GameMode::MYSTERY_MODE;
    case SaveMode::Memory:
      return gameMode == GameMode::MEMORY_MODE;
    case SaveMode::MemoryFlash:
      return gameMode == GameMode::MEMORYFLASH_MODE;
    case SaveMode::Survival:
      return gameMode == GameMode::SURVIVAL_MODE;
  }
  return false;
}

// The first match in `kFreeModes` wins. With `MirrorMode` set, a memory game still gives Memory,
// which comes before Mirror, but a negative game gives Mirror. Training matches nothing and gives
// no mode.
std::optional<SaveMode> TGlobalClass::freeMode() const {
  for (const SaveMode mode : kFreeModes) {
    if (playing(mode)) return mode;
  }
  return std::nullopt;
}

// The campaign flags are tested first because a campaign level also matches the free mode of its
// kind: a story level played as memory is Story here and Memory in `freeMode`.
std::optional<SaveMode> TGlobalClass::saveMode() const {
  if (arcadeMode) return SaveMode::Arcade;
  if (storyMode) return SaveMode::Story;
  return freeMode();
}

// The first character picks the game mode and the second the find mode, with "P" when there is
// none: "CS" looks up "C" and "S", and "M" looks up "M" and "P". An empty code finds no mode and
// returns false. The members are overwritten even when the result is false.
bool TGlobalClass::applyLevelCode(std::string_view code) {
  std::string_view modeLetter = code.substr(0, 1);
  std::string_view findLetter = code.size() > 1 ? code.substr(1, 1) : "P";
  // "A", "Mr" and "L" name a way of finding, played as a classic game. "Mr" has to be compared
  // whole, or it would be read as mode "M" with find letter "r".
  if (modeLetter == "A") {
    findLetter = "A";
    modeLetter = "C";
  } else if (code == "Mr") {
    MirrorMode = true;
    findLetter = "Mr";
    modeLetter = "C";
  } else if (code == "L") {
    MagicLensMode = true;
    findLetter = "L";
    modeLetter = "C";
  }
  gameMode = getGameMode(modeLetter);
  // Has to be read before the next line folds the bonus mode into classic. From then on only
  // `bonusLevel` tells the two apart.
  bonusLevel = gameMode == GameMode::CLASSIC_BONUS_MODE;
  if (bonusLevel) gameMode = GameMode::CLASSIC_MODE;
  HOMode = getHOMode(findLetter);
  gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
  return gameMode != GameMode::NONE && HOMode != FindMode::NONE;
}

GameMode TGlobalClass::getGameMode(std::string_view letter) {
  return static_cast<GameMode>(lookUp(kGameModeLetters, letter));
}

FindMode TGlobalClass::getHOMode(std::string_view letter) {
  return static_cast<FindMode>(lookUp(kFindModeLetters, letter));
}

std::string TGlobalClass::getGameModeName() const {
  switch (gameMode) {
    case GameMode::ARCADE_MODE:
      return "ARCADE";
    case GameMode::CLASSIC_MODE:
      return "CLASSIC";
    case GameMode::MEMORY_MODE:
      return "MEMORY";
    case GameMode::SURVIVAL_MODE:
      return "SURVIVAL";
    case GameMode::DEBUG_MODE:
      return "TRAINING";
    case GameMode::MEMORYFLASH_MODE:
      return "MEMORY FLASH";
    case GameMode::EXPRESS_MODE:
      return "EXPRESS";
    default:
      return {};
  }
}

// The order of the tests matters: game modes with a count of their own come before `bonusLevel`,
// and that before the story's steps. A memory level in the story therefore goes by the memory
// thresholds.
void TGlobalClass::setMaxItems() {
  const auto byDifficulty = [this](int casual, int normal, int challenging) {
    switch (gameDifficulty) {
      case Difficulty::CASUAL_DIFFICULTY:
        return casual;
      case Difficulty::NORMAL_DIFFICULTY:
        return normal;
      default:
        return challenging;
    }
  };
  if (gameMode == GameMode::MEMORY_MODE) {
    // The arcade's thresholds are below, the story's up to: arcade level 50 lists 7, story level 50 lists 6.
    if (arcadeMode) {
      maxItems = currentLevelArcade < 50 ? 6 : currentLevelArcade < 75 ? 7 : 8;
    } else if (storyMode) {
      maxItems = currentLevelStory <= 50 ? 6 : currentLevelStory <= 75 ? 7 : 8;
    } else {
      maxItems = byDifficulty(5, 6, 7);
    }
  } else if (gameMode == GameMode::DEBUG_MODE) {
    maxItems = 30;
  } else if (gameMode == GameMode::MEMORYFLASH_MODE) {
    maxItems = byDifficulty(8, 10, 12);
  } else if (gameMode == GameMode::EXPRESS_MODE) {
    maxItems = 15;
  } else if (gameMode == GameMode::SPECIAL_MODE) {
    maxItems = 20;
  } else if (bonusLevel) {
    maxItems = inCampaign() ? 15 : 5;
  } else if (storyMode) {
    // The steps include their upper level: story level 15 lists 15 items, level 16 lists 20 and
    // level 31 lists 24.
    maxItems = currentLevelStory <= 15 ? 15 : currentLevelStory <= 30 ? 20 : 24;
  } else {
    maxItems = 12;
  }
}

int TGlobalClass::getGameDuration() const {
  if (gameMode == GameMode::SURVIVAL_MODE) return 300;
  if (gameMode == GameMode::EXPRESS_MODE) return 6;
  if (gameMode == GameMode::MEMORYFLASH_MODE) return 180;
  const bool pictures = HOMode == FindMode::PICTURE_MODE;
  // Only normal difficulty, the one `applyLevelCode` sets, looks at the bonus and the find mode.
  switch (gameDifficulty) {
    case Difficulty::NORMAL_DIFFICULTY:
      if (bonusLevel && arcadeMode) return pictures ? 60 : 90;
      if (bonusLevel && storyMode) {
        // Later bonus levels list more items and get more time: at story level 20 a picture level
        // has 60 + 10 = 70 seconds, any other 90 + 10 = 100.
        const int step = currentLevelStory <= 15 ? 0 : currentLevelStory <= 30 ? 10 : 20;
        return (pictures ? 60 : 90) + step;
      }
      return pictures ? 120 : 180;
    case Difficulty::CHALLENGE_DIFFICULTY:
      return 60;
    default:
      return 120;
  }
}

double TGlobalClass::getHintRecoverTime() const {
  if (gameMode == GameMode::SURVIVAL_MODE) return 30;
  if (gameMode == GameMode::DEBUG_MODE) return 1;
  switch (gameDifficulty) {
    case Difficulty::CASUAL_DIFFICULTY:
      return 15;
    case Difficulty::NORMAL_DIFFICULTY:
      return 25;
    default:
      return 35;
  }
}

int TGlobalClass::getDifficultyMultiplier() const { return difficultyMultiplierOf(gameMode, gameDifficulty); }

// Takes its mode and difficulty as arguments, so it also serves a game other than the one in the
// context. Survival ignores the difficulty, and the challenge in memory flash counts 3 instead of
// 4.
int TGlobalClass::difficultyMultiplierOf(GameMode mode, Difficulty difficulty) {
  if (mode == GameMode::SURVIVAL_MODE) return 2;
  switch (difficulty) {
    case Difficulty::CASUAL_DIFFICULTY:
      return 1;
    case Difficulty::NORMAL_DIFFICULTY:
      return 2;
    case Difficulty::CHALLENGE_DIFFICULTY:
      return mode == GameMode::MEMORYFLASH_MODE ? 3 : 4;
  }
  return 2;
}

int TGlobalClass::getAllowedMissClick() const { return kAllowedMissClick; }

int TGlobalClass::arcadeLevelCount() const { return orDefault(MAX_LEVEL_ARCADE, kArcadeLevels); }
int TGlobalClass::storyLevelCount() const { return orDefault(MAX_LEVEL_STORY, kStoryLevels); }
int TGlobalClass::extrasSceneCount() const { return orDefault(MAX_LEVEL_EXTRAS, kExtrasScenes); }

}  // namespace game
