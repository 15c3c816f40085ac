// The space that shell views over the game are laid out in: 1024 x 600 in landscape and 600 x 1024 in portrait.
#pragma once

namespace shell::overlays {

struct DesignSpace {
  double width;
  double height;
};

[[nodiscard]] DesignSpace designSpace();

}  // namespace shell::overlays
