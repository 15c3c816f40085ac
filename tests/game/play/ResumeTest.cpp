#include "PlayFixture.h"
#include "game/model/ScoreManager.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/windows/TWindowDisplay.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::Not;

struct ResumeRow {
  const char* name;
  FreeGame free;
  bool keepsLists;  ///< The memory modes play their scene afresh.
};

const ResumeRow kResumed[] = {
    {"Classic", {}, true},
    {"ClassicByWord", {.find = FindMode::WORD_MODE}, true},
    {"Mirrored", {.mirror = true}, true},
    {"MagicLens", {.lens = true}, true},
    {"Negative", {.mode = GameMode::NEGATIVE_MODE, .find = FindMode::NEGATIVE_MODE}, true},
    {"HalfBaked", {.mode = GameMode::HALFBAKED_MODE, .find = FindMode::HALFBAKED_MODE}, true},
    {"Night", {.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE}, true},
    {"Mystery", {.mode = GameMode::MYSTERY_MODE, .find = FindMode::MYSTERY_MODE}, true},
    {"Survival", {.mode = GameMode::SURVIVAL_MODE}, true},
    {"Memory", {.mode = GameMode::MEMORY_MODE}, false},
    {"MemoryFlash", {.mode = GameMode::MEMORYFLASH_MODE}, false},
};

class Resume : public PlayTest, public testing::WithParamInterface<ResumeRow> {
 protected:
  void SetUp() override {
    for (int scene = 1; scene <= 30; ++scene) scenes.addPlainScene(scene);
  }
};

TEST_P(Resume, LeavingMidLevelAndContinuingGivesBackWhatWasSaved) {
  const ResumeRow& row = GetParam();
  startFree(row.free);
  closeStartWindow();
  game->wait(0.5s);
  closeStartWindow();
  robot->findOne();
  game->wait(1.5s);
  robot->findOne();
  game->wait(1.5s);
  const std::vector<int> listed = *engine().listedItemAr;
  const std::vector<int> found = *engine().itemFoundAr;
  const int scene = play().selectedPack;
  const double clock = play().gameDuration;
  const int score = scoreManager().totalScore;
  const FindMode find = context().HOMode;
  ASSERT_THAT(found, Not(IsEmpty()));

  game->restart();
  continueFree(row.free);
  EXPECT_EQ(play().selectedPack, scene);
  EXPECT_EQ(context().HOMode, find);
  if (row.keepsLists) {
    EXPECT_EQ(*engine().listedItemAr, listed);
    EXPECT_EQ(*engine().itemFoundAr, found);
    EXPECT_EQ(engine().itemFoundCount, static_cast<int>(found.size()));
    EXPECT_NEAR(play().gameDuration, clock, 0.5) << "less the fade-in";
    EXPECT_EQ(scoreManager().totalScore, score);
  } else {
    EXPECT_THAT(*engine().itemFoundAr, IsEmpty());
    EXPECT_EQ(play().gameDuration, play().totalTime);
  }
  if (!row.keepsLists) return;
  for (const int id : found) {
    const auto& item = *engine().itemHOAr[static_cast<std::size_t>(id)]->display;
    EXPECT_LT(item.x, -400) << "a found item stays out of the scene";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Resume, testing::ValuesIn(kResumed),
                         [](const testing::TestParamInfo<ResumeRow>& info) { return info.param.name; });

TEST_F(PlayTest, AContinuedCampaignLevelComesBackWithItsLevelListsAndClock) {
  for (const int scene : {5, 16}) scenes.addPlainScene(scene);
  for (const bool arcade : {true, false}) {
    startCampaign(arcade);
    closeStartWindow();
    robot->findOne();
    game->wait(1.5s);
    const std::vector<int> found = *engine().itemFoundAr;
    const double clock = play().gameDuration;
    game->restart();
    continueCampaign(arcade);
    const TGlobalClass& c = context();
    EXPECT_EQ(arcade ? c.currentLevelArcade : c.currentLevelStory, 1) << arcade;
    EXPECT_EQ(play().selectedPack, arcade ? 15 : 4);
    EXPECT_EQ(*engine().itemFoundAr, found) << arcade;
    EXPECT_NEAR(play().gameDuration, clock, 0.5) << arcade;
  }
}

// Its first save is made as the new game's first level is built, before anything was played of it.
TEST_F(PlayTest, MendANewCampaignStoppedAtItsFirstSaveGoesOnWithTheLevelsWholeClock) {
  for (const int scene : {5, 16}) scenes.addPlainScene(scene);
  for (const bool arcade : {true, false}) {
    startCampaign(arcade);
    const double whole = play().gameDuration;
    ASSERT_GT(whole, 10);
    game->crashAndRestart();
    continueCampaign(arcade);
    EXPECT_NEAR(play().gameDuration, whole, 0.5) << arcade;
    closeStartWindow();
    game->wait(0.5s);
    EXPECT_FALSE(play().gameOver) << arcade;
  }
}

}  // namespace
}  // namespace game
