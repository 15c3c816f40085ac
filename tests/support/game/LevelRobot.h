// A player for one level at a time, in whichever mode it is: it answers the windows that open the level, plays the
// hidden-object scene or the match-3 board to its end, and hands back the window that tells how it went.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/windows/TWindowState.h"
#include "tests/support/game/Match3Robot.h"
#include "tests/support/game/WindowRobot.h"

namespace support {

/// Prints the scores that the levels of a run ended with on one line, so that two runs can be compared.
void printScores(const std::vector<int>& scores);

class LevelRobot {
 public:
  explicit LevelRobot(HeadlessStage& stage) : stage_(stage), windows_(stage), boards_(stage) {}

  /// What the player does first at each step, such as following a lesson; true when it did something.
  using Aside = std::function<bool()>;

  /// Plays the level that the play screen shows, and returns the window that ends it, or NONE when the game leaves
  /// the level without one, as after the story's last.
  game::TWindowState playLevel(const Aside& aside = {});
  /// Answers the windows that open the level, finds nothing, and returns the window that the clock ends it with.
  game::TWindowState loseLevel();
  /// Plays the match-3 board that shows, and returns the window that ends it, or NONE when the game leaves it.
  game::TWindowState playBoard(const Aside& aside = {});

  /// A summary, a loss, or the end of a whole game.
  [[nodiscard]] static bool endsALevel(game::TWindowState state);

  /// The player taps the studio logo whenever a scene shows it.
  bool tapLogos = true;
  /// The score as each level or board played ended, in turn, lost ones too: two runs of one seed show the same.
  std::vector<int> scores;

 private:
  /// Notes the score that a level or board ends with.
  game::TWindowState ended(game::TWindowState state);
  /// Fails with what the robot saw, and leaves a picture of it in the gallery.
  [[noreturn]] void stuck(const std::string& where) const;

  HeadlessStage& stage_;
  WindowRobot windows_;
  Match3Robot boards_;
};

}  // namespace support
