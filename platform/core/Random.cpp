#include "platform/core/Random.h"

namespace platform {

// The SplitMix64 generator; its top 53 bits fill a double.
double Random::real() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  bits ^= bits >> 31;
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

int Random::below(int count) { return count > 0 ? static_cast<int>(real() * count) : 0; }

}  // namespace platform
