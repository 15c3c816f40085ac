// The play engine's draws, from the source it is handed, by the same rule as the game's `RandomRange`, so that a level
// played from one seed draws the same numbers whichever of them draws.
#pragma once

namespace platform {
class Random;
}  // namespace platform

namespace game {

/// Any whole number from `low` to `high`, both included, with equal chance. `drawBetween(random, 0, -1)` is 0.
[[nodiscard]] int drawBetween(platform::Random& random, int low, int high);

}  // namespace game
