// The end of a hidden-object level, beside the play screen and apart from the rules: what the level books in the
// profile as the engine reports it, what a finished level earns and saves and which summary opens, what a level that
// the clock ends opens, what leaving play stores, and, once the player goes on, where the game goes next: the next
// scene, a match-3 board, a cut-scene or the ending.
#pragma once

#include "game/runtime/RegistryView.h"
#include "platform/core/Scope.h"

namespace game {

class HOClass;
class LevelChoice;
class LevelHost;
struct LevelClock;

class LevelEnd {
 public:
  LevelEnd(LevelHost& play, LevelChoice& choice, RegistryView registry)
      : play_(play), choice_(choice), view_(registry) {}

  /// Every entry of the list is found: books the level in the profile and opens its summary, in one save.
  void onLevelComplete();
  /// The clock of the level that `engine` plays ran out with nothing in flight.
  void timeUp(HOClass& engine);
  /// The player goes on from the summary: books what the level earned and fades to whatever comes next.
  void goOn();
  /// Stores the running level in the current profile, so that it can be continued.
  void saveOnExit();
  /// The summary of a won level adds its time bonus to the score and saves: 20 points a second left, when more than
  /// one is, counting no more seconds than the level's clock started with; none in Express or relax play.
  void setBonusScore(const LevelClock& clock);
  /// The last time bonus; none once a new level is built.
  [[nodiscard]] int bonusScore() const { return bonusScore_; }
  void forgetBonus() { bonusScore_ = 0; }
  /// What a finished free level earns in the profile, booked as it ends so that its save holds it: the Memory score,
  /// and the Memory Flash unlock of the seventh Survival level.
  void bookFreeLevelEnd();
  /// An arcade level finished without a hint counts toward PRO as it ends, so that the count is saved with it.
  void countLevelWithoutHint();
  /// A level starts with nothing counted: a board may have counted while the play screen was down, and the player
  /// may have left its summary for the menu instead of going on.
  void startLevel();
  /// Books in the profile a word entry done, which the game under way has one fewer of.
  void bookWordEntryDone() const;
  /// Books in the profile how many word entries the level's list holds, which the game under way has left.
  void bookWordEntriesListed(int left) const;
  /// Books the scene's logo as found.
  void bookLogoFound() const;
  /// The analytics event of a finished free game.
  void getTrackEvent();
  /// Saves a free game's progress as a level ends, or its end once it is over.
  void AdvancedLevelAndSaveGame(bool gameIsComplete = false);
  /// Forgets the level that ended.
  void kill();

 private:
  LevelHost& play_;
  LevelChoice& choice_;
  RegistryView view_;
  bool levelCounted_ = false;  ///< The level that ended has counted toward PRO already.
  int bonusScore_ = 0;
  platform::Scope scope_;
};

}  // namespace game
