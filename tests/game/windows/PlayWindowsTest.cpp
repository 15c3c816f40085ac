/*
 * Checks the windows that open over a level: pause, level summaries, failure, time up, help and
 * the memorise countdown. InPlay enters a PlayStandIn, whose calls list records in order what the
 * windows ask of the play screen, so a test can tell a missing request from a repeated one.
 * Scores, levels and modes are set before a window is shown, because opening a summary already
 * stores progress. The last tests cover touches: what lies under a window, and taps repeated
 * during a fade.
 */
#include "game/model/ConstClass.h"
#include "game/model/StarReward.h"
#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A level under way on the play screen, in the arcade unless a test says otherwise.
struct InPlay : OnTheMenu {
  InPlay() {
    makeProfile("Ada");
    support::inArcade(GameMode::CLASSIC_MODE);
    game.goTo(play);
    // Drops whatever entering the screen recorded, so that a test's list starts with its own
    // window.
    play.calls.clear();
  }
  PlayStandIn play;
};

TEST_F(InPlay, PauseOffersRelaxModeInTheCampaignsOnly) {
  layer().showWindow(TWindowState::PAUSE_GAME);
  shoot("window-pause-arcade");
  EXPECT_TRUE(robot.shows(support::words("W_relax_text_only")));
  EXPECT_THAT(play.calls, ElementsAre("pause"));
  robot.press("RESUME");
  EXPECT_FALSE(windowOpen());
  EXPECT_THAT(play.calls, ElementsAre("pause", "resume"));
  // The mode changes between two openings, so the second pause window has to drop the relax text
  // and show the memory tip instead.
  support::inFreeMode(GameMode::MEMORY_MODE);
  layer().showWindow(TWindowState::PAUSE_GAME);
  shoot("window-pause-memory");
  EXPECT_FALSE(robot.shows(support::words("W_relax_text_only")));
  EXPECT_TRUE(robot.shows(support::words("W_tips_memory")));
}

TEST_F(InPlay, PauseSwitchesSoundAndRelaxMode) {
  layer().showWindow(TWindowState::PAUSE_GAME);
  game.step();
  TNonStateButton& sound = *layer().widgets().soundButton;
  game.tap(sound);
  EXPECT_TRUE(support::muted());
  EXPECT_EQ(sound._text->text(), support::words("W_off_button"));
  game.tap(*layer().widgets().relaxButton);
  EXPECT_TRUE(support::relaxOn());
  EXPECT_TRUE(support::profile().relaxMode);
  // Relax mode must be in the stored slot as soon as it is tapped, before the pause window closes.
  EXPECT_TRUE(support::profileInSlot(0).relaxMode);
  game.tap(sound);
  EXPECT_FALSE(support::muted());
}

TEST_F(InPlay, MainMenuSavesTheGameAndLeaves) {
  layer().showWindow(TWindowState::PAUSE_GAME);
  robot.press("MAIN MENU");
  robot.settle();
  // There is no "resume" between the two: leaving for the menu saves a game that stays paused.
  EXPECT_THAT(play.calls, ElementsAre("pause", "save"));
  EXPECT_EQ(current(), &support::mainMenu());
}

TEST_F(InPlay, TheArcadeSummaryStoresTheNextLevelBeforeThePlayerChooses) {
  support::inArcadeLevel(87);
  play.bonus = 240;
  support::scoreAt(1234567);
  layer().showWindow(TWindowState::ARCADE_LEVEL_COMPLETE);
  // Given while the summary is already open, so the star line has to update itself to "1 (+1)".
  support::starReward().BonusSuccess(1);
  shoot("window-arcade-summary");
  EXPECT_THAT(play.calls, ElementsAre("bonus"));
  const TPlayer& stored = support::profileInSlot(0);
  // Level 87 was finished, and 88 is stored before NEXT LEVEL is pressed, so a player who quits at
  // the summary doesn't lose the step.
  EXPECT_EQ(stored.arcade.currentLevel, 88);
  EXPECT_EQ(stored.arcade.score, 1234567);
  // The score on entering the next level is kept beside the running one, as the value a retry goes
  // back to.
  EXPECT_EQ(stored.initScore, 1234567);
  EXPECT_TRUE(stored.forceNewGame);
  // The percentage is that of the new level, 88, the same as the menu shows for a saved arcade at
  // 88.
  EXPECT_TRUE(robot.shows("Level Progress :\n28%"));
  EXPECT_TRUE(robot.shows("Current Score :\n1,234,567"));
  EXPECT_TRUE(robot.shows(support::words("W_bonus_score") + "\n240"));
  EXPECT_TRUE(robot.shows("Your Stars: 1 (+1)"));
  robot.press("NEXT LEVEL");
  EXPECT_THAT(play.calls, ElementsAre("bonus", "next"));
}

TEST_F(InPlay, NoBonusLineWithoutABonus) {
  support::inStoryLevel(3);
  play.bonus = 0;
  layer().showWindow(TWindowState::STORY_LEVEL_COMPLETE);
  shoot("window-story-summary");
  // With a bonus of 0 the whole line is left out rather than shown as zero. Progress is stored all
  // the same, from level 3 to 4.
  EXPECT_FALSE(robot.shows(support::words("W_bonus_score") + "\n0"));
  EXPECT_EQ(support::profileInSlot(0).story.currentLevel, 4);
}

TEST_F(InPlay, MendARetryGoesBackToThisCampaignsScoreAtTheLevelsStart) {
  // The story's level begins first, then the arcade's: each retry must find its own campaign's score.
  support::inStoryLevel(2);
  // The story's next level starts at 200 and the arcade's at 5000. Failing the story at 650 must
  // go back to 200: neither the failed score nor the arcade's later one.
  support::scoreAt(200);
  layer().showWindow(TWindowState::STORY_LEVEL_COMPLETE);
  support::inArcadeLevel(4);
  support::scoreAt(5000);
  layer().showWindow(TWindowState::ARCADE_LEVEL_COMPLETE);
  support::inStory();
  support::scoreAt(650);
  layer().showWindow(TWindowState::STORY_LEVEL_FAILED);
  shoot("window-story-failed");
  robot.press("TRY AGAIN");
  EXPECT_EQ(support::totalScore(), 200);
  EXPECT_EQ(support::scoreOnShow(), 200);
}

TEST_F(InPlay, TimeUpAlwaysSaysSoAndEndsTheFreeGame) {
  support::inFreeMode(GameMode::CLASSIC_MODE);
  support::gameUnderWay(SaveMode::Classic);
  support::scoreAt(4321);
  // Opened and closed first so that its title would still be there if TIMES_UP didn't set its own.
  layer().showWindow(TWindowState::CONGRATULATIONS);
  layer().closeAny();
  layer().showWindow(TWindowState::TIMES_UP);
  shoot("window-times-up");
  EXPECT_TRUE(robot.shows(support::words("W_timesup_title")));
  EXPECT_FALSE(robot.shows(support::words("W_congrats_title")));
  // This window shows the score without separators, unlike the level summary with its "98,765".
  EXPECT_TRUE(robot.shows(support::words("W_score_text_only") + " 4321"));
  EXPECT_FALSE(support::profile().classic.started);
}

TEST_F(InPlay, FinishingClassicAtChallengingUnlocksMemory) {
  support::inFreeMode(GameMode::CLASSIC_MODE);
  support::atDifficulty(Difficulty::CHALLENGE_DIFFICULTY);
  support::modeLocked(SaveMode::Memory);
  layer().showWindow(TWindowState::CONGRATULATIONS);
  shoot("window-congratulations");
  // The mode is unlocked at once, but its announcement stays due, since the notice is shown on the
  // main menu.
  EXPECT_TRUE(support::unlockNoticeDue(SaveMode::Memory));
  EXPECT_TRUE(support::profile().memoryUnlock);
}

TEST_F(InPlay, AFreeLevelSummaryGoesOn) {
  support::inFreeMode(GameMode::SURVIVAL_MODE);
  support::scoreAt(98765);
  layer().showWindow(TWindowState::LEVEL_COMPLETE);
  shoot("window-level-complete");
  EXPECT_TRUE(robot.shows("Score : 98,765"));
  robot.press("NEXT LEVEL");
  EXPECT_THAT(play.calls, ElementsAre("next"));
}

TEST_F(InPlay, HelpPagesRememberTheLastOneClosed) {
  layer().showWindow(TWindowState::EXPRESS_HELP);
  shoot("window-help-express");
  robot.press(support::words("W_ready_button"));
  EXPECT_EQ(play.lastHelp, TWindowState::EXPRESS_HELP);
  EXPECT_FALSE(windowOpen());
}

TEST_F(InPlay, TheMemoryHelpLeadsIntoTheCountdown) {
  // The number of items sets the length of the countdown, so it must be known before the help page
  // leads on to it.
  support::itemsListed(6);
  layer().showWindow(TWindowState::MEMORY_HELP);
  robot.press(support::words("W_gotit_button"));
  EXPECT_EQ(layer().activeState, TWindowState::SETUP_MEMORY_ITEM);
  EXPECT_TRUE(play.memorizing);
  EXPECT_EQ(play.secondsToMemorize, 18);
  EXPECT_TRUE(robot.shows(support::words("W_memorize_it_info") + " 18 's"))
      << "three seconds for each of the six items";
  shoot("window-memorize");
  robot.press(support::words("W_start_button"));
  EXPECT_FALSE(play.memorizing);
  EXPECT_FALSE(windowOpen());
  EXPECT_THAT(play.calls, ElementsAre("list shown", "list hidden"));
}

TEST_F(InPlay, TapsNeverReachTheScreenUnderAWindow) {
  int taps = 0;
  auto below = play.add<platform::Quad>(200, 200, 0xFF0000);
  below->touched.connect(below->scope(), [&taps](platform::TouchEvent& event) {
    if (event.getTouch(platform::TouchPhase::Began)) ++taps;
  });
  // Moves the quad from the play screen to just below the windows, the nearest place a tap could
  // leak through to. It covers 200 by 200, so the taps at 100, 100 land on it once the window is
  // gone.
  layer().widgets()._blackScreen->parent()->addChildAt(below, layer().indexBelowWindows());
  layer().showWindow(TWindowState::PAUSE_GAME);
  game.tap({100, 100});
  EXPECT_EQ(taps, 0);
  robot.press("RESUME");
  game.tap({100, 100});
  // The same tap now counts, which shows that it was the window that held the first one back.
  EXPECT_EQ(taps, 1);
}

TEST_F(InPlay, ADoubleTapOrATapDuringTheFadeActsOnce) {
  layer().showWindow(TWindowState::PAUSE_GAME);
  TNonStateButton& menuButton = *robot.button("MAIN MENU");
  game.tap(menuButton);
  game.tap(menuButton);
  game.step(3);
  // This third tap comes after three steps, with the fade to the menu under way. A single "save"
  // in the list shows that neither it nor the double tap acted again.
  game.tap(menuButton);
  robot.settle();
  EXPECT_THAT(play.calls, ElementsAre("pause", "save"));
}

}  // namespace
}  // namespace game
