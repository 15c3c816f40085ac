#include "platform/display/render/Damage.h"

#include <algorithm>

namespace platform {
namespace {

// Every rectangle costs a walk through the draw list and a message to the display.
constexpr std::size_t kMostRectangles = 24;

void include(std::vector<Rect>& damage, Rect area) {
  const auto overlapping = [&] {
    return std::ranges::find_if(damage, [&](const Rect& r) { return r.intersects(area); });
  };
  if (damage.size() == kMostRectangles) area = area.united(damage.back());
  for (auto other = overlapping(); other != damage.end(); other = overlapping()) {
    area = area.united(*other);
    damage.erase(other);
  }
  damage.push_back(area);
}

}  // namespace

std::vector<Rect> damageBetween(const DrawList& before, const DrawList& after) {
  // Commands found in both lists in the same order leave their pixels as they were; all the others are damage.
  std::vector<Rect> damage;
  auto unmatched = before.begin();
  for (const DrawCommand& command : after) {
    const auto twin = std::find(unmatched, before.end(), command);
    if (twin == before.end()) {
      include(damage, command.bounds);
      continue;
    }
    for (; unmatched != twin; ++unmatched) include(damage, unmatched->bounds);
    ++unmatched;
  }
  for (; unmatched != before.end(); ++unmatched) include(damage, unmatched->bounds);
  return damage;
}

}  // namespace platform
