/*
 * Takes the free modes from the extras window through their lists into play, and back in by way of
 * CONTINUE. The table kModes holds, for each mode, the rows to pick and the play state expected
 * afterwards, and one test walks it on a single fixture, so settings left by one mode would show
 * up in the next. Other tests compare the score multipliers and text positions in the difficulty
 * list, and check that cancelling keeps a saved game and drops the mirror setting.
 */
#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

struct FreePlay : OnTheMenu {
  FreePlay() {
    makeProfile("Ada");
    // These extras are sold for stars. Unlocked here, their buttons lead to the game's lists
    // instead of to an offer.
    for (const SaveMode extra : {SaveMode::HalfBaked, SaveMode::Mystery, SaveMode::Negative, SaveMode::Night}) {
      support::modeUnlocked(extra);
    }
  }
  /// Opens the extras on the page that holds the mode.
  void openExtrasFor(const std::string& caption) {
    robot.press("EXTRAS");
    // Turns forward once at most, which is enough for two pages as long as the window opens on its
    // first.
    if (!robot.button(caption)) robot.press(Role::NEXTARROW);
  }
  PlayStandIn play;
};

/// A mode's way to its game: the lists it offers, in order, and the context it leaves.
struct ModeCase {
  const char* caption;
  SaveMode saved;
  // Counted from 0, and empty when the mode starts without a list. For CLASSIC, {1, 2} picks
  // silhouettes in the first list and the challenge difficulty in the second.
  std::vector<int> rows;  ///< The rows picked, one for each list on the way.
  GameMode gameMode;
  FindMode findMode;
  Difficulty difficulty;
  // MIRRORED and MAGIC LENS share CLASSIC_MODE with the plain game, so these flags are what tells
  // the three apart.
  bool mirror, lens;
};

// The order is part of the test: MAGIC LENS follows MIRRORED and HALF BAKED follows MAGIC LENS, so
// a flag that is not cleared fails the next row. The same row number can mean different things:
// row 1 of the first list is silhouettes in CLASSIC but words in MEMORY.
const ModeCase kModes[] = {
    {"CLASSIC",
     SaveMode::Classic,
     {1, 2},
     GameMode::CLASSIC_MODE,
     FindMode::SILHOUETTE_MODE,
     Difficulty::CHALLENGE_DIFFICULTY,
     false,
     false},
    {"MEMORY",
     SaveMode::Memory,
     {1, 0},
     GameMode::MEMORY_MODE,
     FindMode::WORD_MODE,
     Difficulty::CASUAL_DIFFICULTY,
     false,
     false},
    {"SURVIVAL",
     SaveMode::Survival,
     {},
     GameMode::SURVIVAL_MODE,
     FindMode::NONE,
     Difficulty::NORMAL_DIFFICULTY,
     false,
     false},
    {"MEMORY FLASH",
     SaveMode::MemoryFlash,
     {1},
     GameMode::MEMORYFLASH_MODE,
     FindMode::PICTURE_MODE,
     Difficulty::NORMAL_DIFFICULTY,
     false,
     false},
    {"MIRRORED",
     SaveMode::Mirror,
     {1, 0},
     GameMode::CLASSIC_MODE,
     FindMode::SILHOUETTE_MODE,
     Difficulty::CASUAL_DIFFICULTY,
     true,
     false},
    {"MAGIC LENS",
     SaveMode::MagicLens,
     {0, 1},
     GameMode::CLASSIC_MODE,
     FindMode::PICTURE_MODE,
     Difficulty::NORMAL_DIFFICULTY,
     false,
     true},
    {"HALF BAKED",
     SaveMode::HalfBaked,
     {2},
     GameMode::HALFBAKED_MODE,
     FindMode::HALFBAKED_MODE,
     Difficulty::CHALLENGE_DIFFICULTY,
     false,
     false},
    {"MYSTERY",
     SaveMode::Mystery,
     {0},
     GameMode::MYSTERY_MODE,
     FindMode::MYSTERY_MODE,
     Difficulty::CASUAL_DIFFICULTY,
     false,
     false},
    {"NEGATIVE",
     SaveMode::Negative,
     {1},
     GameMode::NEGATIVE_MODE,
     FindMode::NEGATIVE_MODE,
     Difficulty::NORMAL_DIFFICULTY,
     false,
     false},
    {"NIGHT",
     SaveMode::Night,
     {2},
     GameMode::NIGHT_MODE,
     FindMode::NIGHT_MODE,
     Difficulty::CHALLENGE_DIFFICULTY,
     false,
     false},
};

TEST_F(FreePlay, EveryModeStartsThroughItsListsAndContinuesItsSavedGame) {
  for (const ModeCase& mode : kModes) {
    SCOPED_TRACE(mode.caption);
    // Clears the find mode of the previous round, so that the one checked below comes from this
    // mode's own picks.
    support::findModeUnchosen();
    openExtrasFor(mode.caption);
    robot.press(mode.caption);
    for (std::size_t list = 0; list < mode.rows.size(); ++list) {
      shoot("window-list-" + std::string(mode.caption) + "-" + std::to_string(list + 1));
      robot.pickRow(mode.rows[list]);
    }
    robot.settle();
    // Stops the whole test on failure, since the rest of the round and the rounds after it rely on
    // having reached play.
    ASSERT_EQ(current(), &play);
    const TGlobalClass& context = support::playState();
    EXPECT_TRUE(context.newGame);
    EXPECT_EQ(context.gameMode, mode.gameMode);
    EXPECT_EQ(context.HOMode, mode.findMode);
    EXPECT_EQ(context.gameDifficulty, mode.difficulty);
    EXPECT_EQ(context.MirrorMode, mode.mirror);
    EXPECT_EQ(context.MagicLensMode, mode.lens);
    EXPECT_FALSE(context.inCampaign());
    EXPECT_TRUE(support::profile().progress(mode.saved).started);
    support::noGameDue();
    game.goTo(support::mainMenu());

    // The same way in now meets CONTINUE instead of the first list, because the first half left
    // this mode's progress started.
    openExtrasFor(mode.caption);
    robot.press(mode.caption);
    EXPECT_TRUE(robot.shows("CONTINUE"));
    robot.press("CONTINUE");
    robot.settle();
    EXPECT_EQ(current(), &play);
    EXPECT_TRUE(support::playState().loadGame);
    support::noGameDue();
    game.goTo(support::mainMenu());
  }
}

// Each difficulty promises the multiplier that the mode's finds are given at it.
TEST_F(FreePlay, TheDifficultiesPromiseTheMultiplierThatTheModeScores) {
  // Memory Flash has no find mode list, so its difficulties show at once, and its highest
  // multiplier is 3x where the others promise 4x.
  const struct {
    const char* caption;
    bool pickFindMode;
    const char* promised[3];
  } modes[] = {
      {"CLASSIC", true, {"1x Score", "2x Score", "4x Score"}},
      {"MEMORY", true, {"1x Score", "2x Score", "4x Score"}},
      {"MEMORY FLASH", false, {"1x Score", "2x Score", "3x Score"}},
  };
  for (const auto& [caption, pickFindMode, promised] : modes) {
    SCOPED_TRACE(caption);
    openExtrasFor(caption);
    robot.press(caption);
    if (pickFindMode) robot.pickRow(0);
    const std::vector<std::string> shown = robot.texts();
    for (const char* figure : promised) {
      // Exactly one text may hold each figure, so both a missing multiplier and one repeated in
      // two rows fail.
      EXPECT_EQ(std::ranges::count_if(
                    shown, [figure](const std::string& line) { return line.find(figure) != std::string::npos; }),
                1)
          << figure;
    }
    // Each row's words stand between the line above the row and its own.
    const WindowWidgets& widgets = layer().widgets();
    // The first row has no line above it, so the top of its area serves as one.
    double above = widgets.rows[0].area->y;
    for (int level = 0; level < 3; ++level) {
      const double line = widgets.rows[level].underline->y;
      for (const ExtendTextField* words :
           {widgets.difficultyTextAr[level].get(), widgets.difficultyInfoAr[level].get()}) {
        // The text bounds are in the field's own coordinates; the transform brings them to those
        // in which the field is placed, to compare with the lines.
        const platform::Rect drawn = words->transform().apply(words->textBounds());
        EXPECT_GT(drawn.y, above + 2) << words->text();
        EXPECT_LT(drawn.bottom(), line - 2) << words->text();
      }
      // The 3 allows for the line itself. With an underline at 100, this row's words must end
      // above 98 and the next row's must begin below 105.
      above = line + 3;
    }
    if (std::string(caption) == "CLASSIC") shoot("window-difficulty-classic");
    layer().closeAny();
  }
}

TEST_F(FreePlay, NewGameAfterASavedOneKeepsItUntilTheNewOneStarts) {
  support::gameUnderWay(SaveMode::Classic);
  openExtrasFor("CLASSIC");
  robot.press("CLASSIC");
  shoot("window-free-new-or-continue");
  robot.press("NEW GAME");
  EXPECT_EQ(layer().activeState, TWindowState::DEFAULT_GAME_MODE);
  // Backing out of the first list is the last point checked: the old game still counts as started,
  // so NEW GAME alone has not given it up.
  robot.press("CANCEL");
  EXPECT_FALSE(windowOpen());
  EXPECT_TRUE(support::profile().classic.started);
}

TEST_F(FreePlay, MirroredThenClassicPlaysPlainClassic) {
  openExtrasFor("MIRRORED");
  robot.press("MIRRORED");
  robot.press("CANCEL");
  openExtrasFor("CLASSIC");
  robot.press("CLASSIC");
  // Checked before a row is picked: pressing MIRRORED and cancelling must not leave its flag for
  // the classic game.
  EXPECT_FALSE(support::playState().MirrorMode || support::playState().MagicLensMode);
}

}  // namespace
}  // namespace game
