/*
 * Checks the rules worked out by TGlobalClass, and the helpers for numbers, against tables of
 * expected results. A small closure puts a new context into a campaign level or a free game; the
 * test then has the context work out its items, clock, hint time and multiplier and compares them
 * with the row. Further tables cover the level codes, the mode names and the written form of
 * scores. Contexts are built anew for each row, so rows can be added or reordered without changing
 * the others.
 */
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "game/model/ConstClass.h"
#include "game/model/Numbers.h"
#include "game/model/TGlobalClass.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

using Enter = std::function<void(TGlobalClass&)>;

// Returns a setup to be run later on a context. The parameters are captured by copy because they
// are gone by the time the closure runs. Only the arcade flag and the arcade level are written;
// the story ones stay as the context was built.
Enter arcade(GameMode mode, int level, bool bonus = false) {
  return [=](TGlobalClass& c) {
    c.arcadeMode = true;
    c.gameMode = mode;
    c.currentLevelArcade = level;
    c.bonusLevel = bonus;
    c.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
  };
}

// Sets the story flag and the story level instead of the arcade ones, and the two are not
// interchangeable: in memory mode at level 50 the arcade row expects 7 items and the story row 6,
// which rises to 7 only at 51.
Enter story(GameMode mode, int level, bool bonus = false) {
  return [=](TGlobalClass& c) {
    c.storyMode = true;
    c.gameMode = mode;
    c.currentLevelStory = level;
    c.bonusLevel = bonus;
    c.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
  };
}

// Leaves both campaign flags and both level numbers as the context was built, so the row depends
// on the mode, the difficulty and the bonus flag.
Enter freePlay(GameMode mode, Difficulty difficulty, bool bonus = false) {
  return [=](TGlobalClass& c) {
    c.gameMode = mode;
    c.gameDifficulty = difficulty;
    c.bonusLevel = bonus;
  };
}

constexpr auto Casual = Difficulty::CASUAL_DIFFICULTY;
constexpr auto Normal = Difficulty::NORMAL_DIFFICULTY;
constexpr auto Challenging = Difficulty::CHALLENGE_DIFFICULTY;

// Several rows stand on either side of a step, such as story classic 15 with 15 items and 16 with
// 20. The last row casts 7 to Difficulty, which is none of the three named values, and still
// expects a definite answer: 120 on both clocks, a hint of 35 and a multiplier of 2.
TEST(Rules, AnswerForEveryModeAndDifficulty) {
  struct Rule {
    const char* level;
    Enter enter;
    int items;
    // There are two clocks because the find mode can change the time: story bonus 30 expects 70
    // with pictures and 100 with words. Where it makes no difference, as in survival, both columns
    // hold the same number.
    int clockWithPictures;
    int clockWithWords;
    double hint;
    int multiplier;
  };
  // clang-format off
  const Rule rules[] = {
      // level, context; items, the clock with pictures and with words, the hint meter, the score multiplier
      {"arcade classic 10",         arcade(GameMode::CLASSIC_MODE, 10),                           12, 120, 180, 25, 2},
      {"arcade bonus",              arcade(GameMode::CLASSIC_MODE, 33, true),                     15, 60,  90,  25, 2},
      {"story classic 15",          story(GameMode::CLASSIC_MODE, 15),                            15, 120, 180, 25, 2},
      {"story classic 16",          story(GameMode::CLASSIC_MODE, 16),                            20, 120, 180, 25, 2},
      {"story classic 31",          story(GameMode::CLASSIC_MODE, 31),                            24, 120, 180, 25, 2},
      {"story bonus 15",            story(GameMode::CLASSIC_MODE, 15, true),                      15, 60,  90,  25, 2},
      {"story bonus 30",            story(GameMode::CLASSIC_MODE, 30, true),                      15, 70,  100, 25, 2},
      {"story bonus 31",            story(GameMode::CLASSIC_MODE, 31, true),                      15, 80,  110, 25, 2},
      {"arcade memory 49",          arcade(GameMode::MEMORY_MODE, 49),                            6,  120, 180, 25, 2},
      {"arcade memory 50",          arcade(GameMode::MEMORY_MODE, 50),                            7,  120, 180, 25, 2},
      {"arcade memory 75",          arcade(GameMode::MEMORY_MODE, 75),                            8,  120, 180, 25, 2},
      {"story memory 50",           story(GameMode::MEMORY_MODE, 50),                             6,  120, 180, 25, 2},
      {"story memory 51",           story(GameMode::MEMORY_MODE, 51),                             7,  120, 180, 25, 2},
      {"campaign memory flash",     arcade(GameMode::MEMORYFLASH_MODE, 20),                       10, 180, 180, 25, 2},
      {"campaign express",          story(GameMode::EXPRESS_MODE, 20),                            15, 6,   6,   25, 2},
      {"campaign item hunt",        arcade(GameMode::SPECIAL_MODE, 20),                           20, 120, 180, 25, 2},
      {"free classic, casual",      freePlay(GameMode::CLASSIC_MODE, Casual),                     12, 120, 120, 15, 1},
      {"free classic, normal",      freePlay(GameMode::CLASSIC_MODE, Normal),                     12, 120, 180, 25, 2},
      {"free classic, challenging", freePlay(GameMode::CLASSIC_MODE, Challenging),                12, 60,  60,  35, 4},
      {"free bonus, normal",        freePlay(GameMode::CLASSIC_MODE, Normal, true),               5,  120, 180, 25, 2},
      {"free bonus, challenging",   freePlay(GameMode::CLASSIC_MODE, Challenging, true),          5,  60,  60,  35, 4},
      {"free negative, normal",     freePlay(GameMode::NEGATIVE_MODE, Normal),                    12, 120, 180, 25, 2},
      {"free memory, casual",       freePlay(GameMode::MEMORY_MODE, Casual),                      5,  120, 120, 15, 1},
      {"free memory, normal",       freePlay(GameMode::MEMORY_MODE, Normal),                      6,  120, 180, 25, 2},
      {"free memory, challenging",  freePlay(GameMode::MEMORY_MODE, Challenging),                 7,  60,  60,  35, 4},
      {"memory flash, casual",      freePlay(GameMode::MEMORYFLASH_MODE, Casual),                 8,  180, 180, 15, 1},
      {"memory flash, normal",      freePlay(GameMode::MEMORYFLASH_MODE, Normal),                 10, 180, 180, 25, 2},
      {"memory flash, challenging", freePlay(GameMode::MEMORYFLASH_MODE, Challenging),            12, 180, 180, 35, 3},
      {"survival, casual",          freePlay(GameMode::SURVIVAL_MODE, Casual),                    12, 300, 300, 30, 2},
      {"survival, normal",          freePlay(GameMode::SURVIVAL_MODE, Normal),                    12, 300, 300, 30, 2},
      {"survival, challenging",     freePlay(GameMode::SURVIVAL_MODE, Challenging),               12, 300, 300, 30, 2},
      {"training",                  freePlay(GameMode::DEBUG_MODE, Casual),                       30, 120, 120, 1,  1},
      {"a difficulty out of range", freePlay(GameMode::CLASSIC_MODE, static_cast<Difficulty>(7)), 12, 120, 120, 35, 2},
  };
  // clang-format on
  for (const Rule& rule : rules) {
    // Names the row in a failure message, since the checks below have the same source lines for
    // all rows.
    SCOPED_TRACE(rule.level);
    // The closures set arcadeMode or storyMode and never clear the other, so a context shared
    // between rows would carry one row's campaign into the next.
    TGlobalClass context;
    rule.enter(context);
    context.HOMode = FindMode::PICTURE_MODE;
    // Leaves its result in maxItems instead of returning it, so it has to run after the row's
    // setup and before the field is read.
    context.setMaxItems();
    EXPECT_EQ(context.maxItems, rule.items);
    EXPECT_EQ(context.getGameDuration(), rule.clockWithPictures);
    EXPECT_EQ(context.getHintRecoverTime(), rule.hint);
    EXPECT_EQ(context.getDifficultyMultiplier(), rule.multiplier);
    // The allowance is 3 in all rows, which is why the table has no column for it.
    EXPECT_EQ(context.getAllowedMissClick(), 3);
    // Only the find mode changes between the two clock readings, so a difference between them
    // comes from it alone.
    context.HOMode = FindMode::WORD_MODE;
    EXPECT_EQ(context.getGameDuration(), rule.clockWithWords);
  }
}

// A code decides the game mode, the find mode and three flags together. "Mr" expects classic mode
// with both the mirror find mode and the mirror flag, while "B" expects ordinary pictures with the
// bonus flag.
TEST(Rules, LevelCodesGiveTheirModes) {
  struct Code {
    const char* code;
    GameMode game;
    FindMode find;
    // The last flag is the expected return value of applyLevelCode. The fields are checked for a
    // refused code as well: "X" returns false and leaves no game mode, but the picture find mode.
    bool mirror, lens, bonus, known;
  };
  const Code codes[] = {
      {"CP", GameMode::CLASSIC_MODE, FindMode::PICTURE_MODE, false, false, false, true},
      {"CS", GameMode::CLASSIC_MODE, FindMode::SILHOUETTE_MODE, false, false, false, true},
      {"CN", GameMode::CLASSIC_MODE, FindMode::NEGATIVE_MODE, false, false, false, true},
      {"A", GameMode::CLASSIC_MODE, FindMode::WORDANAGRAM_MODE, false, false, false, true},
      {"Mr", GameMode::CLASSIC_MODE, FindMode::MIRROR_MODE, true, false, false, true},
      {"L", GameMode::CLASSIC_MODE, FindMode::MAGICLENS_MODE, false, true, false, true},
      {"B", GameMode::CLASSIC_MODE, FindMode::PICTURE_MODE, false, false, true, true},
      {"MW", GameMode::MEMORY_MODE, FindMode::WORD_MODE, false, false, false, true},
      {"F", GameMode::MEMORYFLASH_MODE, FindMode::PICTURE_MODE, false, false, false, true},
      {"E", GameMode::EXPRESS_MODE, FindMode::PICTURE_MODE, false, false, false, true},
      {"H", GameMode::SPECIAL_MODE, FindMode::PICTURE_MODE, false, false, false, true},
      {"M3", GameMode::MEMORY_MODE, FindMode::NONE, false, false, false, false},
      {"X", GameMode::NONE, FindMode::PICTURE_MODE, false, false, false, false},
      {"", GameMode::NONE, FindMode::PICTURE_MODE, false, false, false, false},
  };
  for (const Code& code : codes) {
    SCOPED_TRACE(code.code);
    TGlobalClass context;
    // Starts as true so that the rows expecting false prove that the call clears the flag.
    // Starting from false would not show that.
    context.bonusLevel = true;
    EXPECT_EQ(context.applyLevelCode(code.code), code.known);
    EXPECT_EQ(context.gameMode, code.game);
    EXPECT_EQ(context.HOMode, code.find);
    EXPECT_EQ(context.MirrorMode, code.mirror);
    EXPECT_EQ(context.MagicLensMode, code.lens);
    EXPECT_EQ(context.bonusLevel, code.bonus);
    // Normal difficulty is expected for the refused codes too.
    EXPECT_EQ(context.gameDifficulty, Difficulty::NORMAL_DIFFICULTY);
  }
  // The static lookup answers differently for the same code: here "M3" is MATCH3_MODE, whereas
  // applyLevelCode above returns false for it and leaves memory mode.
  EXPECT_EQ(TGlobalClass::getGameMode("M3"), GameMode::MATCH3_MODE);
}

TEST(Rules, ModesAreNamedForTheLoadingText) {
  const std::map<GameMode, std::string> names = {
      {GameMode::ARCADE_MODE, "ARCADE"},  {GameMode::CLASSIC_MODE, "CLASSIC"},
      {GameMode::DEBUG_MODE, "TRAINING"}, {GameMode::MEMORYFLASH_MODE, "MEMORY FLASH"},
      {GameMode::NEGATIVE_MODE, ""},      {GameMode::SPECIAL_MODE, ""},
  };
  for (const auto& [mode, name] : names) {
    TGlobalClass context;
    context.gameMode = mode;
    EXPECT_EQ(context.getGameModeName(), name);
  }
}

// Whole numbers are written without decimals and fractions with at least two: 2000.5 becomes
// 2,000.50, while 12.345 keeps its third digit. Grouping starts at 1000, and a minus sign stays in
// front of the grouped digits.
TEST(Rules, ScoresAreWrittenWithThousandsSeparators) {
  const std::map<double, std::string> written = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {500000, "500,000"},
      {-2000, "-2,000"},
      {2000.5, "2,000.50"},
      {0.5, "0.50"},
      {12.345, "12.345"},
      {1234567, "1,234,567"},
  };
  for (const auto& [number, text] : written) EXPECT_EQ(addCommas(number), text) << number;
}

// 3000 draws from three numbers should give about 1000 of each. For a fair draw the standard
// deviation is about 26, the root of 3000 x 1/3 x 2/3, so a margin of 150 is nearly six of them:
// chance alone hardly ever fails the test, while a missing end or a strong bias does.
TEST(Rules, RandomRangeIncludesBothEnds) {
  support::HeadlessStage app;
  std::map<int, int> drawn;
  for (int draw = 0; draw < 3000; ++draw) ++drawn[RandomRange(30, 32)];
  // Together with the bounds checked below, three different numbers mean that 30, 31 and 32 all
  // came up.
  EXPECT_EQ(drawn.size(), 3u);
  for (const auto& [number, times] : drawn) {
    EXPECT_GE(number, 30);
    EXPECT_LE(number, 32);
    EXPECT_NEAR(times, 1000, 150);
  }
  EXPECT_EQ(RandomRange(5, 5), 5);
  // The value comes first, then the lower and the upper limit: 100 is raised to 200, and 900 is
  // lowered to 824.
  EXPECT_EQ(Clamp(100, 200, 824), 200);
  EXPECT_EQ(Clamp(900, 200, 824), 824);
}

}  // namespace
}  // namespace game
