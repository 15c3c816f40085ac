/*
 * Checks what decides a match-3 board apart from its drawing: the story's goal item and the
 * arcade's three counted kinds. The board tests draw a position as text, play one swap through a
 * real board and read the goal or the phase afterwards, while the arcade test calls the allocation
 * directly. A fixed seed keeps the runs repeatable.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/match3/ArcadeTargets.h"
#include "game/match3/StoryGoal.h"
#include "platform/core/Random.h"
#include "tests/game/match3/BoardFixtures.h"

namespace game {
namespace {

TEST(StoryGoal, LevelsAskForMoreAsTheStoryGoesOn) {
  for (const auto& [level, energy, target] : {std::tuple{0, 40, 40}, {1, 35, 90}, {6, 45, 105}, {14, 55, 125}}) {
    EXPECT_EQ(StoryMatch3Level::of(level).startingMove, energy);
    EXPECT_EQ(StoryMatch3Level::of(level).minTarget, target);
  }
}

TEST(StoryGoal, AFullBarDropsOneItemInAtTheTopEvenAcrossASave) {
  platform::Random random(1);
  // Two short of 40: the swap below lines up three x in column 0, so 38 becomes 41, the bar fills
  // and 1 carries over.
  StoryGoal goal(40, {.itemProgress = 38}, random);
  Match3Board board(kStoryMatch3, positionOf(drawn({"", "", "x", "x", ".x"}), 10), goal, random);
  board.update();
  board.swapTile({1, 4}, {0, 4});
  advance(board, Match3Board::kSwapFrames);
  EXPECT_EQ(goal.barLevel(), 1);
  // Taken after the bar has filled but before the item drops in, so the save itself must carry the
  // item still owed.
  const StoryGoal::Progress savedWhileDue = goal.progress();

  advance(board, Match3Board::kPopFrames);
  EXPECT_TRUE(isGoalKind(board.tiles().kinds()[0]));
  EXPECT_EQ(goal.progress(), (StoryGoal::Progress{.itemProgress = 1, .barFilledCount = 1}));
  EXPECT_EQ(goal.barLevel(), 1);

  StoryGoal resumed(40, savedWhileDue, random);
  Match3Object topTile;
  topTile.refill = {.type = 1, .columns = 1};
  EXPECT_TRUE(isGoalKind(resumed.respawnKind(topTile)));
  // Eighty tiles are twice the target, enough to fill the bar again.
  for (int tile = 0; tile < 80; ++tile) resumed.count(topTile);
  EXPECT_FALSE(isGoalKind(resumed.respawnKind(topTile))) << "one is on the board already";
}

TEST(StoryGoal, BringingTheItemDownWinsEvenOnTheLastMove) {
  platform::Random random(1);
  StoryGoal goal(40, {.barFilledCount = 1}, random);
  // The swap closes the gap in the bottom row; its three x clear and G falls from row 6 to row 7.
  Match3Board board(kStoryMatch3, positionOf(drawn({"", "", "", "", "", "", "G", "xx.x"}), 1), goal, random);
  board.update();
  board.swapTile({3, 7}, {2, 7});
  ASSERT_TRUE(settle(board));
  EXPECT_EQ(board.phase(), Match3Board::Phase::Won);
  EXPECT_TRUE(std::ranges::none_of(board.tiles().kinds(), isGoalKind));
}

TEST(ArcadeTargets, EveryLevelGetsThreeDifferentKindsWithCountsThatAddUp) {
  platform::Random random(1);
  // A hundred draws for each of the 60 levels.
  for (int draw = 0; draw < 6000; ++draw) {
    const auto level = ArcadeMatch3Level::of(draw % 60);
    const auto [first, second, third] =
        ArcadeTargets::allocate(level, kArcadeMatch3.drawAvailableTypes(random), random);
    ASSERT_EQ((std::set{first.type, second.type, third.type}).size(), 3);
    ASSERT_EQ(first.total + second.total + third.total, level.totalItems);
    ASSERT_GE(std::min(first.total, second.total), 10);
    ASSERT_GE(third.total, 20);
    ASSERT_LE(third.total, 100);
  }
  const auto last = ArcadeMatch3Level::of(59);
  EXPECT_EQ(std::tie(last.moves, last.totalItems, last.minTarget), std::tuple(90, 350, 15));
}

}  // namespace
}  // namespace game
