// The whole story, played by the robot from a new profile to the ending, on the scenes that are drawn and plain
// ones for the others.
#include <algorithm>
#include <tuple>

#include <gmock/gmock.h>

#include "game/model/TPlayer.h"
#include "game/screens/StoryPath.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/StoryRobot.h"
#include "tests/support/game/WindowRobot.h"

namespace game {
namespace {

/// What comes before each level that has something before it, in the story's order.
const std::map<int, std::vector<std::string>> kBefore = {
    {1, {"conversation 0 at HO5_BG", "painting 0 at Farm_BG", "conversation 1 at HO5_BG"}},
    {3, {"conversation 2 at HO9_BG"}},
    {5, {"conversation 3 at HO5_BG"}},
    {6, {"painting 1 at Farm_BG", "conversation 4 at HO16_BG"}},
    {8, {"conversation 5 at HO18_BG"}},
    {10, {"conversation 6 at HO17_BG"}},
    {11, {"conversation 7 at HO18_BG"}},
    {13, {"conversation 8 at HO17_BG"}},
    {15, {"conversation 9 at HO16_BG"}},
    {16, {"conversation 10 at HO16_BG", "painting 2 at GhostTown_BG"}},
    {18, {"conversation 11 at HO2_BG"}},
    {20, {"conversation 12 at HO6_BG"}},
    {21, {"painting 3 at GhostTown_BG", "conversation 13 at HO19_BG"}},
    {23, {"conversation 14 at HO21_BG"}},
    {25, {"conversation 15 at HO20_BG"}},
    {26, {"conversation 16 at HO21_BG"}},
    {28, {"conversation 17 at HO20_BG"}},
    {30, {"conversation 18 at HO19_BG"}},
    {31, {"conversation 19 at HO19_BG", "painting 4 at LostCity_BG"}},
    {33, {"conversation 20 at HO11_BG"}},
    {35, {"conversation 21 at HO5_BG"}},
    {36, {"painting 5 at LostCity_BG", "conversation 22 at HO22_BG"}},
    {40, {"conversation 23 at HO23_BG"}},
    {41, {"conversation 24 at HO24_BG"}},
    {42, {"conversation 25 at HO22_BG"}},
    {45, {"conversation 26 at HO22_BG"}},
    {46, {"conversation 27 at HO22_BG", "painting 6 at Medieval_BG"}},
    {50, {"conversation 28 at HO3_BG"}},
    {51, {"painting 7 at Medieval_BG", "conversation 29 at HO25_BG"}},
    {55, {"conversation 30 at HO26_BG"}},
    {56, {"conversation 31 at HO27_BG"}},
    {58, {"conversation 32 at HO26_BG"}},
    {60, {"conversation 33 at HO25_BG"}},
    {61, {"conversation 34 at HO25_BG", "painting 8 at Ocean_BG"}},
    {63, {"conversation 35 at HO2_BG"}},
    {65, {"conversation 36 at HO11_BG"}},
    {66, {"painting 9 at Ocean_BG", "conversation 37 at HO30_BG"}},
    {68, {"conversation 38 at HO28_BG"}},
    {70, {"conversation 39 at HO29_BG"}},
    {71, {"conversation 40 at HO30_BG"}},
    {75, {"conversation 41 at HO29_BG"}},
    {kFinaleLevel, {"conversation 42 at HO29_BG", "painting 10 at Ocean_BG", "door"}},
};

/// The road through the whole story: every level and board in turn, what comes before each, and the ending.
std::vector<std::string> storyRoad() {
  std::vector<std::string> road;
  for (int level = 1; level <= kFinaleLevel; ++level) {
    if (const auto before = kBefore.find(level); before != kBefore.end()) {
      road.insert(road.end(), before->second.begin(), before->second.end());
    }
    if (level == kFinaleLevel) break;
    road.push_back((level % 5 == 0 ? "board " : "level ") + std::to_string(level));
    // The lesson of the eleventh level opens the journal.
    if (level == 11) road.push_back("journal");
  }
  road.push_back("ending");
  return road;
}

class StoryMarathon : public testing::Test {
 protected:
  void SetUp() override {
    scenes.addEveryScene();
    platform::RuntimeOptions options;
    options.appFolder = scenes.appFolder();
    game = std::make_unique<support::RunningGame>(support::aloneSettings(), options);
    support::WindowRobot hand(*game);
    hand.createProfile("Robin");
    hand.press("SELECT");
    robot = std::make_unique<support::StoryRobot>(*game);
  }

  /// The story is over: it waits at its start for the next run, and the ending can be watched.
  void expectStoryOver() {
    const TPlayer& player = support::profile();
    EXPECT_TRUE(player.tamat);
    EXPECT_FALSE(player.story.started);
    EXPECT_EQ(player.story.currentLevel, 1);
    robot->watchEnding();
    EXPECT_EQ(robot->road, storyRoad());
    RecordProperty("retries", robot->retries);
    RecordProperty("skippedBoards", robot->skippedBoards);
    std::printf("played again after a loss: %d, boards skipped: %d\n", robot->retries, robot->skippedBoards);
    support::printScores(robot->scores());
  }

  support::FixtureScenes scenes;
  std::unique_ptr<support::RunningGame> game;
  std::unique_ptr<support::StoryRobot> robot;
};

TEST_F(StoryMarathon, TheRobotPlaysTheWholeStoryFromANewProfileToTheEnding) {
  robot->startStory();
  EXPECT_FALSE(robot->playOn());
  expectStoryOver();
}

TEST_F(StoryMarathon, TheStoryKeepsItsRoadWhenTheAppIsRestartedBeforeEveryLevel) {
  robot->startStory();
  int restarts = 0;
  int level = 0;
  while (robot->playOn([&level](int next) { return level = next, true; })) {
    game->restart();
    if (level == 22) {
      // The profile still tells where the story stands: the conversation and the paintings met by level 22.
      const TPlayer& player = support::profile();
      EXPECT_EQ(std::tuple(player.lastScene, player.lastPaintScene, player.scenePainting), std::tuple(13, 4, 1));
    }
    robot->continueStory();
    ++restarts;
  }
  EXPECT_EQ(restarts, 76);
  expectStoryOver();
}

using StoryStretch = StoryMarathon;

TEST_F(StoryStretch, TheFirstChapterThroughItsBoardAndPaintingToTheSeventhLevel) {
  robot->startStory();
  EXPECT_TRUE(robot->playOn([](int level) { return level == 7; }));
  const std::vector<std::string> road = storyRoad();
  EXPECT_EQ(robot->road, std::vector(road.begin(), std::ranges::find(road, "level 7")));
}

}  // namespace
}  // namespace game
