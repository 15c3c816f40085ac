// The hint meter of a level: it fills with the clock and with finds, and a full meter is a hint that the player may
// use. The play screen owns the one meter; the rules engine credits finds to it and spends it only through the
// screen's listeners, so nothing else writes it.
#pragma once

namespace game {

class HintMeter {
 public:
  /// Sets the meter for a level: full after `recover` seconds, holding `seconds` now.
  void fill(double recover, double seconds);
  /// Whether a hint is ready, as a new game or a saved one says before the level's first frame.
  void setReady(bool ready) { hasHint_ = ready; }
  /// The meter stays empty, as in Express.
  void drain();
  /// A frame of the clock; a meter that reaches full, however it got there, is a hint ready.
  void step(double dt);
  /// A find adds to a meter that is not full yet.
  void creditFind(double seconds);
  /// Empties the meter as a hint is shown.
  void useHint();
  /// A new level has not asked for a hint yet; the player asks for one.
  void startLevel() { usingHint_ = false; }
  void markUsed() { usingHint_ = true; }

  [[nodiscard]] double hintTimer() const { return hintTimer_; }
  [[nodiscard]] double recoverTime() const { return recoverTime_; }
  [[nodiscard]] bool hasHint() const { return hasHint_; }
  /// A hint was asked for in this level.
  [[nodiscard]] bool usingHint() const { return usingHint_; }
  /// How full the meter is, from 0 to 1.
  [[nodiscard]] double share() const { return recoverTime_ > 0 ? hintTimer_ / recoverTime_ : 1; }

 private:
  double hintTimer_ = 0;
  double recoverTime_ = 0;
  bool hasHint_ = false;
  bool usingHint_ = false;
};

}  // namespace game
