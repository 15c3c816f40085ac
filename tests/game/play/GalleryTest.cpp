/*
 * Plays the opening of a level on the game's own baked scenes and saves a screenshot of it, then
 * checks that no window is left open. Two parameterised suites share one fixture: the first walks
 * through the free game modes, the second enters campaign modes through an arcade table of one
 * level. In both, the test starts the level, findTwo gets past the opening windows and makes the
 * finds, and the picture comes last. A row's name goes into the test's name and the screenshot's
 * name, so it must be unique within its table.
 */
#include "PlayFixture.h"
#include "game/model/ConstClass.h"
#include "game/windows/TWindowDisplay.h"
#include "tests/support/game/Reads.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct Shot {
  const char* name;
  FreeGame free;
  bool zoomed = false;
};

// Each free mode at the baked Gate, a moment after its first find.
const Shot kShots[] = {
    {"Picture", {}},
    {"Silhouette", {.find = FindMode::SILHOUETTE_MODE}},
    {"Word", {.find = FindMode::WORD_MODE}},
    {"Anagram", {.find = FindMode::WORDANAGRAM_MODE}},
    {"ChallengingPicture", {.difficulty = Difficulty::CHALLENGE_DIFFICULTY}},
    {"Mirrored", {.mirror = true}},
    {"MirroredZoomed", {.mirror = true}, true},
    {"MagicLens", {.lens = true}},
    {"MagicLensZoomed", {.lens = true}, true},
    {"Negative", {.mode = GameMode::NEGATIVE_MODE, .find = FindMode::NEGATIVE_MODE}},
    {"HalfBaked", {.mode = GameMode::HALFBAKED_MODE, .find = FindMode::HALFBAKED_MODE}},
    {"Night", {.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE}},
    {"NightZoomed", {.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE}, true},
    {"Mystery", {.mode = GameMode::MYSTERY_MODE, .find = FindMode::MYSTERY_MODE}},
    {"Memory", {.mode = GameMode::MEMORY_MODE}},
    {"MemoryFlash", {.mode = GameMode::MEMORYFLASH_MODE}},
};

/// Plays the opening of a level at a baked scene: past its windows, two things found, their flights landed.
class GalleryTest : public PlayTest {
 protected:
  // Replaces the base SetUp, so no plain scenes are added. The flag must be set before startApp
  // runs, which reads it to choose the app folder.
  void SetUp() override { realScenes = true; }
  void findTwo() {
    closeStartWindow();
    game->wait(0.5s);
    // Another window may have opened during the half second, so this closes again; the call
    // returns at once when none is open.
    closeStartWindow();
    ASSERT_TRUE(robot->findOne());
    game->wait(support::gameMode() == GameMode::MEMORYFLASH_MODE ? 2.6s : 0.3s);
    robot->findOne();
    game->wait(0.25s);
  }
};

class Gallery : public GalleryTest, public testing::WithParamInterface<Shot> {};

TEST_P(Gallery, ShowsTheModeInPlayAtTheGate) {
  const Shot& shot = GetParam();
  startFree(shot.free);
  const std::string name = "play-gate-" + std::string(shot.name);
  // Taken before findTwo, because closing the start window puts the list to memorise away.
  if (shot.free.mode == GameMode::MEMORY_MODE) support::HeadlessStage::screenshot(name + "-memorising");
  ASSERT_NO_FATAL_FAILURE(findTwo());
  if (shot.zoomed) {
    game->wheel({700, 320}, 20);
    game->step();
    // With the lens on, a drag moves the lens window and not the view, so the lens shot is only
    // zoomed.
    if (!shot.free.lens) game->drag({700, 320}, {640, 300}, 3);
  }
  support::HeadlessStage::screenshot(name);
  EXPECT_FALSE(support::windowOpen());
}

INSTANTIATE_TEST_SUITE_P(EveryMode, Gallery, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<Shot>& info) { return info.param.name; });

/// The modes that only the campaigns play, each at a baked scene of its own.
struct CampaignShot {
  const char* name;
  int scene;
  char set;
  const char* code;
};

const CampaignShot kCampaignShots[] = {
    {"basement-Express", 5, 'A', "E"},  {"farmhouse-ItemHunt", 16, 'A', "H"},  {"windmill-Bonus", 18, 'B', "B"},
    {"attic-MemoryFlash", 6, 'A', "F"}, {"pumpkinfield-Memory", 17, 'A', "M"},
};

class CampaignGallery : public GalleryTest, public testing::WithParamInterface<CampaignShot> {};

TEST_P(CampaignGallery, ShowsTheModeInPlay) {
  const CampaignShot& shot = GetParam();
  startArcadeLevel(shot.scene, shot.set, shot.code);
  const std::string name = "play-" + std::string(shot.name);
  // A failed ASSERT inside findTwo leaves only findTwo; this wrapper makes it stop the test before
  // the screenshot too.
  ASSERT_NO_FATAL_FAILURE(findTwo());
  support::HeadlessStage::screenshot(name);
  EXPECT_FALSE(support::windowOpen());
}

INSTANTIATE_TEST_SUITE_P(CampaignModes, CampaignGallery, testing::ValuesIn(kCampaignShots),
                         [](const testing::TestParamInfo<CampaignShot>& info) {
                           std::string name = info.param.name;
                           // GoogleTest takes no hyphens in parameter names, so
                           // "attic-MemoryFlash" becomes "atticMemoryFlash" here while the
                           // screenshot keeps the hyphen.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace game
