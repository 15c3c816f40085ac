/*
 * Checks the rules that windows share, whatever they contain: which states open one, what is
 * cleared between two of them, when a button acts, and which buttons exist on which screen. The
 * window layer keeps one list of buttons, part of it shared by the screens and part built for the
 * current screen. The progress percentage is tested here on its own.
 */
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/WindowActions.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace game {
namespace {

// Division first, then times 100, cut to a whole number: 171 / 300 x 100 is just below 57.
TEST(Progress, IsTheWholePercentBeforeTheLevel) {
  // The level itself does not count as done: 11 of 20 is 10 / 20, or 50. Level 300 of 300 gives
  // 99, and level 0 gives 0 and not a negative number. For 88, 87 / 300 x 100 falls just below 29
  // and is cut to 28.
  for (auto [level, count, percent] :
       {std::tuple{1, 300, 0}, std::tuple{88, 300, 28}, std::tuple{172, 300, 56}, std::tuple{175, 300, 57},
        std::tuple{300, 300, 99}, std::tuple{0, 300, 0}, std::tuple{11, 20, 50}}) {
    EXPECT_EQ(progressPercent(level, count), percent) << level << " of " << count;
  }
}

TEST_F(OnTheMenu, AStateWithoutAWindowOnlyBecomesTheActiveOne) {
  for (const TWindowState dormant :
       {TWindowState::SHOW_MINIGAME, TWindowState::STAMP_EVENT, TWindowState::MIRROR_PLAY, TWindowState::MAGICLENS_PLAY,
        TWindowState::MIRROR_MODE, TWindowState::UNLOCK_EXTRAS_INFO}) {
    layer().showWindow(dormant);
    EXPECT_EQ(layer().activeState, dormant);
    EXPECT_FALSE(windowOpen());
  }
}

TEST_F(OnTheMenu, AWindowShowsNothingThatTheOneBeforeLeft) {
  layer().showWindow(TWindowState::HOWTOPLAY);
  EXPECT_TRUE(robot.shows(support::words("W_howtoplay_title")));
  layer().showWindow(TWindowState::CHOOSE_DIFFICULTY);
  EXPECT_FALSE(robot.shows(support::words("W_howtoplay_title")));
  layer().showWindow(TWindowState::CHANGE_PLAYER);
  // Both texts belong to the difficulty window, which the list has just replaced.
  EXPECT_FALSE(robot.shows(support::words("W_casual_difficulty")));
  EXPECT_FALSE(robot.shows(support::words("W_gamedifficulty_info")));
}

TEST_F(OnTheMenu, AButtonActsWhenTheFingerGoesDownAndNotAgainWhenItLifts) {
  robot.press("EXIT");
  TNonStateButton& no = *robot.button("NO");
  // A press without a release is enough to close the window. The second half lifts the finger over
  // the same button without a press, and the window stays.
  game.press(support::HeadlessStage::centerOf(no));
  EXPECT_FALSE(windowOpen());
  robot.press("EXIT");
  game.release(support::HeadlessStage::centerOf(no));
  EXPECT_TRUE(windowOpen());
}

TEST_F(OnTheMenu, LeavingAScreenTakesItsButtonsAwayAndTheNextOneBuildsItsOwn) {
  PlayStandIn play;
  // The menu has six buttons of its own; the rest of the list stays through a screen change. The
  // play screen then adds four, and the menu its six again.
  const std::size_t shared = layer().widgets().buttonAr.size() - 6;
  game.goTo(play);
  EXPECT_EQ(layer().widgets().buttonAr.size(), shared + 4);
  EXPECT_TRUE(layer().widgets().soundButton);
  EXPECT_FALSE(layer().widgets().classicButton);
  game.goTo(support::mainMenu());
  EXPECT_EQ(layer().widgets().buttonAr.size(), shared + 6);
  EXPECT_FALSE(layer().widgets().soundButton);
}

}  // namespace
}  // namespace game
