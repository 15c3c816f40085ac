#include "game/play/HintMeter.h"

namespace game {

void HintMeter::fill(double recover, double seconds) {
  recoverTime_ = recover;
  hintTimer_ = seconds;
}

void HintMeter::drain() {
  hintTimer_ = 0;
  hasHint_ = false;
}

void HintMeter::step(double dt) {
  if (hintTimer_ < recoverTime_) hintTimer_ += dt;
  // A full meter is a hint ready, however it filled: by the clock, by a find that pushed it past full, or by a level
  // that began with it full.
  if (hintTimer_ >= recoverTime_) {
    hintTimer_ = recoverTime_;
    hasHint_ = true;
  }
}

void HintMeter::creditFind(double seconds) {
  if (!hasHint_) hintTimer_ += seconds;
}

void HintMeter::useHint() {
  hasHint_ = false;
  hintTimer_ = 0;
}

}  // namespace game
