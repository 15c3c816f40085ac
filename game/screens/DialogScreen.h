// The conversation before a story level, held in front of that level's scene. After its last line the story goes on
// to the level, its match-3 board, a painting, or the window of the studio's other game.
#pragma once

#include <memory>
#include <string>

#include "game/screens/CutScene.h"

namespace platform {
class Xml;
}

namespace game {

class TNonStateButton;

class DialogScreen : public CutScene {
 public:
  explicit DialogScreen(Global& registry) : CutScene(registry, SceneId::DIALOG_ID) {}
  void Start() override;
  void Kill() override;

  /// Asks, once, for the second conversation of level 1, which follows the first painting.
  bool startDialog = false;
  /// The scene of conversation.xml that was started last.
  int lastScene = 0;
  /// Leads from the cross-promotion window into the level. Its window shows it; the screen builds it hidden.
  std::shared_ptr<TNonStateButton> closeBtn;

 private:
  void initialize(const std::string& background);
  void addCloseButton();
  void finish();
  void goHome(class Portal& portal, platform::Image& light);

  int level_ = 1;
};

/// The background of the conversation before `level`: where the heroes stand.
[[nodiscard]] std::string conversationBackground(int level, const platform::Xml& storyLevels);

}  // namespace game
