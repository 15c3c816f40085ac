#include "PlayFixture.h"
#include "game/model/ScoreManager.h"
#include "game/runtime/AssetSource.h"
#include "game/runtime/Global.h"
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

TEST_F(RealScenes, TrainingPlaysTheGatesFirstSetFromItsPackedAtlas) {
  startFree({.mode = GameMode::DEBUG_MODE});
  EXPECT_EQ(play().selectedPack, 0);
  EXPECT_EQ(play().MAX_ITEMS, engine().itemCounting);
  support::HeadlessStage::screenshot("play-real-gate-training");
  EXPECT_EQ(robot->findAll(3 * play().MAX_ITEMS), play().MAX_ITEMS);
  EXPECT_EQ(engine().missClickCount, 0);
  waitForLevel();
  EXPECT_EQ(play().selectedPack, 1) << "on to the gate's second set";
}

/// One set of one baked scene, entered as the only level of an arcade: every findable shows at a point that a tap
/// reaches, and the level is finished by taps alone, without a wrong one.
class EveryBakedSet : public RealScenes, public testing::WithParamInterface<std::tuple<int, char>> {};

TEST_P(EveryBakedSet, ShowsEachFindableWhereATapReachesItAndIsFinishedByTaps) {
  const auto [scene, set] = GetParam();
  startApp();
  const std::string background = global().graphicsPath + "HO" + std::to_string(scene) + "_BG.jpg";
  if (!global().assetSource->has(background)) GTEST_SKIP() << "scene " << scene << " is not drawn yet";
  startArcadeLevel(scene, set == 'B' ? 'B' : 'A', set == 'C' ? "H" : "CP");
  ASSERT_EQ(play().gameSet, set - 'A' + 1);
  closeStartWindow();
  game->wait(0.5s);
  closeStartWindow();
  int findables = 0;
  for (const auto& item : engine().itemHOAr) {
    const bool findable = item->itemType == ItemType::AS_HO_OBJECT_ID || item->itemType == ItemType::AS_MULTIPLE_ID;
    if (!findable || !item->display->showing()) continue;
    ++findables;
    EXPECT_TRUE(support::PlayRobot::tapPoint(*item->display))
        << "scene " << scene << set << ": the " << item->itemName << " is covered or shows no pixel";
  }
  EXPECT_THAT(findables, Gt(set == 'C' ? 19 : 29));
  robot->findAll(3 * play().MAX_ITEMS);
  ASSERT_TRUE(robot->waitForWindow(10s)) << "scene " << scene << set << ": " << engine().totalItems << " left";
  EXPECT_EQ(windows().activeState, TWindowState::ARCADE_LEVEL_COMPLETE);
  EXPECT_EQ(engine().missClickCount, 0) << "scene " << scene << set << ": every tap found what it aimed at";
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryBakedSet, testing::Combine(testing::Range(1, 31), testing::Values('A', 'B', 'C')),
                         [](const auto& info) {
                           return "HO" + std::to_string(std::get<0>(info.param)) + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace game
