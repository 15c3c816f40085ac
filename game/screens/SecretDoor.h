// The story's finale: the door opens on the laboratory, the last journal page is read, and the story is over.
#pragma once

#include "game/screens/CutScene.h"

namespace game {

class SecretDoor : public CutScene {
 public:
  void Start() override;

 private:
  void initialize();
  void showLastPage();
};

}  // namespace game
