/*
 * Drives the score counter by hand on a headless stage, one updateDisplayedScore() call standing
 * for one frame. updateScore() raises the total and the flag, then the frames bring the shown
 * score up to it; setScore() shows its number at once.
 */
#include <gtest/gtest.h>

#include "game/model/ScoreManager.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

struct ScoreCounter : testing::Test {
  // Declared before the counter, so the stage is there when initScore() draws on it and outlasts
  // the counter.
  support::HeadlessStage app;
  ScoreManager counter;

  ScoreCounter() { counter.initScore(platform::stage(), 22, -4); }
  std::string shown() const { return counter.scoreDisplayText->text(); }
};

TEST_F(ScoreCounter, ClimbsFivePointsAndFivePercentAFrame) {
  counter.updateScore(100);
  std::vector<int> climb;
  // The loop goes by the flag, not the total, hence the second 100. From 0 the gap of 100 gives 5
  // + 5 = 10; from 10 the gap of 90 gives 5 + 4.5, cut to 9.
  while (counter.updatingScore) {
    counter.updateDisplayedScore();
    climb.push_back(counter.score);
  }
  EXPECT_EQ(climb, (std::vector<int>{10, 19, 28, 36, 44, 51, 58, 65, 71, 77, 83, 88, 93, 98, 100, 100}))
      << "the flag clears one frame after the total is reached";
  EXPECT_NE(app.findText("100"), nullptr);
}

TEST_F(ScoreCounter, ALargeGapTakesItsTime) {
  counter.updateScore(10000);
  counter.updateDisplayedScore();
  EXPECT_EQ(shown(), "505");
  // Counts the frame already run above, which showed 5 + 500.
  int frames = 1;
  while (counter.score < counter.totalScore) {
    counter.updateDisplayedScore();
    ++frames;
  }
  EXPECT_EQ(frames, 92);
  counter.setScore(500000);
  EXPECT_EQ(shown(), "500,000");
}

TEST_F(ScoreCounter, ADropOrNothingToClimbShowsAtOnce) {
  counter.updateScore(0);
  EXPECT_TRUE(counter.updatingScore);
  counter.updateDisplayedScore();
  EXPECT_FALSE(counter.updatingScore);

  counter.setScore(999);
  // Puts the total below the shown score, which must jump down to 400 rather than count.
  counter.totalScore = 400;
  counter.updatingScore = true;
  counter.updateDisplayedScore();
  EXPECT_EQ(shown(), "400");
  EXPECT_FALSE(counter.updatingScore);
}

TEST_F(ScoreCounter, KillTakesTheFigureAwayAndKeepsTheNumbers) {
  counter.setScore(1234);
  counter.Kill();
  EXPECT_EQ(app.findText("1,234"), nullptr);
  EXPECT_EQ(counter.totalScore, 1234);
  counter.initScore(platform::stage(), 22, -4);
  EXPECT_NE(app.findText("1,234"), nullptr);
}

}  // namespace
}  // namespace game
