// The running score, and the figure on screen that climbs towards it.
#pragma once

#include <memory>

namespace platform {
class Sprite;
class TextField;
}  // namespace platform

namespace game {

class ScoreManager {
 public:
  /// Puts the figure on top of `layer`, the screen layer, in place of one shown before.
  void initScore(platform::Sprite& layer, int x, int y);
  /// Sets the total and the figure at once, as when a game starts or is resumed.
  void setScore(int points);
  /// Adds to the total and starts the climb.
  void updateScore(int points);
  /// One frame of the climb. Screens call it while `updatingScore` is set.
  void updateDisplayedScore();
  /// Removes the figure. The numbers stay.
  void Kill();

  int totalScore = 0;
  int score = 0;  ///< As shown.
  bool updatingScore = false;
  std::shared_ptr<platform::TextField> scoreDisplayText;

 private:
  void show();
};

}  // namespace game
