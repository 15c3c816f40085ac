// One entry of a scene's item list: what the list says of it, and its picture in the scene once the level is built.
#pragma once

#include <memory>
#include <string>

#include "game/play/HOObjects.h"

namespace game {

/// Where a found item's pictures wait, out of sight.
constexpr double kOffStage = -500;

struct Item {
  std::string fileName;  ///< The entry's name, which is also its picture's name in the scene's atlas.
  std::string name;      ///< The word it is found by; the members of a multiple group share their group's.
  double x = 0, y = 0;   ///< Its centre in the scene, mirrored in a mirrored level.
  ItemType type = ItemType::NONE;
  std::string plural, description;
  std::unique_ptr<HOObjects> object;  ///< Its picture in the scene.
  int depthBefore = -1;               ///< Its index among the scene's pictures before it was raised, or -1.
};

}  // namespace game
