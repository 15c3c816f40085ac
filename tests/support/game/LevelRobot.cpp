/*
 * Plays a level or a board by polling: each turn of a loop reads the window that is up, returns it
 * if it is an ending, and otherwise answers it or makes some progress in the scene or on the
 * board. The two play methods also return when the game changes the screen or fades, and they note
 * the score when an ending shows. A loop that uses up its steps throws.
 */
#include "tests/support/game/LevelRobot.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "game/match3/Match3Board.h"
#include "game/match3/Match3Screen.h"
#include "game/play/GameScreen.h"
#include "tests/support/game/PlayRobot.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace support {
namespace {

using game::TWindowState;

// Bounds on the robot's loops, far beyond what a level or a board takes, so that a game that stops answering fails
// the test with what the robot saw instead of running on.
constexpr int kStepsPerLevel = 400;
constexpr int kStepsPerBoard = 1500;
/// As long as the found logo takes to grow and vanish, with some to spare.
constexpr platform::Seconds kLogoVanishing = 1.2s;

/// The buttons of the windows that come up during a level and lead back to it: a tip, a lesson, the start.
constexpr std::string_view kLevelPrompts[] = {"GOT IT!", "READY!", "OK", "START"};

// An ending left out of this list would be taken for a window in the way, and the loops would run
// on until their steps are used up. NONE must stay out, since it would end a level at its first
// step.
constexpr TWindowState kEndings[] = {
    TWindowState::LEVEL_COMPLETE,
    TWindowState::BONUS_LEVEL_COMPLETE,
    TWindowState::BONUS_LEVEL_FINISHED,
    TWindowState::TIMES_UP,
    TWindowState::CONGRATULATIONS,
    TWindowState::ARCADE_LEVEL_COMPLETE,
    TWindowState::ARCADE_LEVEL_COMPLETE_ADS,
    TWindowState::ARCADE_LEVEL_FAILED,
    TWindowState::ARCADE_COMPLETE_ALL,
    TWindowState::STORY_LEVEL_COMPLETE,
    TWindowState::STORY_LEVEL_COMPLETE_ADS,
    TWindowState::STORY_LEVEL_FAILED,
    TWindowState::MATCH3_COMPLETE,
    TWindowState::MATCH3_FAILED,
};

game::Screen* current() { return support::currentScreen(); }

}  // namespace

void printScores(const std::vector<int>& scores) {
  std::printf("scores:");
  for (const int score : scores) std::printf(" %d", score);
  std::printf("\n");
}

bool LevelRobot::endsALevel(TWindowState state) { return std::ranges::count(kEndings, state) > 0; }

void LevelRobot::stuck(const std::string& where) const {
  HeadlessStage::screenshot("level-robot-stuck");
  throw std::runtime_error("the robot got nowhere " + where + ", under window " +
                           std::to_string(static_cast<int>(windowUp())));
}

TWindowState LevelRobot::ended(TWindowState state) {
  scores.push_back(totalScore());
  return state;
}

TWindowState LevelRobot::playLevel(const Aside& aside) {
  const game::Screen* play = &support::playScreen();
  // One finder serves the whole call, because its memory of the list and of the things tapped has
  // to last from step to step.
  PlayRobot finder(stage_);
  for (int step = 0;; ++step) {
    if (step == kStepsPerLevel) stuck("on scene " + std::to_string(PlayView::scene()));
    const TWindowState state = windowUp();
    // The ending is checked before the screen, so a level that ends during a fade still reports
    // its window.
    if (endsALevel(state)) return ended(state);
    if (current() != play || support::fading()) return TWindowState::NONE;
    if (aside && aside()) continue;
    if (state == TWindowState::NONE) {
      if (tapLogos && finder.findLogo()) {
        stage_.wait(kLogoVanishing);
        continue;
      }
      // The budget counts taps, wrong guesses included: 5 things left allow 15 taps, and a count
      // of 0 still allows 3.
      finder.findAll(3 * std::max(PlayView::itemsToFind(), 1));
      continue;
    }
    // Read the list before pressing the button: the finder falls back on what it read here once no
    // list shows.
    finder.lookAtList();
    if (!windows_.pressAny(kLevelPrompts)) stage_.wait(0.5s);
    stage_.step(2);
  }
}

TWindowState LevelRobot::loseLevel() {
  for (int step = 0;; ++step) {
    if (step == kStepsPerLevel) stuck("waiting for the clock on scene " + std::to_string(PlayView::scene()));
    const TWindowState state = windowUp();
    if (endsALevel(state)) return state;
    if (state == TWindowState::NONE) {
      // Nothing is tapped while the clock runs; 400 such steps allow about 4000 seconds before the
      // robot gives up.
      stage_.wait(10s);
    } else if (!windows_.pressAny(kLevelPrompts)) {
      stage_.wait(0.5s);
    }
  }
}

TWindowState LevelRobot::playBoard(const Aside& aside) {
  auto* board = dynamic_cast<game::Match3Screen*>(current());
  if (!board) throw std::runtime_error("no match-3 board shows");
  for (int step = 0;; ++step) {
    const game::Match3Board* tiles = board->board();
    if (step == kStepsPerBoard) {
      stuck("on a match-3 board, " +
            std::string(!tiles              ? "none"
                        : tiles->finished() ? "over"
                        : tiles->still()    ? "still"
                                            : "busy") +
            " with " + std::to_string(board->totalMoveLeft()) + " moves left");
    }
    const TWindowState state = windowUp();
    if (endsALevel(state)) return ended(state);
    if (current() != board || support::fading()) return TWindowState::NONE;
    if (state == TWindowState::MATCH3_START) {
      windows_.press("START");
      continue;
    }
    if (aside && aside()) continue;
    // The order of these tests matters: playGreedyMove() throws when the screen is not ready or
    // has no board, so both are ruled out first.
    if (!board->ready() || !tiles || tiles->finished() || !boards_.playGreedyMove()) stage_.wait(0.5s);
  }
}

}  // namespace support
