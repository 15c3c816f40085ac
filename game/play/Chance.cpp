/*
 * Scales one random number to the range's width, floors it and adds `low`.
 */
#include "game/play/Chance.h"

#include <cmath>

#include "platform/core/Random.h"

namespace game {

int drawBetween(platform::Random& random, int low, int high) {
  // Between 2 and 4, a draw of 0.5 gives floor(1.5) + 2 = 3.
  return static_cast<int>(std::floor(random.real() * (1.0 + high - low))) + low;
}

}  // namespace game
