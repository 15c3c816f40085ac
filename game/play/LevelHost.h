// What the parts that open and end a hidden-object level ask of the play screen they serve, and nothing more: the
// play screen is one. Each piece of a level's state has one owner, and these calls read the screen's own or ask it to
// act; none hands out a field to write.
#pragma once

namespace game {

class HintMeter;
class HOClass;
class Screen;
enum class TWindowState : unsigned;

class LevelHost {
 public:
  virtual ~LevelHost() = default;

  /// A level is built and running.
  [[nodiscard]] virtual bool levelBuilt() const = 0;
  /// The level's rules engine while one is built, or null.
  [[nodiscard]] virtual const HOClass* engine() const = 0;
  [[nodiscard]] virtual const HintMeter& hints() const = 0;
  /// Seconds left on the clock.
  [[nodiscard]] virtual double timeLeft() const = 0;
  /// The help page the player closed last, which a level start does not open again.
  [[nodiscard]] virtual TWindowState lastHelpClosed() const = 0;

  /// Opens a window of the window layer.
  virtual void openWindow(TWindowState state) const = 0;
  /// Fades to a screen of the story, or home when the game has none.
  virtual void fadeTo(Screen* next) const = 0;
  /// Fades to the play screen again, which builds the next level.
  virtual void fadeToNextLevel() = 0;
  /// The clock and the hint meter stand for the rest of the level; the score still climbs.
  virtual void stopClock() = 0;
  /// The memorise countdown starts with so many seconds.
  virtual void startMemorizing(double seconds) = 0;
  /// Memory: parks the items to memorise below the stage while its help page is up.
  virtual void parkMemoryItems() = 0;
  /// The journal lesson of story level 11 starts; while it runs, the clock stands still.
  virtual void setTutoring(bool on) = 0;
};

}  // namespace game
