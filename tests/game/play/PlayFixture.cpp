/*
 * Launches the game on made or baked scenes, brings it to a level and helps a robot through that
 * level. The ways in follow one pattern: set up the situation, call PlayView::enter, then wait
 * until the level shows. The game and the robot are shared by these steps, and the robot works on
 * the running game, so it is made after it. Scenes and runtime options must be ready before
 * startApp, which reads them once.
 */
#include "PlayFixture.h"

#include "game/model/ConstClass.h"
#include "game/runtime/Global.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Xml.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Situations.h"

namespace game {

using namespace std::chrono_literals;

void PlayTest::SetUp() {
  scenes.addPlainScene(1);
  scenes.addPlainScene(2);
}

void PlayTest::startApp() {
  platform::RuntimeOptions options = runtime;
  if (!realScenes) options.appFolder = scenes.appFolder();
  game = std::make_unique<support::RunningGame>(support::aloneSettings(), options);
  robot = std::make_unique<support::PlayRobot>(*game);
  // A profile that is already there, as after a restart over the same saves, is kept.
  if (!support::hasProfile()) {
    ASSERT_TRUE(support::createProfile("Robin"));
  }
  support::PlayView::useLevelTables(platform::Xml::load("data/arcade.xml"), platform::Xml::load("data/story.xml"));
}

void PlayTest::startFree(const FreeGame& free) {
  // A running game is reused, so one test can enter several levels in turn.
  if (!game) startApp();
  support::newFreeGameFromTheExtras(free.mode, free.find, free.difficulty, free.mirror, free.lens);
  PlayView::enter();
  waitForLevel();
}

void PlayTest::continueFree(const FreeGame& free) {
  if (!game) startApp();
  support::savedFreeGameFromTheExtras(free.mode, free.mirror, free.lens);
  PlayView::enter();
  waitForLevel();
}

// Needs a game that is already running, since it does not call startApp itself.
void PlayTest::continueCampaign(bool arcade) {
  support::inCampaign(arcade);
  support::continuingTheSavedGame();
  PlayView::enter();
  waitForLevel();
}

void PlayTest::startCampaign(bool arcade, int level) {
  if (!game) startApp();
  support::atDifficulty(Difficulty::NORMAL_DIFFICULTY);
  support::enteredFromTheExtras(false);
  // Level 1 is entered as a new campaign; any other level is set directly, with no new game due.
  if (level == 1) {
    support::inCampaign(arcade);
    support::newGameDue();
  } else {
    if (arcade) {
      support::inArcadeLevel(level);
    } else {
      support::inStoryLevel(level);
    }
    support::noGameDue();
  }
  PlayView::enter();
  waitForLevel();
}

void PlayTest::startArcade(const std::vector<ArcadeRow>& rows) {
  if (!game) startApp();
  std::string table;
  for (const auto& [scene, set, code] : rows) {
    // The row {1, 'A', "E"} gives pack 1, sets A and HOmode E. The code is not escaped, so it must
    // hold no XML special characters.
    table += "<level><pack>" + std::to_string(scene) + "</pack><sets>" + std::string(1, set) + "</sets><HOmode>" +
             code + "</HOmode></level>";
  }
  support::PlayView::playArcadeTable(platform::Xml::parse("<xml>" + table + "</xml>", "a short arcade"));
  startCampaign(true);
}

void PlayTest::waitForLevel() {
  ASSERT_TRUE(game->waitUntil([] { return support::PlayView::shows(); }, 20s));
}

void PlayTest::closeStartWindow() {
  if (!support::windowOpen()) return;
  // The robot reads the list before the window closes, because in Memory mode closing it puts the
  // list away.
  robot->lookAtList();
  // Different windows carry different buttons; the keys are tried in this order until one press
  // succeeds.
  for (const char* key : {"W_gotit_button", "W_ready_button", "W_ok_button", "W_start_button"}) {
    if (robot->press(support::words(key))) break;
  }
  game->step(2);
}

void PlayTest::finishLevel() {
  closeStartWindow();
  game->wait(0.5s);
  closeStartWindow();
  // The floor of 1 keeps the argument at 3 or more even when the level reports no items.
  robot->findAll(3 * std::max(PlayView::itemsToFind(), 1));
  ASSERT_TRUE(robot->waitForWindow(10s));
}

void PlayTest::pressNextLevel() {
  ASSERT_TRUE(robot->press(support::words("W_next_level_button")));
  waitForLevel();
  // What the robot tapped and read belongs to the level before: the next one may give the same ids to other things.
  robot = std::make_unique<support::PlayRobot>(*game);
}

}  // namespace game
