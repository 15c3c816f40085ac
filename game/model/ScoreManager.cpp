/*
 * Keeps a total that changes at once and a shown figure that follows it frame by frame.
 * updateScore raises the total and sets updatingScore; updateDisplayedScore moves the figure until
 * a frame finds it level and clears the flag. The numbers run on without a text field.
 */
#include "game/model/ScoreManager.h"

#include "game/model/Numbers.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace game {
namespace {

constexpr double kWidth = 150;
constexpr double kHeight = 50;
// Each frame closes this many points, and this many hundredths of what is left.
constexpr double kClimbPoints = 5;
constexpr double kClimbPercent = 5;

}  // namespace

void ScoreManager::initScore(platform::Sprite& layer, int x, int y) {
  Kill();
  platform::TextStyle look{.fontName = "mulan", .fontSize = 30, .color = platform::kWhite};
  scoreDisplayText = layer.add<platform::TextField>(kWidth, kHeight, addCommas(score), look);
  scoreDisplayText->touchable = false;
  scoreDisplayText->setPosition(x, y);
}

void ScoreManager::setScore(int points) {
  totalScore = score = points;
  show();
}

void ScoreManager::updateScore(int points) {
  totalScore += points;
  updatingScore = true;
}

void ScoreManager::updateDisplayedScore() {
  if (score < totalScore) {
    // From 0 towards 100, one frame gives 0 + 5 + 5 = 10, the next 10 + 5 + 4.5, cut to 19.
    score = static_cast<int>(score + kClimbPoints + kClimbPercent * (static_cast<double>(totalScore) - score) / 100);
    show();
  } else {
    updatingScore = false;
  }
  // The fixed 5 points can overshoot: 98 of 100 becomes 103 and is brought back here.
  if (score > totalScore) {
    score = totalScore;
    show();
  }
}

void ScoreManager::Kill() {
  if (scoreDisplayText) scoreDisplayText->removeFromParent();
  scoreDisplayText.reset();
}

void ScoreManager::show() {
  if (scoreDisplayText) scoreDisplayText->setText(addCommas(score));
}

}  // namespace game
