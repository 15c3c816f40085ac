/*
 * Plays match-3 boards without a screen, one `update` per frame, and checks swaps, runs, falls,
 * hints, reshuffles and the end of a game. Most tests draw a few tiles over a filler that has
 * neither a run nor a move, make one swap and advance a known number of frames. The scan for
 * possible moves is held against trying every swap, and a marathon plays whole games, checking the
 * board whenever it rests. The random generators have fixed seeds, so a failure can be repeated.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "game/match3/ArcadeTargets.h"
#include "game/match3/Match3Board.h"
#include "game/match3/StoryGoal.h"
#include "platform/core/Random.h"
#include "tests/game/match3/BoardFixtures.h"
#include "tests/support/game/Match3Strategy.h"

namespace game {
namespace {

using Phase = Match3Board::Phase;
using testing::ElementsAre;

constexpr int kOutOfReach = 100000;

/// A board that counts the drawn kind toward a target it never reaches.
struct Table {
  Table(const Match3Variant& variant, const Match3Grid& grid, int moves = 10)
      : board(variant, positionOf(grid, moves), targets, random) {
    targets.scored.connect(scope, [this](const Match3Object&, int points) { score += points; });
    // After this first update a grid without a move is already in `AnnouncingReshuffle`, and one
    // with a move accepts a swap.
    board.update();
  }

  // Stops on the frame that judges the swap: moves, counts and points are settled, but the run has
  // not popped yet. No later cascade can therefore add to the numbers a test reads next.
  void swapAndJudge(BoardCell from, BoardCell to) {
    ASSERT_TRUE(board.swapTile(from, to));
    advance(board, Match3Board::kSwapFrames);
  }

  // Members are built in this order, and the board's constructor is given `targets` and `random`,
  // so both must stand before it. `scope` comes last and is destroyed first, while the score that
  // the connected handler adds to still exists.
  platform::Random random{1};
  ArcadeTargets targets{{{{kDrawnKind, kOutOfReach}}}};
  Match3Board board;
  int score = 0;
  platform::Scope scope;
};

TEST(Match3Board, ShapesGiveMovesCountsAndPoints) {
  // Each case starts with 10 moves and the swap costs one. A line of four earns one back in the
  // arcade only, 10 - 1 + 1 = 10, and counts 5 toward the target for its 4 tiles. The points are
  // the tiles times a rate that grows with the shape: 4 * 30 = 120.
  const struct {
    const char* shape;
    Match3Grid grid;
    BoardCell gap;
    int storyMoves, arcadeMoves, count, score;
  } cases[] = {
      {"three", drawn({"..x", "xx"}), {2, 1}, 9, 9, 3, 3 * 20},
      {"four", drawn({"..x", "xx.x"}), {2, 1}, 9, 10, 5, 4 * 30},
      {"five", drawn({"..x", "xx.xx"}), {2, 1}, 10, 11, 7, 5 * 45},
      {"L", drawn({"..x", "xx", "..x", "..x"}), {2, 1}, 10, 11, 7, 5 * 45},
      {"four across three", drawn({"..x", "xx.x", "..x", "..x"}), {2, 1}, 10, 12, 9, 6 * 60},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.shape);
    Table story(kStoryMatch3, expected.grid);
    Table arcade(kArcadeMatch3, expected.grid);
    // The tile above the gap drops into it and completes the shape. For "L" that gives row 1 three
    // in a line and column 2 three downwards, sharing the cell {2, 1}: 5 tiles.
    for (Table* table : {&story, &arcade}) table->swapAndJudge(expected.gap + kCellAbove, expected.gap);

    EXPECT_EQ(story.board.totalMoveLeft(), expected.storyMoves);
    EXPECT_EQ(arcade.board.totalMoveLeft(), expected.arcadeMoves);
    EXPECT_EQ(arcade.targets.list()[0].current, expected.count);
    EXPECT_EQ(arcade.score, expected.score);
  }
}

TEST(Match3Board, ASwapThatMakesNoRunGoesThereAndBackForFree) {
  const Match3Grid grid = drawn({"..x", "xx"});
  Table table(kStoryMatch3, grid);
  ASSERT_TRUE(table.board.swapTile({5, 5}, {6, 5}));
  // The tiles need `kSwapFrames` to get there and as many to come back. All that time even a swap
  // that would make a run, {2, 0} with {2, 1}, is refused.
  for (int frame = 0; frame < 2 * Match3Board::kSwapFrames; ++frame) {
    EXPECT_FALSE(table.board.swapTile({2, 0}, {2, 1}));
    EXPECT_EQ(table.board.position().tileTypeAr, grid) << "a save would hold an unpaid swap";
    table.board.update();
  }
  EXPECT_TRUE(table.board.still());
  EXPECT_EQ(table.board.tiles().kinds(), grid);
  EXPECT_EQ(table.board.totalMoveLeft(), 10);
  // Column 8 is off the board, and {1, 1} touches {0, 0} only at a corner.
  EXPECT_FALSE(table.board.swapTile({7, 0}, {8, 0}));
  EXPECT_FALSE(table.board.swapTile({0, 0}, {1, 1}));
}

TEST(Match3Board, TheLastMoveEndsTheGameUnlessItEarnsAnother) {
  Table plain(kStoryMatch3, drawn({"xx.x"}), 1);
  plain.swapAndJudge({3, 0}, {2, 0});
  EXPECT_FALSE(plain.board.canTouch({7, 7}));
  settle(plain.board);
  EXPECT_EQ(plain.board.phase(), Phase::Lost);

  // The run of five gives back the move it cost, 1 - 1 + 1 = 1, so this game goes on where the run
  // of three above ended with none.
  Table five(kStoryMatch3, drawn({"..x", "xx.xx"}), 1);
  five.swapAndJudge({2, 0}, {2, 1});
  settle(five.board);
  EXPECT_EQ(five.board.phase(), Phase::Playing);
}

TEST(Match3Board, TilesAboveARunKeepTheirOrderAndNewOnesComeFromAboveTheStage) {
  const Match3Grid grid = drawn({"", "", "x", "x", ".x"});
  Table table(kStoryMatch3, grid);
  table.swapAndJudge({1, 4}, {0, 4});
  advance(table.board, Match3Board::kPopFrames);

  const Match3Tiles& tiles = table.board.tiles();
  // Indices run down a column, so 3 and 4 are rows 3 and 4 of column 0. The run took rows 2 to 4,
  // and the tiles of rows 0 and 1 move down three rows in the same order.
  EXPECT_EQ(tiles.kinds()[3], grid[0]);
  EXPECT_EQ(tiles.kinds()[4], grid[1]);
  // The new tiles start 69 apart, the higher ones faster. For row 2 the sum is -79 + 2 * (1.5 +
  // 0.4) = -75.2.
  for (const auto& [row, startY, speed] : {std::tuple{2, -79, 1.5}, {1, -148, 3.0}, {0, -217, 4.5}}) {
    EXPECT_NEAR((tiles[{0, row}].y), startY + 2 * (speed + 0.4), 1e-9) << "after one frame of falling";
  }
}

TEST(Match3Board, TheHintShowsTheFirstMoveAfterTenIdleSeconds) {
  Table table(kStoryMatch3, drawn({"", "xx.x", "..x", "", "", "....2", "...2.2"}));
  const auto hinted = [&] {
    std::vector<BoardCell> cells;
    for (const Match3Object& tile : table.board.tiles()) {
      if (tile.highlighted) cells.push_back(tile.cell);
    }
    return cells;
  };
  // The first 300 idle frames show nothing; the hint comes with the 301st.
  for (int frame = 0; frame < 300; ++frame) table.board.countIdleFrame();
  EXPECT_THAT(hinted(), testing::IsEmpty());
  table.board.countIdleFrame();
  EXPECT_THAT(hinted(), ElementsAre(BoardCell{0, 1}, BoardCell{1, 1}, BoardCell{2, 2}));

  // The argument is the kind to pass over, so the hint moves from the drawn tiles to the kind 2
  // ones, which the filler does not use.
  table.board.highlightPossible(kDrawnKind);
  EXPECT_THAT(hinted(), ElementsAre(BoardCell{3, 6}, BoardCell{4, 5}, BoardCell{5, 6}));
  EXPECT_TRUE(Table(kStoryMatch3, drawn({"xx.x"})).board.highlightPossible(kDrawnKind))
      << "the tutorial needs a move even when only the avoided kind has one";
}

TEST(Match3Board, ABoardWithoutAMoveIsReshuffledAroundItsGoalItem) {
  Table table(kStoryMatch3, drawn({"", "", "...G"}));
  ASSERT_EQ(table.board.phase(), Phase::AnnouncingReshuffle);
  EXPECT_FALSE(table.board.swapTile({0, 0}, {1, 0}));
  ASSERT_TRUE(settle(table.board));

  // The goal item stays at {3, 2} while the tiles around it change, and the reshuffle costs none
  // of the 10 moves.
  const Match3Grid grid = table.board.tiles().kinds();
  EXPECT_TRUE(isGoalKind(grid[BoardCell{3, 2}.idx()]));
  EXPECT_FALSE(support::matchingSwaps(grid).empty());
  EXPECT_EQ(table.board.totalMoveLeft(), 10);
}

TEST(Match3Grid, ThePossibleMoveScanAgreesWithTryingEverySwap) {
  platform::Random random(7);
  int stuckBoards = 0;
  for (int board = 0; board < 3000; ++board) {
    // So many kinds leave a board with few moves or none, where a missing pattern would show.
    Match3Grid grid;
    for (int& kind : grid) kind = random.between(1, 16);
    grid[random.below(kBoardCells)] = kGoalKindBase + 1;
    if (!lookForMatches(grid).empty()) continue;
    const bool stuck = support::matchingSwaps(grid).empty();
    ASSERT_EQ(!lookForPossibles(grid), stuck) << "board " << board;
    stuckBoards += stuck;
  }
  // Agreement means little unless enough boards were really stuck, so their number is checked too.
  EXPECT_GT(stuckBoards, 200);
}

void expectSound(const Match3Board& board, const std::vector<int>& availableTypes) {
  std::set<int> ids;
  for (const Match3Object& tile : board.tiles()) {
    // As many different ids as cells means that no tile is missing and none stands in two places.
    ids.insert(tile.id);
    ASSERT_TRUE(tile.atRest());
    ASSERT_TRUE(isGoalKind(tile.type) || std::ranges::count(availableTypes, tile.type));
    ASSERT_DOUBLE_EQ(tile.x, board.variant().cellX(tile.cell.col));
    ASSERT_NEAR(tile.y, board.variant().cellY(tile.cell.row), 0.81);
  }
  ASSERT_EQ(ids.size(), kBoardCells);
  ASSERT_TRUE(lookForMatches(board.tiles().kinds()).empty());
}

/// Plays to the end, with good swaps when the board is still and wild ones while it is not.
void playImpatiently(Match3Board& board, platform::Random& random) {
  // The helper's assertions return from it alone, which is why the callers wrap it in
  // `ASSERT_NO_FATAL_FAILURE`.
  const std::vector<int> availableTypes = board.position().availableTypeAr;
  constexpr BoardCell kDirections[] = {kCellRight, kCellLeft, kCellBelow, kCellAbove};
  for (int frame = 0; !board.finished(); ++frame) {
    ASSERT_LT(frame, 100000) << "the game hangs";
    if (board.still()) {
      ASSERT_NO_FATAL_FAILURE(expectSound(board, availableTypes));
      const auto swaps = support::matchingSwaps(board.tiles().kinds());
      ASSERT_FALSE(swaps.empty());
      const support::TileSwap& swap = random.pick(swaps);
      ASSERT_TRUE(board.swapTile(swap.from, swap.to));
    } else if (random.chance(0.1)) {
      const BoardCell cell = BoardCell::ofIdx(random.below(kBoardCells));
      // The result is ignored on purpose: the neighbour may be off the board or the tiles still
      // moving, and a refusal is as good as a swap here.
      board.swapTile(cell, cell + random.pick(kDirections));
    }
    board.update();
  }
  expectSound(board, availableTypes);
}

TEST(Match3BoardMarathon, WheneverItRestsTheBoardIsFullFreeOfRunsAndOffersAMove) {
  for (int seed = 0; seed < 1000; ++seed) {
    SCOPED_TRACE(seed);
    platform::Random random(seed);
    StoryGoal goal(20, {}, random);
    Match3Board story(kStoryMatch3, Match3Position::deal(kStoryMatch3, 10, random), goal, random);
    ASSERT_NO_FATAL_FAILURE(playImpatiently(story, random));

    const auto position = Match3Position::deal(kArcadeMatch3, 10, random);
    // The targets are drawn from the kinds that were dealt, so the position has to come first.
    ArcadeTargets targets(ArcadeTargets::allocate(ArcadeMatch3Level::of(0), position.availableTypeAr, random));
    Match3Board arcade(kArcadeMatch3, position, targets, random);
    ASSERT_NO_FATAL_FAILURE(playImpatiently(arcade, random));
  }
}

}  // namespace
}  // namespace game
