// A player for the arcade and the free modes: it goes into a game through the menus, as the player does, and then
// plays level after level through the result windows until the game sends it back to the main menu. On the way it
// notes each level it played and each achievement the game awarded, with the toast that showed it.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scope.h"
#include "tests/support/game/LevelRobot.h"

namespace game {
enum class AchievementId : int;
}  // namespace game

namespace support {

/// A free mode as the extras window offers it.
struct FreeModeChoice {
  const char* button;  ///< Its caption.
  bool secondPage = true;
  /// The rows the robot picks in the lists that follow: the find mode, then the difficulty.
  std::vector<int> rows;
};

struct Award {
  game::AchievementId id;
  std::string toast;  ///< The title that showed as it was awarded.
  std::string where;  ///< The level it came in, as the road writes it, or "main menu".
  int counter = 0;    ///< Its counter in the profile at that moment.
};

/// For the failures of the tests.
void PrintTo(const Award& award, std::ostream* out);

class RunRobot {
 public:
  explicit RunRobot(HeadlessStage& stage);

  /// From the main menu into a new arcade, through its entry window.
  void startArcade();
  /// From the main menu into the arcade that is stored.
  void continueArcade();
  /// From the main menu into a new game of a free mode, buying it with stars first when it has to be bought.
  void startFree(const FreeModeChoice& mode);

  /// Plays on until the game is back on the main menu, or until `stopAt` says so of the level about to be played,
  /// counted from 1. Returns the window that ended the game, or nothing when it stopped.
  std::optional<game::TWindowState> playOn(const std::function<bool(int level)>& stopAt = {});
  /// Lets the clock end the level that is about to be played, and leaves for the main menu from the window that
  /// ends it. Returns that window.
  game::TWindowState loseToTheClock();

  /// What came on the way: "level 7", "board 10" in the arcade; "scene 3", "bonus 3" in a free mode.
  std::vector<std::string> road;
  std::vector<Award> awards;
  /// Levels and boards played again after a loss.
  int retries = 0;

  /// The score as each level and board played ended, in turn.
  [[nodiscard]] const std::vector<int>& scores() const { return levels_.scores; }

 private:
  [[nodiscard]] std::string levelName() const;
  /// Presses the way on from a level's result, and says whether the game is over.
  bool goOn(game::TWindowState result);
  void leaveForTheMenu();
  void watchAchievements();

  HeadlessStage& stage_;
  WindowRobot windows_;
  LevelRobot levels_;
  std::vector<bool> unlocked_;
  int tries_ = 0;
  platform::Scope scope_;
};

}  // namespace support
