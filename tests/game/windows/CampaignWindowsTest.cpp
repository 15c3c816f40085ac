/*
 * Presses the main menu's arcade, story and exit buttons by caption and checks which window opens
 * and what the choice leaves behind. CampaignEntry supplies a profile and a PlayStandIn, so a
 * started game ends on a screen that current() can be compared with. The support helpers set up
 * saved progress before a window opens, since the window's content depends on it. The outcome is
 * then read from the profile and the play state.
 */
#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/screens/DialogScreen.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

struct CampaignEntry : OnTheMenu {
  CampaignEntry() { makeProfile("Ada"); }
  PlayStandIn play;
};

TEST_F(CampaignEntry, ANewArcadeStartsAtItsFirstLevelAtNormal) {
  robot.press("ARCADE");
  EXPECT_EQ(layer().activeState, TWindowState::SHOWARCADE_NO_SAVE);
  shoot("window-arcade-entry");
  robot.press("PLAY!");
  robot.settle();
  EXPECT_EQ(current(), &play);
  EXPECT_TRUE(support::playState().newGame && support::playState().arcadeMode && !support::playState().storyMode);
  EXPECT_EQ(support::playState().gameDifficulty, Difficulty::NORMAL_DIFFICULTY);
  EXPECT_TRUE(support::profile().arcade.started);
}

TEST_F(CampaignEntry, ASavedArcadeShowsItsProgressAndContinues) {
  support::arcadeSaved(88, 1234567);
  robot.press("ARCADE");
  EXPECT_EQ(layer().activeState, TWindowState::SHOWARCADE_SAVED);
  EXPECT_TRUE(robot.shows("Level Progress :\n28%"));
  EXPECT_TRUE(robot.shows("Current Score :\n1,234,567"));
  shoot("window-arcade-saved");
  robot.press("CONTINUE");
  robot.settle();
  EXPECT_EQ(current(), &play);
  EXPECT_TRUE(support::playState().loadGame);
  EXPECT_FALSE(support::playState().newGame);
}

TEST_F(CampaignEntry, AStoredLevelBelowOneContinuesAtTheFirst) {
  support::arcadeSaved(0);
  robot.press("ARCADE");
  robot.press("CONTINUE");
  robot.settle();
  // The stored 0 has to become 1 in the profile itself, not only in the level that gets played.
  EXPECT_EQ(support::profile().arcade.currentLevel, 1);
  EXPECT_EQ(current(), &play);
}

TEST_F(CampaignEntry, StoryProgressCountsTheLevelItself) {
  // Progress is the level out of 75, cut to a whole percent and capped: 38 of 75 is 50.67 and
  // shows 50%, while 76 would be over 101 and stays at 100%.
  for (auto [level, shown] : {std::pair{1, "1%"}, std::pair{75, "100%"}, std::pair{38, "50%"}, std::pair{76, "100%"}}) {
    support::storySaved(level);
    layer().showWindow(TWindowState::SHOWSTORY_SAVED);
    EXPECT_TRUE(robot.shows(std::string("Level Progress :\n") + shown)) << level;
    layer().closeAny();
  }
}

TEST_F(CampaignEntry, StartingOverAsksFirstAndThenWipesTheProfileButItsName) {
  support::arcadeSaved(40, 9000);
  support::starsEarned(120);
  support::modeUnlocked(SaveMode::HalfBaked);
  support::saveTheGame();
  robot.press("ARCADE");
  robot.press("NEW GAME");
  EXPECT_EQ(layer().activeState, TWindowState::CONFIRMARCADE_NEWGAME);
  shoot("window-arcade-start-over");
  robot.press("CANCEL");
  EXPECT_EQ(layer().activeState, TWindowState::SHOWARCADE_SAVED);
  EXPECT_EQ(support::stars(), 120);
  // CANCEL went back to the saved-game window, so the first press asks again and the second one
  // confirms. The 120 stars counted above show that asking alone wipes nothing.
  robot.press("NEW GAME");
  robot.press("NEW GAME");
  robot.settle();
  EXPECT_EQ(support::profile().name, "Ada");
  EXPECT_EQ(support::stars(), 0);
  EXPECT_FALSE(support::profile().halfBakedUnlock);
  EXPECT_TRUE(support::profile().arcade.started);
  EXPECT_TRUE(support::playState().newGame);
  EXPECT_EQ(current(), &play);
}

TEST_F(CampaignEntry, TheExitWindowClosesAndQuits) {
  robot.press("EXIT");
  shoot("window-exit");
  robot.press("NO");
  EXPECT_FALSE(windowOpen());
  robot.press("EXIT");
  robot.press("YES");
  EXPECT_TRUE(platform::runtime().exitRequested());
}

// Level 76 is the story's finale, which has nothing to play: continuing there opens its last conversation.
TEST_F(CampaignEntry, MendContinuingTheStoryAtItsFinaleOpensTheLastConversation) {
  support::storySaved(76, 50);
  robot.press("STORY");
  robot.press("CONTINUE");
  robot.settle();
  EXPECT_EQ(current(), &support::conversation());
}

TEST_F(CampaignEntry, ANewStoryBeginsAtItsFirstLevel) {
  support::storyOver(30, 50);
  robot.press("STORY");
  EXPECT_EQ(layer().activeState, TWindowState::SHOWSTORY_NO_SAVE);
  shoot("window-story-entry");
  robot.press("PLAY!");
  // Read without a settle: the press itself must replace the old level 30 and score 50, before the
  // fade to play is over.
  EXPECT_EQ(support::profile().story.currentLevel, 1);
  EXPECT_EQ(support::profile().story.score, 0);
  EXPECT_TRUE(support::profile().story.started);
}

}  // namespace
}  // namespace game
