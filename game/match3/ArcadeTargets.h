// The goal of an arcade board: so many tiles of each of three kinds, which are also the only ones that score.
#pragma once

#include <array>
#include <vector>

#include "game/match3/Match3Goal.h"
#include "platform/core/Signal.h"

namespace game {

/// The numbers of the arcade's `match3Level`-th board, counted from 0.
struct ArcadeMatch3Level {
  int moves;
  /// The sum of the three counts.
  int totalItems;
  /// One end of the range, in tens, from which a count is drawn.
  int minTarget;

  [[nodiscard]] static ArcadeMatch3Level of(int match3Level);
};

struct ArcadeTarget {
  int type = kNoKind;
  int total = 0;
  /// It goes on rising past the total.
  int current = 0;

  [[nodiscard]] bool fulfilled() const { return current >= total; }
  bool operator==(const ArcadeTarget&) const = default;
};

class ArcadeTargets final : public Match3Goal {
 public:
  static constexpr int kCount = 3;
  using List = std::array<ArcadeTarget, kCount>;

  /// Three different kinds, with counts in whole tens that add up to the level's total.
  [[nodiscard]] static List allocate(const ArcadeMatch3Level& level, std::vector<int> availableTypes,
                                     platform::Random& random);

  explicit ArcadeTargets(const List& targets) : targets_(targets) {}

  [[nodiscard]] const List& list() const { return targets_; }

  [[nodiscard]] bool reached() const override;
  void count(const Match3Object& tile) override;

  /// A tile of a target's kind was removed, for so many points.
  platform::Signal<const Match3Object&, int> scored;

 private:
  List targets_;
};

}  // namespace game
