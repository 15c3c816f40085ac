// The source of chance. The same seed gives the same draws on every machine, so a failure replays from its seed.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace platform {

/// Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// From 0 up to but not including 1.
  [[nodiscard]] double real();
  [[nodiscard]] double real(double low, double high) { return low + real() * (high - low); }
  /// From 0 to `count` - 1; 0 when `count` isn't positive.
  [[nodiscard]] int below(int count);
  /// Both ends included.
  [[nodiscard]] int between(int low, int high) { return low + below(high - low + 1); }
  [[nodiscard]] bool chance(double probability) { return real() < probability; }

  /// One element of a list that isn't empty.
  template <class List>
  [[nodiscard]] decltype(auto) pick(const List& list) {
    return list[below(static_cast<int>(std::size(list)))];
  }

  template <class List>
  void shuffle(List& list) {
    using std::swap;
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) swap(list[last], list[below(last + 1)]);
  }

 private:
  std::uint64_t state_;
};

/// The running app's source.
[[nodiscard]] Random& random();

}  // namespace platform
