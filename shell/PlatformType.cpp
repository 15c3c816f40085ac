/*
 * Turns a platform number into its name by indexing a table whose order must match the
 * PlatformType values: 9 gives "ios", while -1 or 17 gives "unknown".
 */
#include "shell/PlatformType.h"

#include <array>
#include <string_view>

namespace shell {
namespace {

// By number.
constexpr std::array<std::string_view, 17> kNames = {
    "nook", "amazon", "desktop", "samsung", "appworld", "nabi",    "googleplay", "ark",   "snappcloud",
    "ios",  "meep",   "mobiroo", "tstore",  "synapsy",  "appebee", "mobile8",    "opera",
};

}  // namespace

std::string platformToString(int platform) {
  if (platform < 0 || platform >= static_cast<int>(kNames.size())) return "unknown";
  return std::string(kNames[static_cast<std::size_t>(platform)]);
}

}  // namespace shell
