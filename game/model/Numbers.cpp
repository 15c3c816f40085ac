/*
 * Draws whole numbers from a range and writes numbers with grouped digits.
 */
#include "game/model/Numbers.h"

#include <cmath>
#include <string_view>

#include <fmt/core.h>

#include "platform/core/Random.h"

namespace game {

int RandomRange(platform::Random& random, int low, int high) {
  // The 1 makes the upper end reachable: for 3 to 5 a draw of 0.9 gives floor(2.7) + 3 = 5.
  return static_cast<int>(std::floor(random.real() * (1.0 + high - low))) + low;
}

int RandomRange(int low, int high) { return RandomRange(platform::random(), low, high); }

std::string addCommas(double number) {
  std::string prefix;
  if (number < 0) {
    prefix = "-";
    number = -number;
  }
  // The shortest form that reads back as the same number: 2000 and not 2000.0, 0.5 and not 0.5000001.
  const std::string written = fmt::format("{}", number);
  const std::size_t point = written.find('.');
  const std::string_view whole = std::string_view(written).substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : written.substr(point + 1);

  std::string grouped;
  // The first group takes what is left over: "1234567" splits into "1", "234", "567". With six
  // digits it is empty, and no comma is put in front.
  const std::size_t lead = whole.size() % 3;
  grouped.append(whole.substr(0, lead));
  for (std::size_t at = lead; at < whole.size(); at += 3) {
    if (!grouped.empty()) grouped += ',';
    grouped.append(whole.substr(at, 3));
  }
  // Only a single decimal is padded; 1.234 keeps its three.
  if (fraction.size() == 1) fraction += '0';
  return prefix + grouped + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace game
