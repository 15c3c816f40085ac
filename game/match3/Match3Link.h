// What the windows ask of a match-3 screen, so that they need nothing else of it.
#pragma once

namespace game {

class Global;
class Screen;

class Match3Link {
 public:
  virtual ~Match3Link() = default;

  [[nodiscard]] virtual Screen& screen() = 0;
  /// The board of the arcade, not the story's.
  [[nodiscard]] virtual bool arcade() const = 0;
  /// Stores the board under way in the profile, unless it is over.
  virtual void saveGame() = 0;
  /// The pause window closes.
  virtual void resumeGame() = 0;
  /// The moves left of the last win, turned into points.
  [[nodiscard]] virtual int convertedBonus() const = 0;
};

/// `registry`'s current screen, when it is a match-3 screen.
[[nodiscard]] Match3Link* match3Link(Global& registry);

}  // namespace game
