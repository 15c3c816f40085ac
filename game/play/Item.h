// One entry of a scene's item list: what the list says of it, and its picture in the scene once the level is built. The
// picture carries the word the item is found by and its type, which its name gives.
#pragma once

#include <memory>
#include <string>

#include "game/play/HOObjects.h"

namespace game {

/// Where a found item's pictures wait, out of sight.
constexpr double kOffStage = -500;

struct Item {
  std::string fileName;  ///< The entry's name, which is also its picture's name in the scene's atlas.
  double x = 0, y = 0;   ///< Its centre in the scene, mirrored in a mirrored level.
  std::string plural, description;
  std::unique_ptr<HOObjects> object;  ///< Its picture in the scene, with its word and type.
  int depthBefore = -1;               ///< Its index among the scene's pictures before it was raised, or -1.
  bool listed = false;                ///< It is on the find list.
  bool found = false;                 ///< It was found, or collected as a coin or the logo.
  bool flying = false;                ///< It is popping, flying or vanishing, and a tap on it is no find.
};

}  // namespace game
