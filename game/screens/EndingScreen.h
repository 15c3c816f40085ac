// The ending: fifteen scenes pass by, each with a note from the journal, and then the title and the studio's logo.
#pragma once

#include <memory>
#include <string>

#include "game/runtime/Screen.h"
#include "platform/tween/Timeline.h"

namespace platform {
class Image;
class Quad;
class Sprite;
class TextField;
}  // namespace platform

namespace game {

class EndingScreen : public Screen {
 public:
  explicit EndingScreen(Global& registry) : Screen(registry, SceneId::ENDINGSCREEN_ID) {}
  void Start() override;
  void Kill() override;
  void OnKeyDown(platform::Key key) override;
  void Suspend() override { timeline.pause(); }
  void Resume() override { timeline.resume(); }

  /// The step that shows, from 1 to 17.
  int currentPicIdx = 0;
  platform::Timeline timeline;

 private:
  struct Layers {
    std::shared_ptr<platform::Image> picture;
    std::shared_ptr<platform::Sprite> note;
    std::shared_ptr<platform::TextField> noteText;
    std::shared_ptr<platform::TextField> presentedBy;
    std::shared_ptr<platform::TextField> studioLine;
    std::shared_ptr<platform::Image> logo;
    std::shared_ptr<platform::Quad> cover;
  };

  void initialize();
  void addNote();
  std::shared_ptr<platform::TextField> addCaption(const std::string& words, double size, double x, double y);
  void showPic(int step);
  void showScene();
  void showStudio();
  void showLogo(const char* picture);
  void showCompleted();

  Layers layers_;
  bool waitingForPicture_ = false;
};

}  // namespace game
