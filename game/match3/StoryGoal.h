// The goal of a story board: removed tiles fill a bar, a full bar drops the goal item in, and the item has to be
// brought down to the bottom row.
#pragma once

#include "game/match3/Match3Goal.h"
#include "platform/core/Signal.h"

namespace game {

/// The numbers of the story's `match3Level`-th board, counted from 0.
struct StoryMatch3Level {
  static constexpr int totalItems = 1;
  int startingMove;
  int minTarget;

  [[nodiscard]] static StoryMatch3Level of(int match3Level);
};

class StoryGoal final : public Match3Goal {
 public:
  struct Progress {
    /// Removed tiles not yet turned into a goal item. An item is due while they reach the target, which is how a due
    /// item survives a save.
    int itemProgress = 0;
    /// Goal items that have appeared, and those of them that were collected.
    int barFilledCount = 0;
    int stampDroppedCount = 0;

    [[nodiscard]] int stampOnBoardCount() const { return barFilledCount - stampDroppedCount; }
    bool operator==(const Progress&) const = default;
  };

  StoryGoal(int minTarget, Progress progress, platform::Random& random);

  [[nodiscard]] const Progress& progress() const { return progress_; }
  /// From 0 to 1.
  [[nodiscard]] double barLevel() const;

  [[nodiscard]] bool reached() const override;
  void count(const Match3Object& tile) override;
  [[nodiscard]] int respawnKind(const Match3Object& tile) override;
  [[nodiscard]] bool collect(const Match3Object& tile) override;

  platform::Signal<const Match3Object&> collected;

 private:
  [[nodiscard]] bool getStamp() const;

  int minTarget_;
  Progress progress_;
  platform::Random& random_;
};

}  // namespace game
