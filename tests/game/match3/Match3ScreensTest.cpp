// The match-3 boards on their screens: the arcade's and the story's rules, panels and goal items, a board won or lost
// in its windows, the lesson of the first story board and the gallery's views of a board.
#include <algorithm>
#include <numbers>

#include "game/model/ConstClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/GALib.h"
#include "game/windows/TutorialOverlay.h"
#include "platform/core/Json.h"
#include "platform/display/AssetStore.h"
#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "tests/game/match3/BoardFixtures.h"
#include "tests/game/match3/OnABoard.h"
#include "tests/support/game/FixtureScenes.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TEST_F(OnABoard, TheArcadeOpensWithItsRulesNamingTheTargetsAndTheMoves) {
  // Numbers left in the profile by other games play no part in a fresh one.
  support::arcadeCountsLeftOver();
  openArcade(5);
  shoot("match3-arcade-rules");
  // The kinds and their split are drawn at random, so the test reads them from the screen and pins
  // down just the sum and the third target's minimum.
  const ArcadeTargets::List& targets = arcade().targets()->list();
  int total = 0;
  for (const ArcadeTarget& target : targets) total += target.total;
  EXPECT_EQ(total, 60) << "the first game's targets";
  EXPECT_GE(targets[2].total, 20);
  // Builds the text as the rules window writes it, the count and then the kind's name, from the
  // same word list the game reads.
  const std::string first =
      std::to_string(targets[0].total) + " " + support::words("Match3_Items_" + std::to_string(targets[0].type));
  EXPECT_THAT(robot.texts(), testing::Contains(testing::HasSubstr(first)));
  EXPECT_THAT(robot.texts(), testing::Contains(testing::HasSubstr("within  35 moves!")));

  robot.press("START");
  EXPECT_FALSE(windowOpen());
  shoot("match3-arcade-board");
  // A fatal assertion inside a helper returns from the helper alone; this wrapper makes it end the
  // test too.
  ASSERT_NO_FATAL_FAILURE(expectSoundAtRest());
}

// The three targets stand 100 apart on the side panel, each kind's tile over its count, and no row reaches into the
// next one's room.
TEST_F(OnABoard, TheArcadeTargetRowsStandAHundredApartEachClearOfTheNext) {
  openArcade(5);
  robot.press("START");
  // The panel is taken as the strip from x 0 to 160, and a shape must lie wholly inside it, which
  // leaves out the board's own tiles.
  const auto onThePanel = [](const platform::Rect& shown) { return shown.x >= 0 && shown.x + shown.width <= 160; };
  std::vector<platform::Rect> counts, tiles;
  for (const ExtendTextField* field : support::HeadlessStage::showing<ExtendTextField>()) {
    const platform::Rect shown = field->globalTransform().apply(field->textBounds());
    // A target's count is told from the panel's other texts by its slash, as in "0/100".
    if (field->text().find('/') != std::string::npos && onThePanel(shown)) counts.push_back(shown);
  }
  for (const platform::Image* image : support::HeadlessStage::showing<platform::Image>()) {
    const platform::Rect shown = image->globalBounds();
    if (onThePanel(shown) && shown.height < 80 && shown.y < 450) tiles.push_back(shown);  // not the pause button
  }
  ASSERT_EQ(counts.size(), 3U);
  ASSERT_EQ(tiles.size(), 3U);
  // The stage's listing order need not be the order down the screen, so both lists are sorted by
  // their top edge before tile k is paired with count k.
  const auto byTop = [](const platform::Rect& a, const platform::Rect& b) { return a.y < b.y; };
  std::ranges::sort(counts, byTop);
  std::ranges::sort(tiles, byTop);
  for (std::size_t k = 0; k < 3; ++k) {
    // One pixel of overlap is allowed between a tile and its count, while the check between rows
    // below asks for a gap of more than 8.
    EXPECT_LT(tiles[k].y + tiles[k].height, counts[k].y + 1) << "row " << k << ": the tile stands over its count";
    if (k == 0) continue;
    EXPECT_NEAR(counts[k].y - counts[k - 1].y, 100, 0.5) << "rows " << k - 1 << " and " << k;
    EXPECT_NEAR(tiles[k].y - tiles[k - 1].y, 100, 0.5) << "rows " << k - 1 << " and " << k;
    EXPECT_LT(counts[k - 1].y + counts[k - 1].height, tiles[k].y - 8) << "row " << k - 1 << " ends before " << k;
  }
}

/// The game's own data with the farm as the only scene that has pictures.
struct WithTheFarmAlone {
  WithTheFarmAlone() { scenes.addBuiltScene(16); }
  [[nodiscard]] platform::RuntimeOptions inTheFolder() const {
    platform::RuntimeOptions options;
    options.appFolder = scenes.appFolder();
    return options;
  }
  support::FixtureScenes scenes;
};

// The order of the bases matters: the scenes are built first because OnABoard's constructor
// already needs their folder, and they are destroyed last, so they outlast the game that reads
// them.
struct OnABoardWithTheFarmAlone : WithTheFarmAlone, OnABoard {
  OnABoardWithTheFarmAlone() : OnABoard(inTheFolder()) {}
};

/// A board whose game reports its analytics to a scripted client.
struct OnAWatchedBoard : OnABoard {
  // Naming the extension in the configuration is what gives the game an analytics client, whose
  // recorded calls eventsOf reads back.
  OnAWatchedBoard()
      : OnABoard({.config = platform::parseJson(R"({"extensions": {"gameAnalytics": {}}})", "test configuration")}) {}
  static std::vector<platform::Value> eventsOf(std::string_view name) {
    // The cast is to a reference, so a client of another type throws std::bad_cast instead of
    // yielding an empty list.
    auto& client = dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(GALib::kExtension));
    std::vector<platform::Value> found;
    for (const platform::Value::List& call : client.callsOf("designEvent")) {
      // Argument 0 of a call is the event's name and argument 2 the value handed back; at() throws
      // if a call has fewer.
      if (call.at(0) == platform::Value(std::string(name))) found.emplace_back(call.at(2));
    }
    return found;
  }
};

// An arcade board is won or lost in the arcade's own windows, which report it as the story's board windows do.
TEST_F(OnAWatchedBoard, AnArcadeBoardReportsItsLossAndItsWin) {
  openArcade(5);
  support::arcadeBoardMovesLeft(1);
  // The helper changes the saved counts, so the screen has to be opened again to play with them.
  reopen(support::arcadeBoard());
  robot.press("START");
  hand.playToTheEnd();
  ASSERT_EQ(layer().activeState, TWindowState::ARCADE_LEVEL_FAILED);
  // ElementsAre asks for exactly one event, so a loss reported twice fails as well.
  EXPECT_THAT(eventsOf("Game:LoseMatch3"), testing::ElementsAre(platform::Value("ARCADE")));

  // A lost board is no longer under way. This first opening starts a new one, the helper then
  // brings its saved targets close to done, and the second opening loads them.
  reopen(support::arcadeBoard());
  support::arcadeTargetsOneTileShort();
  reopen(support::arcadeBoard());
  robot.press("START");
  hand.playToTheEnd();
  ASSERT_EQ(layer().activeState, TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_THAT(eventsOf("Game:CompleteMatch3"), testing::ElementsAre(platform::Value("ARCADE")));
}

TEST_F(OnABoardWithTheFarmAlone, TheLevelsSceneLiesBehindTheBoardAndPlainWoodWhenItHasNoPicture) {
  openArcade(10);
  EXPECT_TRUE(support::screenAssets().has("HO16_BG")) << "the farm's picture, for arcade level 10";
  robot.press("START");
  shoot("match3-arcade-scene");
  // Arcade level 20 is played before scene 12, which this folder has no picture of.
  openArcade(20);
  EXPECT_FALSE(support::screenAssets().has("HO12_BG")) << "a scene without a picture";
  // A missing picture must not raise a message window; any window open here may not offer an OK
  // button.
  EXPECT_FALSE(windowOpen() && robot.shows("OK")) << "and nothing is said of it";
  robot.press("START");
  ASSERT_NO_FATAL_FAILURE(expectSoundAtRest());
}

TEST_F(OnABoard, AnArcadeBoardNearlyDoneIsWonAndItsMovesBecomePoints) {
  openArcade(5);
  support::arcadeTargetsOneTileShort();
  reopen(support::arcadeBoard());
  robot.press("START");
  shoot("match3-arcade-targets-done");
  // Score and stars are read before the winning move, so the checks below measure what this board
  // alone adds.
  const int before = support::totalScore();
  const int stars = support::stars();
  hand.playToTheEnd();

  shoot("match3-arcade-won");
  EXPECT_TRUE(robot.shows(support::words("W_summary_title")));
  EXPECT_EQ(support::profile().match3Arcade.level, 1);
  EXPECT_FALSE(support::profile().match3Arcade.started);
  // Each move left over is worth 100 points: with 30 left the bonus is 3000.
  EXPECT_EQ(arcade().convertedBonus(), 100 * arcade().totalMoveLeft());
  // At least, not exactly: the tiles cleared on the way to the win score too.
  EXPECT_GE(support::totalScore(), before + arcade().convertedBonus());
  EXPECT_EQ(support::stars(), stars + 1);
  robot.press("NEXT LEVEL");
  EXPECT_THAT(play.calls, testing::Contains("next"));
}

TEST_F(OnABoard, WinningTheLastArcadeBoardEndsTheCampaignWithoutAMoveBonus) {
  openArcade(300);
  support::arcadeTargetsOneTileShort();
  reopen(support::arcadeBoard());
  robot.press("START");
  shoot("match3-arcade-targets-done");
  const int before = support::totalScore();
  // The condition itself plays the moves, so the body is empty. It stops at a finished board or
  // when no greedy move can be made, and the cap of 40 keeps a board that never ends from hanging
  // the test.
  for (int move = 0; move < 40 && !board().finished() && hand.playGreedyMove(); ++move) {
  }
  ASSERT_EQ(board().phase(), Match3Board::Phase::Won);
  // Checked before the wait: the achievement comes with the win itself, not with the window that
  // follows.
  EXPECT_TRUE(support::profile().unlocked[static_cast<int>(AchievementId::GAME_COMPLETED)]);
  // The closing window comes up a while after the win, so the state is read after this pause.
  game.wait(2.5s);
  EXPECT_EQ(layer().activeState, TWindowState::ARCADE_COMPLETE_ALL);
  EXPECT_EQ(support::arcadeLevel(), 300);
  EXPECT_EQ(arcade().convertedBonus(), 0);
  // Had the bonus been paid, the gain would be at least 100 for each move left, so a smaller gain
  // shows that it was not.
  EXPECT_LT(support::totalScore() - before, 100 * arcade().totalMoveLeft()) << "only the tiles scored";
  shoot("match3-arcade-complete-all");
}

// The window that closes the arcade is the last summary the player sees of it: a crash under it must not bring the last
// board back to be played again, nor lose the score it shows.
TEST_F(OnABoard, MendTheLastArcadeBoardWonReachesTheDiskAsTheCampaignsEnd) {
  support::gameUnderWay(SaveMode::Arcade);
  // Puts a campaign under way on the disk first, so that the restart would find it still started
  // if the win were not written over it.
  support::saveTheGame();
  openArcade(300);
  support::arcadeTargetsOneTileShort();
  reopen(support::arcadeBoard());
  robot.press("START");
  for (int move = 0; move < 40 && !board().finished() && hand.playGreedyMove(); ++move) {
  }
  ASSERT_EQ(board().phase(), Match3Board::Phase::Won);
  game.wait(2.5s);
  ASSERT_EQ(layer().activeState, TWindowState::ARCADE_COMPLETE_ALL);
  // Kept before the crash, since the restart replaces what is in memory. The check for more than
  // zero keeps the later comparison from passing on two empty scores.
  const int shown = support::totalScore();
  ASSERT_GT(shown, 0);

  game.crashAndRestart();
  // Fetched after the restart, so the values are those read back from the disk.
  const TPlayer& player = support::profile();
  EXPECT_FALSE(player.arcade.started) << "the campaign is over, not to be continued at its last board";
  EXPECT_FALSE(player.match3Arcade.started);
  EXPECT_EQ(player.arcade.score, shown);
  EXPECT_TRUE(player.unlocked[static_cast<int>(AchievementId::GAME_COMPLETED)]);
}

TEST_F(OnABoard, AnArcadeBoardOutOfMovesIsLostAndTriedAgainOnANewBoard) {
  openArcade(5);
  support::arcadeBoardMovesLeft(1);
  reopen(support::arcadeBoard());
  robot.press("START");
  ASSERT_TRUE(hand.waitForRest());
  shoot("match3-arcade-low-moves");
  hand.playToTheEnd();

  shoot("match3-arcade-lost");
  // The buttons are keyed by caption, and ElementsAre also rules out a third one.
  EXPECT_THAT(buttonsShown(), testing::ElementsAre(testing::Key("SKIP"), testing::Key("TRY AGAIN")))
      << "skip or try again, as any failed arcade level offers two ways";
  EXPECT_FALSE(support::profile().match3Arcade.started);
  // A loss leaves the match-3 level where it was, so trying again plays the same level with its
  // full 35 moves.
  EXPECT_EQ(support::profile().match3Arcade.level, 0);
  robot.press("TRY AGAIN");
  robot.settle();
  EXPECT_EQ(screen().totalMoveLeft(), 35);
  EXPECT_TRUE(support::profile().match3Arcade.started);
}

// Only a pause, or the story's journal page, holds the board: under any other window its tiles fall on.
TEST_F(OnABoard, TheBoardGoesOnUnderAWindow) {
  openArcade(5);
  robot.press("START");
  ASSERT_TRUE(hand.playGreedyMove());
  // The window has to open while tiles are still moving; on a resting board the checks at the end
  // would prove nothing.
  ASSERT_FALSE(board().tiles().atRest()) << "the swap's run is on its way out";
  layer().showWindow(TWindowState::MATCH3_START);
  game.wait(4s);
  EXPECT_TRUE(windowOpen());
  EXPECT_TRUE(board().still());
  EXPECT_TRUE(board().tiles().atRest());
}

// The goal item swings evenly 10 degrees either way and back again every 0.6 s.
TEST_F(OnABoard, TheGoalItemWobblesEverySixTenthsOfASecond) {
  openStory(5);
  support::storyGoalItemDue();
  reopen(support::storyBoard());
  robot.press("START");
  const auto goalShown = [] {
    return std::ranges::any_of(board().tiles(), [](const Match3Object& tile) { return isGoalKind(tile.type); });
  };
  // The due item drops in with the refill after a run, so it takes a move or so to appear; three
  // are allowed.
  for (int move = 0; move < 3 && !goalShown(); ++move) hand.playGreedyMove();
  ASSERT_TRUE(hand.waitForRest());
  const auto goal =
      std::ranges::find_if(board().tiles(), [](const Match3Object& tile) { return isGoalKind(tile.type); });
  ASSERT_NE(goal, board().tiles().end()) << "the goal item is on the board";
  const platform::Image& picture = screen().view()->tileAt(goal->cell);
  std::vector<double> degrees;
  // Thirty-six frames are 1.2 seconds, two whole swings, so each frame of the first has its
  // counterpart 18 frames later.
  for (int frame = 0; frame < 36; ++frame) {
    degrees.push_back(picture.rotation * 180 / std::numbers::pi);
    game.step();
  }
  // An even swing covers 40 degrees in 18 frames, about 2.2 a frame, so the nearest sample can
  // miss the turning point by some 1.1 degrees. The tolerance of 1.2 allows for that.
  EXPECT_NEAR(*std::ranges::max_element(degrees), 10, 1.2);
  EXPECT_NEAR(*std::ranges::min_element(degrees), -10, 1.2);
  for (int frame = 0; frame < 18; ++frame) {
    EXPECT_NEAR(degrees[frame + 18], degrees[frame], 0.01) << "a whole swing takes 18 frames at 30 a second";
  }
}

TEST_F(OnABoard, BonusMovesRiseFromTheMovesBarEachBoardByItsOwnHeight) {
  const struct {
    bool story;
    double rise;
  } boards[] = {{true, 80}, {false, 150}};
  for (const auto& [story, rise] : boards) {
    story ? openStory(5) : openArcade(5);
    robot.press("START");
    // Emits the board's signal by hand, which shows the popup without having to play a run that
    // earns a move.
    board().bonusMovesWon.emit(1);
    const platform::TextField* popup = support::HeadlessStage::findText("+1");
    ASSERT_NE(popup, nullptr);
    const double start = popup->y;
    game.wait(1s);
    // The y axis points down, so a popup that has risen has a smaller y than at its start.
    EXPECT_NEAR(start - popup->y, rise, 0.5) << (story ? "story" : "arcade");
  }
}

TEST_F(OnABoard, ALastArcadeMoveThatEarnsMoreLeavesTheMissingCountsRed) {
  openArcade(5);
  ArcadeMatch3Progress& saved = support::profile().match3Arcade;
  // The last move's column of three lets a tile fall into a row of four, which gives a move back.
  const Match3Position position = positionOf(drawn({"", ".1", ".x", ".x", "1.11", ".x"}), 1);
  saved.tiles = std::vector<int>(position.tileTypeAr.begin(), position.tileTypeAr.end());
  saved.availableTypes = position.availableTypeAr;
  saved.totalMoveLeft = 1;
  saved.targetType = std::vector{3, 4, 5};
  // Targets of 100 put a win out of reach of the single move, so the board can end here just by
  // running out of moves.
  saved.targetTotal = std::vector{100, 100, 100};
  saved.targetCurrent = std::vector{0, 0, 0};
  reopen(support::arcadeBoard());
  robot.press("START");
  ASSERT_TRUE(hand.waitForRest());
  // The swap lifts the x of row 5 to row 4, under those of rows 2 and 3. The three clear, and the
  // 1 above them falls from row 1 to row 4, between the 1s in columns 0, 2 and 3.
  ASSERT_TRUE(board().swapTile({1, 5}, {1, 4}));
  ASSERT_TRUE(hand.waitForRest());

  ASSERT_FALSE(board().finished()) << "play goes on";
  int counts = 0;
  for (const platform::TextField* field : support::HeadlessStage::showing<platform::TextField>()) {
    if (!field->text().ends_with("/100")) continue;
    ++counts;
    EXPECT_EQ(field->style.color, platform::Color(0xFF0000)) << field->text();
  }
  // Without this count the loop would also pass when it found no field to check.
  EXPECT_EQ(counts, 3);
}

TEST_F(OnABoard, AStoryBoardWithItsGoalItemDueIsWon) {
  openStory(5);
  support::storyGoalItemDue();
  reopen(support::storyBoard());
  robot.press("START");
  hand.playToTheEnd();

  shoot("window-match3-complete");
  const auto won = buttonsShown();
  ASSERT_THAT(won, testing::ElementsAre(testing::Key(support::words("W_main_menu_button")),
                                        testing::Key(support::words("W_next_level_button"))));
  EXPECT_EQ(won.at(support::words("W_next_level_button")).x, 512) << "the way on in the middle";
  EXPECT_GT(won.at(support::words("W_main_menu_button")).y, won.at(support::words("W_next_level_button")).y)
      << "and the menu below it";
  EXPECT_TRUE(robot.shows(support::words("W_summary_title")));
  EXPECT_EQ(support::storyLevel(), 6);
  EXPECT_EQ(support::profile().match3Story.level, 1);
  EXPECT_FALSE(support::profile().match3Story.started);
  EXPECT_THAT(robot.texts(), testing::Contains(support::words("W_bonus_score") + "\n" +
                                               std::to_string(support::storyBoard().convertedBonus())));
  const std::vector<std::string> tips = support::wordList("Tips_text_story");
  // Which tip is shown is not fixed, so any one from the story's list will do.
  EXPECT_TRUE(std::ranges::any_of(tips, [this](const std::string& tip) {
    return robot.shows(support::words("W_tips_text_only") + " " + tip);
  })) << "a tip of the story's own";
}
TEST_F(OnABoard, TheFirstStoryBoardTeachesThePlayerStepByStep) {
  openStory(5, 0);
  robot.press("START");
  shoot("match3-story-tutorial");
  const TutorialOverlay& tutorial = layer().tutorial();
  robot.press("NEXT");
  robot.press("NEXT");
  ASSERT_EQ(support::storyBoard().match3TutorProgress, 2);

  // Only the hinted tiles take a finger, and one of them makes the run.
  std::vector<BoardCell> hinted;
  for (const Match3Object& tile : board().tiles()) {
    if (tile.highlighted) hinted.push_back(tile.cell);
  }
  ASSERT_EQ(hinted.size(), 3U);
  // The tiles were gathered in board order, so hinted[0] is the first hinted one; the swap looked
  // for below has to clear it.
  EXPECT_NE(board().tiles()[hinted[0]].type, 1) << "the hint passes over the first kind";
  shoot("match3-story-tutorial-hint");
  const auto swaps = support::matchingSwaps(board().tiles().kinds());
  // A swap qualifies if one of its two ends is hinted and its run takes in the first hinted tile.
  // Clearing that tile alone is not enough, since the drag has to begin on a hinted one.
  const auto swap = std::ranges::find_if(swaps, [&](const support::TileSwap& each) {
    return std::ranges::count(hinted, each.from) + std::ranges::count(hinted, each.to) > 0 &&
           std::ranges::count(each.cleared, hinted[0]) > 0;
  });
  ASSERT_NE(swap, swaps.end());
  // A swap gives the same result from either end, so it is turned round when its from tile is not
  // hinted and would ignore the finger.
  const bool fromHinted = std::ranges::count(hinted, swap->from) > 0;
  hand.drag(fromHinted ? swap->from : swap->to, fromHinted ? swap->to : swap->from);
  ASSERT_TRUE(game.waitUntil([&] { return tutorial.okBtn->visible; }, 5s));
  EXPECT_EQ(support::storyBoard().match3TutorProgress, 3);
  // Five presses, four here and the OK! after them, take the lesson from step 3 to step 8.
  for (const char* caption : {"NEXT", "NEXT", "NEXT", "NEXT"}) robot.press(caption);
  robot.press("OK!");
  EXPECT_EQ(support::storyBoard().match3TutorProgress, 8);

  // The last step waits for the goal item to land.
  for (int move = 0; move < 60 && !tutorial.tutText->visible && hand.playGreedyMove(); ++move) {
  }
  // The item may not have landed within the 60 moves, or the board may have ended or run out of
  // moves first. The last step is then left unchecked and the board is still played out.
  if (tutorial.tutText->visible) {
    shoot("match3-story-goal-item");
    robot.press("OK!");
    EXPECT_EQ(support::storyBoard().match3TutorProgress, Match3MiniGame::kTutorialDone);
  }
  hand.playToTheEnd();
  EXPECT_FALSE(support::profile().match3Story.started);
}

TEST_F(OnABoard, TheBoardsPauseReshuffleAndShowTheirGoalInTheGallery) {
  // A story board of the last chapter with no move left: it is reshuffled as soon as it settles.
  openStory(75);
  StoryMatch3Progress& saved = support::profile().match3Story;
  const std::vector<int> kinds = *saved.availableTypes;
  std::vector<int> stuck(kBoardCells);
  for (int idx = 0; idx < kBoardCells; ++idx) {
    const BoardCell cell = BoardCell::ofIdx(idx);
    // One or two cells along a row or column change the sum by 1, 2 or 4. With five or more kinds
    // no two alike are then that close in a line, so one swap can't complete three. With five, row
    // 0 runs 0 1 2 3 4 and row 1 runs 2 3 4 0 1.
    stuck[idx] = kinds[(cell.col + 2 * cell.row) % kinds.size()];
  }
  saved.tiles = stuck;
  // Progress equal to the target loads the bar already full.
  saved.itemProgress = saved.minTarget;
  reopen(support::storyBoard());
  robot.press("START");
  // The dimming marks the reshuffle's notice. It is awaited, then checked again a second later, to
  // show that it stays long enough to be read.
  ASSERT_TRUE(game.waitUntil([] { return screen().dimmed(); }, 5s));
  game.wait(1s);
  EXPECT_TRUE(screen().dimmed());
  shoot("match3-story-reshuffle");
  EXPECT_TRUE(robot.shows("NO POSSIBLE MOVES!"));
  ASSERT_TRUE(hand.waitForRest());
  ASSERT_NO_FATAL_FAILURE(expectSoundAtRest());
  EXPECT_TRUE(robot.shows("Magic Scroll"));

  for (int move = 0; move < 3 && hand.playGreedyMove(); ++move) {
  }
  ASSERT_TRUE(hand.waitForRest());
  shoot("match3-story-board");
  game.tap({80, 578});
  EXPECT_TRUE(screen().paused);
  shoot("window-match3-pause");
  robot.press("RESUME");
  EXPECT_FALSE(screen().paused);

  // Leaving through the pause window keeps the board for the next visit.
  const Match3Position position = board().position();
  game.tap({80, 578});
  robot.press("MAIN MENU");
  robot.settle();
  game.goTo(support::storyBoard());
  // Tiles and moves left are compared separately: a board dealt anew would differ in the first, a
  // refilled move count in the second.
  EXPECT_EQ(board().position().tileTypeAr, position.tileTypeAr);
  EXPECT_EQ(board().totalMoveLeft(), position.totalMoveLeft);
}

}  // namespace
}  // namespace game
