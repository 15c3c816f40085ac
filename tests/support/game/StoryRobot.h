// A player for the whole story: it reads the conversations and paintings to their ends, plays each level and board
// with the other robots, follows the journal lesson, and reads the last page behind the door. It notes down what it
// met on its way, so that a test can compare the road with the story's.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/game/LevelRobot.h"
#include "tests/support/game/Match3Robot.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/WindowRobot.h"

namespace support {

class StoryRobot {
 public:
  explicit StoryRobot(RunningGame& game) : game_(game), windows_(game), levels_(game), boards_(game) {}

  /// From the main menu into the story: a new one, or the one that is stored.
  void startStory();
  void continueStory();

  /// Plays on until the story is back on the main menu, or until `stopAt` says so of a level that is about to be
  /// played (its screen is up, and nothing of it has been done yet). Returns whether it stopped at a level.
  bool playOn(const std::function<bool(int level)>& stopAt = {});

  /// From the main menu, the ending, from the extras, to its end.
  void watchEnding();

  /// What came on the way, one entry each: "conversation 3 at HO5_BG", "painting 1 at Farm_BG", "level 7",
  /// "board 10", "journal", "door".
  std::vector<std::string> road;
  /// Levels and boards played again after a loss, and boards skipped after losing too often.
  int retries = 0;
  int skippedBoards = 0;

  /// The score as each level and board played ended, in turn.
  [[nodiscard]] const std::vector<int>& scores() const { return levels_.scores; }

 private:
  void talk(const std::string& what);
  void playLevel();
  void playBoard();
  /// Follows one step of the journal lesson of story level 11, if it has one to take. False when there is none.
  bool followLesson();
  /// Takes the step of the match-3 lesson that shows, if one does. False when there is none.
  bool followBoardLesson();
  /// Taps an open journal page away once it has arrived. False when none is open.
  bool closePage();
  void waitToLeave(const void* screen, platform::Seconds limit);
  /// Fails with what the robot saw, and leaves a picture of it in the gallery.
  [[noreturn]] void stuck(const std::string& seen) const;

  RunningGame& game_;
  WindowRobot windows_;
  LevelRobot levels_;
  Match3Robot boards_;
  int lastLevel_ = 0;
};

}  // namespace support
