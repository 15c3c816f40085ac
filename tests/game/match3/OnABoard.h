// A profile on the menu with a campaign's match-3 board a step away, shared by the tests of the boards' screens.
#pragma once

#include <map>
#include <string>

#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3MiniGameArcade.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/game/Match3Robot.h"
#include "tests/support/game/Match3Strategy.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {

/// A profile on the menu, about to play a campaign's match-3 level.
struct OnABoard : OnTheMenu {
  OnABoard() { makeProfile("Ada"); }
  explicit OnABoard(const platform::RuntimeOptions& options) : OnTheMenu(options) { makeProfile("Ada"); }

  void openStory(int level, int tutorStep = Match3MiniGame::kTutorialDone) {
    support::inStoryLevel(level);
    support::storyBoardLessonAt(tutorStep);
    game.goTo(support::storyBoard());
  }
  void openArcade(int level) {
    support::inArcadeLevel(level);
    game.goTo(support::arcadeBoard());
  }
  /// Leaves for the menu and comes back, which takes the board up from the profile.
  void reopen(Screen& board) {
    game.goTo(support::mainMenu());
    game.goTo(board);
  }
  /// Plays story level 5's board, started with one move of energy left, to its loss.
  void loseStoryBoard() {
    openStory(5);
    support::storyBoardMovesLeft(1);
    reopen(support::storyBoard());
    robot.press("START");
    hand.playToTheEnd();
  }

  static Match3Screen& screen() { return support::Match3Robot::screen(); }
  static Match3Board& board() { return *screen().board(); }
  static const Match3MiniGameArcade& arcade() { return support::arcadeBoard(); }

  /// Still, full, free of runs, every tile in its cell, and with a move to make.
  static void expectSoundAtRest() {
    const Match3Board& shown = board();
    ASSERT_TRUE(shown.still());
    ASSERT_TRUE(shown.tiles().atRest());
    const Match3Grid kinds = shown.tiles().kinds();
    EXPECT_TRUE(lookForMatches(kinds).empty());
    EXPECT_FALSE(support::matchingSwaps(kinds).empty());
    for (const Match3Object& tile : shown.tiles()) {
      EXPECT_DOUBLE_EQ(tile.x, shown.variant().cellX(tile.cell.col));
      EXPECT_NEAR(tile.y, shown.variant().cellY(tile.cell.row), 0.81);
    }
  }

  /// The buttons that show, by caption, with where they stand.
  static std::map<std::string, platform::Point> buttonsShown() {
    std::map<std::string, platform::Point> shown;
    for (const TNonStateButton* button : support::HeadlessStage::showing<TNonStateButton>()) {
      shown[button->_text->text()] = support::HeadlessStage::centerOf(*button);
    }
    return shown;
  }

  PlayStandIn play;
  support::Match3Robot hand{game};
};

}  // namespace game
