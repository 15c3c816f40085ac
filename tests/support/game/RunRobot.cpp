/*
 * Plays whole games through the menus and windows and records what it passes. A start call presses
 * its way into a game; playOn() then settles the screen, plays the board or level it finds and
 * acts on the result, over and over, while loseToTheClock() plays one level to its loss. Beside
 * this, a listener compares the profile's achievements on every frame and names the place of a new
 * one by the last entry of `road`. A start call has to come before playOn(), which throws on a
 * screen that is neither a board nor the play screen.
 */
#include "tests/support/game/RunRobot.h"

#include <ostream>
#include <stdexcept>

#include "game/match3/Match3Screen.h"
#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/play/GameScreen.h"
#include "game/runtime/Role.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace support {
namespace {

using game::TWindowState;

// Losses in a row that are played again: the first five press TRY AGAIN, and the sixth throws.
constexpr int kRetries = 5;
/// Far beyond the longest game, the arcade's 300 levels with a retry now and then.
constexpr int kLevelsPerGame = 2000;

game::Screen* current() { return support::currentScreen(); }

bool lost(TWindowState result) {
  return result == TWindowState::ARCADE_LEVEL_FAILED || result == TWindowState::STORY_LEVEL_FAILED ||
         result == TWindowState::MATCH3_FAILED;
}

// TIMES_UP belongs here and not in lost(), so playOn() returns it as the game's result instead of
// trying again.
bool endsTheGame(TWindowState result) {
  return result == TWindowState::ARCADE_COMPLETE_ALL || result == TWindowState::CONGRATULATIONS ||
         result == TWindowState::TIMES_UP;
}

}  // namespace

void PrintTo(const Award& award, std::ostream* out) {
  *out << "award " << static_cast<int>(award.id) << " \"" << award.toast << "\" at " << award.where << ", counter "
       << award.counter;
}

RunRobot::RunRobot(HeadlessStage& stage) : stage_(stage), windows_(stage), levels_(stage) { watchAchievements(); }

void RunRobot::watchAchievements() {
  const game::TPlayer& player = profile();
  // The starting point for the comparison, so that achievements the profile already holds are not
  // reported as new.
  for (int id = 0; id < game::kAchievementCount; ++id) unlocked_.push_back(player.unlocked[id]);
  // Every frame, so that an award is seen with the toast that the game showed for it, wherever it came.
  platform::runtime().enterFrame.connect(scope_, [this] {
    const game::TPlayer& now = profile();
    for (int id = 0; id < game::kAchievementCount; ++id) {
      const bool set = now.unlocked[id];
      if (set && !unlocked_[static_cast<std::size_t>(id)]) {
        const std::string where = current() == &support::mainMenu() ? "main menu" : road.back();
        awards.push_back(
            {static_cast<game::AchievementId>(id), achievementToastTitle(), where, now.achievementCounter[id]});
      }
      // Stored whether set or not, so an award is reported once while it stays set, and again if
      // it is cleared and won anew.
      unlocked_[static_cast<std::size_t>(id)] = set;
    }
  });
}

void RunRobot::startArcade() {
  windows_.press("ARCADE");
  if (windowUp() == TWindowState::SHOWARCADE_SAVED) {
    // With a saved game on offer, a new one takes two presses of the same caption; without one,
    // PLAY! is enough.
    windows_.press("NEW GAME");
    windows_.press("NEW GAME");
  } else {
    windows_.press("PLAY!");
  }
  windows_.settle();
}

void RunRobot::continueArcade() {
  windows_.press("ARCADE");
  windows_.press("CONTINUE");
  windows_.settle();
}

void RunRobot::startFree(const FreeModeChoice& mode) {
  windows_.press("EXTRAS");
  if (mode.secondPage) windows_.press(game::Role::NEXTARROW);
  windows_.press(mode.button);
  // A mode not yet bought opens the shop window in place of its own, so its button is pressed
  // again after the purchase.
  if (windowUp() == TWindowState::BUY_EXTRAS) {
    windows_.press("YES");
    windows_.press("OK");
    windows_.press(mode.button);
  }
  if (windows_.canPress("NEW GAME")) windows_.press("NEW GAME");
  for (const int row : mode.rows) windows_.pickRow(row);
  windows_.settle();
}

std::string RunRobot::levelName() const {
  const game::TGlobalClass& context = playState();
  if (context.arcadeMode) {
    // Both kinds of arcade level share one counter, so the screen's type tells them apart: "board
    // 12" or "level 12". The screen must have settled before this is asked.
    const bool board = dynamic_cast<const game::Match3Screen*>(current()) != nullptr;
    return (board ? "board " : "level ") + std::to_string(context.currentLevelArcade);
  }
  return (context.bonusLevel ? "bonus " : "scene ") + std::to_string(PlayView::scene());
}

void RunRobot::leaveForTheMenu() {
  windows_.press("MAIN MENU");
  windows_.settle();
  // Checked after settling, so that a game stuck on another screen fails here and not in the next
  // start call.
  if (current() != &support::mainMenu()) throw std::runtime_error("the game did not go back to the menu");
}

bool RunRobot::goOn(TWindowState result) {
  if (endsTheGame(result)) {
    leaveForTheMenu();
    return true;
  }
  windows_.press("NEXT LEVEL");
  return false;
}

// Returns the result that ended the game, or nothing when `stopAt` held it back. In that case the
// level is on screen, unplayed and not yet on the road, so another call takes up from there.
std::optional<TWindowState> RunRobot::playOn(const std::function<bool(int level)>& stopAt) {
  bool again = false;
  for (int level = 0; level < kLevelsPerGame; ++level) {
    windows_.settle();
    game::Screen* screen = current();
    const bool board = dynamic_cast<game::Match3Screen*>(screen) != nullptr;
    if (!board && screen != &support::playScreen()) {
      throw std::runtime_error("the game went somewhere unexpected after " +
                               (road.empty() ? "its start" : road.back()));
    }
    if (!again) {
      // The number runs over the whole road, not over this call: with three levels behind it,
      // `stopAt` is given 4. A retry skips this block, so a level is named once however often it
      // is lost.
      if (stopAt && stopAt(static_cast<int>(road.size()) + 1)) return std::nullopt;
      road.push_back(levelName());
    }
    const TWindowState result = board ? levels_.playBoard() : levels_.playLevel();
    again = lost(result);
    if (again) {
      if (++tries_ > kRetries) throw std::runtime_error("the robot lost " + road.back() + " too often");
      ++retries;
      windows_.press("TRY AGAIN");
      continue;
    }
    // Any result but a loss clears the count, so the limit holds for one level and not for the
    // game.
    tries_ = 0;
    if (goOn(result)) return result;
  }
  // Reached when the rounds run out; retries use them up as well as new levels.
  throw std::runtime_error("the game went on without end after " + road.back());
}

// The loss is the aim here, so it goes on the road but not into `retries`, and the robot leaves
// for the menu instead of trying again.
TWindowState RunRobot::loseToTheClock() {
  windows_.settle();
  road.push_back(levelName());
  const TWindowState result = levels_.loseLevel();
  leaveForTheMenu();
  return result;
}

}  // namespace support
