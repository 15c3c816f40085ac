/*
 * Drives the menu, credits, achievements and splash screens as a player would, by tapping stage
 * coordinates or pressing captions, and then reads back which screen is current and which texts
 * are showing. The menu tests share a fixture that starts a fresh game for each of them, while the
 * splash test builds its own because it has to take the menu down first. After an action that
 * starts a transition, the tests step or settle the game before they look at the result.
 */
#include <gmock/gmock.h>

#include "game/model/ConstClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/Global.h"
#include "game/screens/AchievementScreen.h"
#include "game/screens/Credits.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/dumLoading.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/Movie.h"
#include "platform/display/Sprite.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"
#include "tests/support/game/WindowRobot.h"

namespace game {
namespace {

using namespace std::chrono_literals;

Screen* current() { return support::currentScreen(); }

// The robot is built from the game, so the game has to be declared first: members are constructed
// in this order and destroyed in reverse.
struct Menu : testing::Test {
  support::RunningGame game;
  support::WindowRobot robot{game};
};

TEST_F(Menu, TheGameStartsOnTheMenuWithItsParticlesAndAGreeting) {
  EXPECT_EQ(current(), &support::mainMenu());
  EXPECT_TRUE(support::particlesMade());
  EXPECT_TRUE(robot.shows("Please tap here to create New Profile!"));
  EXPECT_TRUE(support::calmMusicPlaying());
}

TEST_F(Menu, TheCreditsNameWhatMadeTheGameAndGoAtATap) {
  // The menu's round of buttons is addressed on a grid of 86 units from (80, 350): sound sits at
  // the origin, achievements one step down, and credits one step down and one across, at (166,
  // 436).
  game.tap({80 + 86, 350 + 86});
  game.step();
  Credits& credits = support::credits();
  ASSERT_TRUE(credits.creditsContainer->visible);
  support::HeadlessStage::screenshot("screen-credits");
  for (const char* heading :
       {"PRODUCERS", "GAME CONCEPT", "LEAD ARTIST", "PROGRAMMERS", "GRAPHIC ARTISTS", "BGM and SFX"}) {
    EXPECT_TRUE(robot.shows(heading)) << heading;
  }
  // The texts are joined into one string because each credit is only part of what is shown, and a
  // substring search finds it wherever it stands.
  const std::vector<std::string> words = robot.texts();
  std::string all;
  for (const std::string& line : words) all += line + "\n";
  for (const char* credit : {"Apache-2.0", "Fluent Emoji 3D, MIT", "Johan Melin, CC BY 4.0", "Judson, OFL-1.1",
                             "soundfont, MIT", "resvg and sharp"}) {
    EXPECT_THAT(all, testing::HasSubstr(credit));
  }
  // The tap lands away from the menu buttons used here, and it must close the credits without
  // opening a window in their place.
  game.tap({900, 100});
  game.step();
  EXPECT_FALSE(credits.creditsContainer->visible);
  EXPECT_FALSE(support::windowOpen());
}

TEST_F(Menu, TheSoundButtonMutesForTheRun) {
  game.tap({80, 350});
  EXPECT_TRUE(support::muted());
  // The same point is tapped again, since the button is a toggle.
  game.tap({80, 350});
  EXPECT_FALSE(support::muted());
}

TEST_F(Menu, AchievementsWithoutAProfileSayHowToGetSome) {
  game.tap({80, 350 + 86});
  robot.settle();
  ASSERT_EQ(current(), &support::achievementScreen());
  EXPECT_TRUE(robot.shows("NO ACHIEVEMENTS YET"));
  support::HeadlessStage::screenshot("screen-achievements-none");
  // This is the badge that tells its progress once there is a profile. Without one, tapping it
  // must leave the hint in place.
  game.tap({212, 170});
  EXPECT_TRUE(robot.shows("NO ACHIEVEMENTS YET"));
  robot.press("BACK");
  robot.settle();
  EXPECT_EQ(current(), &support::mainMenu());
}

TEST_F(Menu, ABadgeTellsItsProgressOrWhatWasDone) {
  robot.createProfile("Ada");
  robot.press("SELECT");
  TPlayer& player = support::profile();
  // The profile is changed directly before the screen is opened: one badge counts as earned, the
  // other stands at 1234 of 2000, which the screen writes as 1,234/2,000.
  player.unlocked[int(AchievementId::ADDICTED)] = true;
  player.achievementCounter[int(AchievementId::ITEM_HUNTER)] = 1234;
  game.tap({80, 350 + 86});
  robot.settle();
  game.tap({212, 170});
  EXPECT_TRUE(robot.shows("You've found 1,234/2,000 Hidden Objects!"));
  support::HeadlessStage::screenshot("screen-achievements-progress");
  // An earned badge describes the feat in the past tense and shows no count.
  game.tap({412, 170});
  EXPECT_TRUE(robot.shows("You've accumulated 500,000 score!"));
  // A tap beside the badges has to clear the text of the last one.
  game.tap({900, 420});
  EXPECT_FALSE(robot.shows("ADDICTED"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(StartScreen, TheSplashHoldsTheLogoThenPlaysItsClipToTheEndAndLeavesForTheMenu) {
  support::RunningGame game;
  support::WindowRobot robot{game};
  Screen& start = support::startScreen();
  // The running game already stands on its menu, so the menu is killed before the splash is
  // entered by hand, with PreStart ahead of Start.
  support::mainMenu().Kill();
  support::splashShown(true);
  start.PreStart();
  start.Start();
  game.wait(1s);
  support::HeadlessStage::screenshot("screen-splash-logo");
  EXPECT_EQ(current(), &start);
  // Together with the first second this makes 3.5 seconds, by which time the clip has replaced the
  // logo but has not reached its last frame.
  game.wait(2500ms);
  support::HeadlessStage::screenshot("screen-splash-clip");
  const auto clips = support::HeadlessStage::showing<platform::Movie>();
  // A fatal check, because front() on an empty list would be undefined.
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_LT(clips.front()->currentFrame(), clips.front()->totalFrames());
  robot.settle();
  EXPECT_EQ(current(), &support::mainMenu());
  EXPECT_TRUE(support::HeadlessStage::showing<platform::Movie>().empty());
  // Puts the flag back to false after the run that needed it.
  support::splashShown(false);
}

}  // namespace
}  // namespace game
