// The store platforms, by the numbers and names that the shell sends to its servers and hands to the game.
#pragma once

#include <string>

namespace shell {

enum class PlatformType : int {
  NOOK = 0,
  AMAZON = 1,
  DESKTOP = 2,
  SAMSUNG = 3,
  APPWORLD = 4,
  NABI = 5,
  GOOGLEPLAY = 6,
  ARK = 7,
  SNAPPCLOUD = 8,
  IOS = 9,
  MEEP = 10,
  MOBIROO = 11,
  TSTORE = 12,
  SYNAPSY = 13,
  APPEBEE = 14,
  MOBILE8 = 15,
  OPERA = 16,
};

/// "unknown" for a number that is no platform's.
[[nodiscard]] std::string platformToString(int platform);
[[nodiscard]] inline std::string platformToString(PlatformType platform) {
  return platformToString(static_cast<int>(platform));
}

}  // namespace shell
