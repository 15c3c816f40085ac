// Emma and Greg in front of one of the magic paintings: on their way in, on their way back, and before the finale.
// Which painting, and which of its talks, follow from the story level, so a story continued after a restart finds
// its place; `scene` and `lastPaintScene` say where it stands, for the profile to keep.
#pragma once

#include "game/screens/CutScene.h"

namespace game {

class MCanvasDisplay : public CutScene {
 public:
  using CutScene::CutScene;
  void Start() override;

  /// The painting shown, from 0.
  int scene = 0;
  /// The painting's talk that is due: the one that plays, and once it has ended, the next.
  int lastPaintScene = 0;

 private:
  void initialize();
  void finish(platform::Image& light);

  int level_ = 1;
};

}  // namespace game
