// Small helpers for drawing and writing numbers.
#pragma once

#include <string>

namespace platform {
class Random;
}  // namespace platform

namespace game {

/// Any whole number from `low` to `high`, both included, with equal chance, drawn from `random`.
/// `RandomRange(random, 0, -1)` is 0.
[[nodiscard]] int RandomRange(platform::Random& random, int low, int high);
/// The same, drawn from the runtime's source.
[[nodiscard]] int RandomRange(int low, int high);

/// Unlike std::clamp it allows `low` above `high`, as when a scene is smaller than the view.
[[nodiscard]] constexpr double Clamp(double value, double low, double high) {
  if (value < low) return low;
  return value > high ? high : value;
}

/// 1234567 is "1,234,567", and 1234.5 is "1,234.50".
[[nodiscard]] std::string addCommas(double number);

}  // namespace game
