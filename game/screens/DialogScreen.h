// The conversation before a story level, held in front of that level's scene.
#pragma once

#include <string>

#include "game/screens/CutScene.h"

namespace game {

class Portal;

class DialogScreen : public CutScene {
 public:
  void Start() override;

  /// Asks, once, for the second conversation of level 1, which follows the first painting.
  bool startDialog = false;
  /// The scene of conversation.xml that was started last.
  int lastScene = 0;

 private:
  void initialize(const std::string& background);
  void goHome(Portal& portal, platform::Image& light);
  void leave() const;

  int level_ = 1;
};

}  // namespace game
