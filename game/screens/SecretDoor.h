// The story's finale: the door opens on the laboratory, the last journal page is read, and the story is over.
#pragma once

#include "game/screens/CutScene.h"

namespace game {

class SecretDoor : public CutScene {
 public:
  using CutScene::CutScene;
  void Start() override;

 private:
  void initialize();
  void showLastPage();
  /// The story is over: the profile is ready for a new one, and from now on the ending can be watched from the extras.
  /// What was won on the way, the pages found, the stars and the achievements, stays.
  void endStory();
};

}  // namespace game
