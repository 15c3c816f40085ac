// The hub: the title, the buttons into the story, the arcade and the extras, help, achievements, sound and credits,
// and a greeting that names the player. Every game starts here and comes back here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/runtime/Screen.h"
#include "platform/display/TextureAtlas.h"

namespace platform {
class Image;
class Quad;
}  // namespace platform

namespace game {

class cSprite;
class Credits;
class ExtendTextField;

class MainMenuScreen : public Screen {
 public:
  explicit MainMenuScreen(Global& registry) : Screen(registry, SceneId::MAINMENU_ID) {}
  void Start() override;
  void Kill() override;

  /// Marks the game of `registry`'s play context as begun or over in its current profile, and stores the started
  /// flags. Beginning or ending the story also takes it back to its first level.
  static void setStarted(Global& registry, bool val);

  /// The greeting names the profile, or the adventurer when there is none.
  void greet(const std::string& name);
  /// After a profile was chosen: its name, and the line that offers another.
  void welcomeProfile(const std::string& name);
  void setExtrasEnabled(bool enabled);
  [[nodiscard]] bool extrasEnabled() const;

  std::shared_ptr<ExtendTextField> currentPlayerText, playerNameTxt, changePlayerText;
  std::shared_ptr<cSprite> extrasButton;
  platform::TextureAtlas titleAtlas;

 private:
  struct MenuButton;

  void initialize();
  void addButtons();
  void addGreeting();
  void onButton(int role);
  void enterCampaign(bool arcade);
  void toggleSound();

  std::vector<std::shared_ptr<cSprite>> buttonAr;
  std::shared_ptr<cSprite> soundButton;
  std::shared_ptr<platform::Quad> greetingArea_;
  bool bolehKlik_ = false;
  bool soundsLoaded_ = false;
};

}  // namespace game
