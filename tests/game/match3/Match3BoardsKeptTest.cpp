// What a match-3 board keeps on the disk and in the profile when it is won, lost, skipped or left in a cascade, and
// how it comes back.
#include <algorithm>
#include <set>

#include "game/model/ConstClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/cSprite.h"
#include "platform/core/Disk.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "tests/game/match3/OnABoard.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// Reads back, after every save, what the disk holds of the first profile's campaign levels and stars.
class SavesSeen : public platform::Disk {
 public:
  // A zero also stands for a store that has not been written yet.
  struct Saved {
    int arcadeLevel = 0;
    int storyLevel = 0;
    int stars = 0;
  };

  // The base class syncs first, so what is read back here is the state of the folder once that
  // step of a save is done. Each sync adds one entry, and a test can go through them in order.
  void syncFolder(const std::filesystem::path& folder) override {
    platform::Disk::syncFolder(folder);
    // Takes the first element of the list under `key`, which belongs to the first profile. A
    // missing file gives 0 instead of an error, because the two stores need not appear at the same
    // moment.
    const auto first = [&folder](const char* store, const char* key) {
      const std::filesystem::path file = folder / store;
      if (!std::filesystem::exists(file)) return 0;
      return static_cast<int>(platform::parseJson(platform::readFile(file), file.string())[key][0].asNumber());
    };
    // The levels and the stars lie in two different files. One can therefore reach the disk
    // without the other, and each entry pairs what both held at that moment.
    saves.push_back({first("Hollowmere2.json", "currentLevelArcade"), first("Hollowmere2.json", "currentLevelStory"),
                     first("Hollowmere2NewFeature.json", "starEarned")});
  }

  std::vector<Saved> saves;
};

struct WatchingTheSaves {
  [[nodiscard]] platform::RuntimeOptions watched() const {
    platform::RuntimeOptions options;
    options.disk = disk;
    return options;
  }
  std::shared_ptr<SavesSeen> disk = std::make_shared<SavesSeen>();
};

// The order of the bases matters. `WatchingTheSaves` is built first, so `disk` exists when
// `watched()` hands it to the constructor of `OnABoard`; the other way round it would be read
// before it was made.
struct OnABoardWatchingTheSaves : WatchingTheSaves, OnABoard {
  OnABoardWatchingTheSaves() : OnABoard(watched()) {}

  /// Wins the board of level 5, and looks at every save that holds level 6, which the summary goes on to.
  void expectTheSummarySavedWithItsStar(bool story) {
    story ? openStory(5) : openArcade(5);
    // Leaves the board just short of a win, so that playing to the end is brief and ends in the
    // summary. The change is made to the saved progress, and the board takes it up when it is
    // reopened.
    if (story) {
      support::storyGoalItemDue();
    } else {
      support::arcadeTargetsOneTileShort();
    }
    reopen(story ? static_cast<Match3Screen&>(support::storyBoard()) : support::arcadeBoard());
    robot.press("START");
    const int stars = support::stars();
    // Saves from opening and preparing the board are dropped, so the entries that follow come from
    // the play and the win.
    disk->saves.clear();
    hand.playToTheEnd();
    ASSERT_TRUE(robot.shows(support::words("W_summary_title")));
    ASSERT_EQ(story ? support::storyLevel() : support::arcadeLevel(), 6) << "won";
    ASSERT_EQ(support::stars(), stars + 1);

    int withTheNextLevel = 0;
    for (const SavesSeen::Saved& saved : disk->saves) {
      // Saves made during the play still hold level 5 and may have the old stars. From the first
      // one with level 6 on, a player who began with 2 stars must have 3 in the same entry.
      if ((story ? saved.storyLevel : saved.arcadeLevel) != 6) continue;
      ++withTheNextLevel;
      EXPECT_EQ(saved.stars, stars + 1) << "a save of the next level without its star";
    }
    // Without this the loop would also pass when no save held the next level at all.
    EXPECT_GT(withTheNextLevel, 0);
  }
};

// A save that held the next level without its star would be one that a crash could stop at.
TEST_F(OnABoardWatchingTheSaves, MendAWonArcadeBoardsSummaryIsSavedWithItsStar) {
  expectTheSummarySavedWithItsStar(false);
}

TEST_F(OnABoardWatchingTheSaves, MendAWonStoryBoardsSummaryIsSavedWithItsStar) {
  expectTheSummarySavedWithItsStar(true);
}

// An arcade board counts toward PRO by the hint flag of the level before it. The count is in the summary's save: a
// crash before the player goes on keeps it, and going on counts nothing more.
TEST_F(OnABoard, MendAWonArcadeBoardsProCountIsSavedWithItsSummary) {
  // The game's own play screen, which keeps the hint flag and counts.
  support::takeOut(play);
  // The first pass crashes on the summary, the second goes on from it. Each pass reads `count`
  // afresh after opening its board, so the second does not depend on what the first one added.
  for (const bool goesOn : {false, true}) {
    openArcade(5);
    support::arcadeTargetsOneTileShort();
    reopen(support::arcadeBoard());
    robot.press("START");
    const int count = support::profile().achievementCounter[AchievementId::PRO];
    hand.playToTheEnd();
    ASSERT_TRUE(robot.shows(support::words("W_summary_title")));
    EXPECT_EQ(support::profile().achievementCounter[AchievementId::PRO], count + 1);
    if (goesOn) {
      robot.press("NEXT LEVEL");
      robot.settle();
      EXPECT_EQ(support::profile().achievementCounter[AchievementId::PRO], count + 1) << "counted once";
      continue;
    }
    // The crash throws away what was only in memory, so the count read afterwards is the one that
    // the summary's save put on the disk.
    game.crashAndRestart();
    EXPECT_EQ(support::profile().achievementCounter[AchievementId::PRO], count + 1);
  }
}

TEST_F(OnABoard, AStoryBoardOutOfEnergyIsLostAndTriedAgainWithTheSameNumbers) {
  loseStoryBoard();

  shoot("window-match3-failed");
  const auto lost = buttonsShown();
  ASSERT_THAT(lost, testing::ElementsAre(testing::Key(support::words("W_main_menu_button")), testing::Key("SKIP"),
                                         testing::Key("TRY AGAIN")));
  // `y` grows downwards, so the greater value is the lower button.
  EXPECT_GT(lost.at(support::words("W_main_menu_button")).y, lost.at("TRY AGAIN").y)
      << "the menu below the two ways on";
  EXPECT_TRUE(robot.shows(support::words("W_match3_failed")));
  robot.press("TRY AGAIN");
  robot.settle();
  // 40 is what a new story board starts with, so the retry gets its full moves back, and the
  // board's own level stays at 0 since nothing was won.
  EXPECT_EQ(screen().totalMoveLeft(), 40);
  EXPECT_EQ(support::storyBoard().match3Level, 0);
}

TEST_F(OnABoard, ALostStoryBoardIsTriedAgainFromTheScoreItsLevelBeganWith) {
  openStory(5);
  // The level is set to begin at 1200 points, with a goal item due and one move left. The last
  // move scores and then the board is lost, so there are points for the retry to take back.
  support::storyLevelBeganWith(1200);
  support::storyGoalItemDue();
  support::storyBoardMovesLeft(1);
  reopen(support::storyBoard());
  robot.press("START");
  ASSERT_TRUE(hand.waitForRest());
  shoot("match3-story-low-energy");
  hand.playToTheEnd();
  ASSERT_TRUE(robot.shows(support::words("W_match3_failed")));
  // If nothing had been scored, the return to 1200 below would prove nothing.
  ASSERT_GT(support::totalScore(), 1200) << "the goal item that showed scored";

  robot.press("TRY AGAIN");
  robot.settle();
  EXPECT_EQ(support::totalScore(), 1200);
  EXPECT_EQ(support::scoreOnShow(), 1200);
  // The checks above see memory and the screen; after a crash the profile can only come from the
  // disk.
  game.crashAndRestart();
  EXPECT_EQ(support::profile().story.score, 1200) << "the start score is what reached the disk";
}

// The skip question over a lost board's summary covers all of it: only the question's own panel lies over the dimmer.
TEST_F(OnABoard, TheSkipQuestionHidesTheLostBoardsSummaryTextsIncluded) {
  loseStoryBoard();
  ASSERT_TRUE(robot.shows(support::words("W_match3_failed")));
  const WindowWidgets& widgets = layer().widgets();
  ASSERT_TRUE(widgets.starEarnedInfo->visible) << "the summary shows its stars";

  robot.press("SKIP");
  ASSERT_EQ(layer().activeState, TWindowState::CONFIRM_SKIP);
  shoot("window-confirm-skip-over-lost-board");
  const PanelWidgets& question = widgets.small;
  // Collects the question's own parts, the only things that may be visible above the dimmer.
  std::set<const platform::DisplayObject*> own;
  for (const platform::DisplayObject* part : parts(question.background, question.title, question.info, question.left,
                                                   question.right, question.centre, question.close)) {
    own.insert(part);
  }
  const auto& stacked = support::screenLayer().children();
  const auto dimmer = std::ranges::find(stacked, widgets._blackScreen);
  ASSERT_NE(dimmer, stacked.end());
  // Children later in the list are drawn over earlier ones, so the search starts right after the
  // dimmer. Hidden children are passed over, as they cover nothing.
  for (auto above = std::next(dimmer); above != stacked.end(); ++above) {
    if (!(*above)->visible) continue;
    EXPECT_TRUE(own.contains(above->get())) << "something of the summary lies over the dimmer: " << (*above)->name;
  }
}

// Turning the skip down after a lost story board leads to the failed window, and the board's MAIN MENU stays below its
// two ways on, however often the question is asked again.
TEST_F(OnABoard, CancellingTheSkipOfALostStoryBoardKeepsItsMainMenuBelowTheFailedWindow) {
  loseStoryBoard();
  ASSERT_TRUE(robot.shows(support::words("W_match3_failed")));
  // The second round starts from the window that the first cancel led to, so a layout that shifts
  // each time the question is asked would show here.
  for (int asked = 0; asked < 2; ++asked) {
    robot.press("SKIP");
    robot.press("CANCEL");
    ASSERT_EQ(layer().activeState, TWindowState::STORY_LEVEL_FAILED) << "asked " << asked + 1 << " times";
    const auto shown = buttonsShown();
    ASSERT_THAT(shown, testing::ElementsAre(testing::Key(support::words("W_main_menu_button")), testing::Key("SKIP"),
                                            testing::Key(support::words("W_try_again_button"))));
    const platform::Point menu = shown.at(support::words("W_main_menu_button"));
    // A plain "below" would still let the buttons overlap, so the gap has to be more than 40.
    EXPECT_GT(menu.y, shown.at("SKIP").y + 40) << "the menu below the two ways on, clear of them";
    EXPECT_DOUBLE_EQ(shown.at("SKIP").y, shown.at(support::words("W_try_again_button")).y);
  }
  shoot("window-story-failed-after-cancelled-skip");
  robot.press(support::words("W_main_menu_button"));
  robot.settle();
  EXPECT_EQ(current(), &support::mainMenu());
}

TEST_F(OnABoard, SkippingABoardGoesOnToTheNextLevel) {
  openArcade(5);
  robot.press("SKIP");
  shoot("window-confirm-skip");
  robot.press("CANCEL");
  EXPECT_TRUE(robot.shows("MINI GAME")) << "the rules come back";
  // The first press asks the question and the second, on the question's own button, confirms it.
  robot.press("SKIP");
  robot.press("SKIP");
  EXPECT_EQ(support::arcadeLevel(), 6);
  // The campaign goes from level 5 to 6, while the board's own level goes from 0 to 1. With
  // `started` cleared, the next arcade board is a new one and not the skipped one resumed.
  EXPECT_EQ(support::profile().match3Arcade.level, 1);
  EXPECT_FALSE(support::profile().match3Arcade.started);

  openStory(15);
  robot.press("SKIP");
  robot.press("SKIP");
  robot.settle();
  EXPECT_EQ(support::profile().story.currentLevel, 16);
  EXPECT_THAT(play.calls, testing::Contains("next")) << "on to what comes before level 16";
  EXPECT_EQ(support::profile().match3Story.level, 1);
  EXPECT_FALSE(support::profile().match3Story.started);
}

TEST_F(OnABoard, ASkippedJournalBoardStillBreaksTheBoxOpen) {
  openStory(10);
  robot.press("SKIP");
  robot.press("SKIP");
  // The skip does not go straight to the summary: the journal page comes first and stays until it
  // is tapped.
  ASSERT_TRUE(game.waitUntil([] { return support::storyBoard().showingDiary(); }, 5s));
  game.wait(4s);
  shoot("match3-story-journal-page");
  game.tap({600, 300});
  game.wait(2.5s);
  EXPECT_TRUE(robot.shows(support::words("W_summary_title")));
  // The skip takes the level from 10 to 11. The summary that follows the page must not advance it
  // again, which would give 12.
  EXPECT_EQ(support::storyLevel(), 11) << "advanced once, by the skip";
}

TEST_F(OnABoard, AStartedFlagWithoutASoundRecordGivesANewBoard) {
  for (const bool inArcade : {false, true}) {
    SCOPED_TRACE(inArcade ? "arcade" : "story");
    support::boardsStartedWithoutTheirRecords();
    if (inArcade) {
      openArcade(5);
    } else {
      openStory(5);
    }
    // These are the moves of a new board, 35 in the arcade and 40 in the story, so nothing was
    // taken from the flag alone.
    EXPECT_EQ(screen().totalMoveLeft(), inArcade ? 35 : 40);
    robot.press("START");
    ASSERT_NO_FATAL_FAILURE(expectSoundAtRest());
    // Leaves the board so that the next pass opens its own from the menu.
    game.goTo(support::mainMenu());
  }
}

TEST_F(OnABoard, ClosingTheAppInACascadeResumesTheSameGame) {
  openArcade(5);
  robot.press("START");
  ASSERT_TRUE(hand.playGreedyMove());
  // The swap is judged after `kSwapFrames`; three frames later its run is still being cleared. The
  // next line makes sure of it, since a board at rest would not test the resuming of a cascade.
  game.step(Match3Board::kSwapFrames + 3);
  ASSERT_FALSE(board().still()) << "the cascade is under way";
  const Match3Position position = board().position();
  const ArcadeTargets::List targets = arcade().targets()->list();
  const int score = support::totalScore();

  game.restart();
  support::continuingTheSavedGame();
  openArcade(5);
  // Compared before START is pressed, so no new move can have changed the tiles, the targets or
  // the score.
  EXPECT_EQ(board().position().tileTypeAr, position.tileTypeAr);
  EXPECT_EQ(board().totalMoveLeft(), position.totalMoveLeft);
  EXPECT_EQ(arcade().targets()->list(), targets);
  EXPECT_EQ(support::totalScore(), score);
  robot.press("START");
  // The resumed cascade must also run out properly: once it rests, the board has to be as sound as
  // one that was never closed.
  ASSERT_TRUE(hand.waitForRest());
  ASSERT_NO_FATAL_FAILURE(expectSoundAtRest());
}

TEST_F(OnABoard, AGoalItemDueWhenTheStoryWasClosedStillComes) {
  openStory(5);
  StoryMatch3Progress& saved = support::profile().match3Story;
  // `saved` refers to the profile itself, so this writes the progress that the reopened board
  // starts from. One short of `minTarget` means that the next run is enough to make the item due.
  saved.itemProgress = saved.minTarget - 1;
  reopen(support::storyBoard());
  robot.press("START");
  ASSERT_TRUE(hand.playGreedyMove());
  // One frame after the swap is judged, the run has been counted but the item has not come.
  // Waiting longer would let it appear and miss the state that this test is about.
  game.step(Match3Board::kSwapFrames + 1);
  const StoryGoal::Progress due = support::storyBoard().goal()->progress();
  ASSERT_GE(due.itemProgress, saved.minTarget) << "the move's run has made the item due";
  ASSERT_EQ(due.barFilledCount, 0) << "and it has not come yet";
  const Match3Position position = board().position();
  const int score = support::totalScore();

  game.restart();
  support::continuingTheSavedGame();
  openStory(5);
  // The restored board goes on with its cascade under the rules window, as it would have without the restart.
  const StoryGoal::Progress restored = support::storyBoard().goal()->progress();
  // Either the progress is still there or the item has come in the meantime, in which case the
  // progress may have started again from a lower number.
  EXPECT_TRUE(restored.itemProgress >= due.itemProgress || restored.barFilledCount > 0) << "no progress is lost";
  // The move was paid before the restart. The rest of the cascade can earn moves and points but
  // costs none, so both may only stay or grow.
  EXPECT_GE(board().totalMoveLeft(), position.totalMoveLeft);
  EXPECT_GE(support::totalScore(), score);
  robot.press("START");
  // The item may need a few moves to come; the loop stops at the first one, so the count below
  // must be exactly 1.
  for (int move = 0; move < 10 && support::storyBoard().goal()->progress().barFilledCount == 0; ++move) {
    ASSERT_TRUE(hand.playGreedyMove());
    ASSERT_TRUE(hand.waitForRest());
  }
  EXPECT_EQ(support::storyBoard().goal()->progress().barFilledCount, 1);
  EXPECT_TRUE(std::ranges::any_of(board().tiles(), [](const Match3Object& tile) { return isGoalKind(tile.type); }));
}

TEST_F(OnABoard, DragsDuringACascadeCannotCorruptTheBoard) {
  openArcade(5);
  robot.press("START");
  platform::Random random(3);
  // The loop also ends early when no greedy move can be played, for instance because the game is
  // over.
  for (int move = 0; move < 6 && hand.playGreedyMove(); ++move) {
    for (int drag = 0; drag < 4; ++drag) {
      const BoardCell from = BoardCell::ofIdx(random.below(kBoardCells));
      const BoardCell to = from + (random.chance(0.5) ? kCellRight : kCellBelow);
      // Only the right and lower neighbours are tried, so a drag from the last column or row can
      // point off the board and is left out.
      if (to.onBoard()) hand.drag(from, to);
    }
  }
  ASSERT_TRUE(hand.waitForRest());
  // A finished board is not held to the rules of a resting one, as it need not offer another move.
  if (!board().finished()) {
    ASSERT_NO_FATAL_FAILURE(expectSoundAtRest());
  }
}

}  // namespace
}  // namespace game
