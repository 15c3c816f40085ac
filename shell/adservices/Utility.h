// Helpers of ad mediation.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace shell::adservices::Utility {

/// Shuffles so that every element leaves its place: each step swaps the last unshuffled entry with one strictly
/// before it, which makes the order one random cycle.
template <class T>
void shuffleKnuth(std::vector<T>& list, platform::Random& random) {
  for (std::size_t i = list.size(); i-- > 1;) {
    const auto j = static_cast<std::size_t>(random.real() * static_cast<double>(i));
    std::swap(list[i], list[j]);
  }
}

}  // namespace shell::adservices::Utility
