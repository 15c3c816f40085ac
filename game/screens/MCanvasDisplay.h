// Emma and Greg in front of one of the magic paintings: on their way in, on their way back, and before the finale.
#pragma once

#include "game/screens/CutScene.h"

namespace game {

class MCanvasDisplay : public CutScene {
 public:
  void Start() override;

 private:
  void initialize();
  void leave(platform::Image& light);

  int level_ = 1;
};

}  // namespace game
