// One entry of a scene's item list: what the list says of it, the word it is found by and what it stands for, which
// its name gives, and the marks of play. Its picture in the scene is the presenter's.
#pragma once

#include <string>

namespace game {

/// What an entry of a scene's item list stands for.
enum class ItemType : unsigned {
  NONE = 0,
  AS_HO_OBJECT_ID = 1,  ///< May be listed to be found.
  AS_BG_ID = 2,         ///< Lies over the scene; a tap on it is wrong.
  AS_COIN_ID = 4,
  AS_LOGO_ID = 5,  ///< The studio's logo, hidden in the arcade.
  AS_MULTIPLE_ID = 6,
  AS_BG2_ID = 7,  ///< Lies over the scene and lets every tap through.
};

/// Where a found item's pictures wait, out of sight.
constexpr double kOffStage = -500;

struct Item {
  std::string fileName;  ///< The entry's name, which is also its picture's name in the scene's atlas.
  std::string word;      ///< The word it is listed by, which a multiple group's members share.
  /// What it stands for; one of no known type lets taps through, like a decoration, so that the ids stay those of the
  /// file.
  ItemType type = ItemType::AS_BG2_ID;
  double x = 0, y = 0;  ///< Its centre in the scene, mirrored in a mirrored level.
  std::string plural, description;
  bool listed = false;  ///< It is on the find list.
  bool found = false;   ///< It was found, or collected as a coin or the logo.
  bool flying = false;  ///< It is popping, flying or vanishing, and a tap on it is no find.
};

}  // namespace game
