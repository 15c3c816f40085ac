#include "PlayFixture.h"
#include "game/model/ScoreManager.h"
#include "game/windows/TWindowDisplay.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Gt;

/// The scenes as the bake makes them, played by the robot as a player would.
class RealScenes : public PlayTest {
 protected:
  void SetUp() override { realScenes = true; }
  void finishLevel(const std::string& picture) {
    closeStartWindow();
    game->wait(0.5s);
    closeStartWindow();
    robot->findOne();
    game->wait(1.5s);
    support::HeadlessStage::screenshot(picture);
    robot->findAll(3 * play().MAX_ITEMS);
    ASSERT_TRUE(robot->waitForWindow(10s)) << engine().totalItems << " left";
  }
};

TEST_F(RealScenes, AFreeClassicGameAtTheGateByPicture) {
  startFree({});
  EXPECT_EQ(play().selectedPack, 0);
  finishLevel("play-real-gate-picture");
  EXPECT_EQ(windows().activeState, TWindowState::LEVEL_COMPLETE);
  EXPECT_EQ(engine().missClickCount, 0) << "every tap found what it aimed at";
}

TEST_F(RealScenes, AChallengingGameAtTheGateByWord) {
  startFree({.find = FindMode::WORD_MODE, .difficulty = Difficulty::CHALLENGE_DIFFICULTY});
  EXPECT_EQ(play().gameSet, 2);
  finishLevel("play-real-gate-words");
  EXPECT_EQ(windows().activeState, TWindowState::LEVEL_COMPLETE);
}

TEST_F(RealScenes, TheFirstStoryLevelInTheBasement) {
  startCampaign(false);
  EXPECT_EQ(play().selectedPack, 4);
  finishLevel("play-real-basement");
  EXPECT_EQ(windows().activeState, TWindowState::STORY_LEVEL_COMPLETE);
}

TEST_F(RealScenes, TheFirstArcadeLevelAtTheFarmHouseBySilhouette) {
  startCampaign(true);
  EXPECT_EQ(play().selectedPack, 15);
  finishLevel("play-real-farmhouse-silhouettes");
  EXPECT_EQ(windows().activeState, TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_THAT(scoreManager().totalScore, Gt(12 * 200 - 1));
}

TEST_F(RealScenes, TheStorysItemHuntAtTheFarmHouse) {
  startCampaign(false, 9);
  EXPECT_EQ(context().gameMode, GameMode::SPECIAL_MODE);
  finishLevel("play-real-farmhouse-hunt");
  EXPECT_EQ(windows().activeState, TWindowState::STORY_LEVEL_COMPLETE);
}

}  // namespace
}  // namespace game
