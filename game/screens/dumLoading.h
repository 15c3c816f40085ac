// The first screen: the studio's logo when the splash is switched on, then the main menu.
#pragma once

#include <memory>

#include "game/runtime/Screen.h"

namespace game {

class dumLoading : public Screen {
 public:
  void Start() override;
};

}  // namespace game
