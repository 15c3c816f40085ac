// The root of the game's display. It runs the frame loop, fades from screen to screen, routes keys, and pauses and
// resumes the game as a whole.
#pragma once

#include <memory>
#include <string>

#include "game/runtime/RegistryView.h"
#include "platform/core/Scope.h"

namespace platform {
class Error;
class Quad;
class TextField;
class Viewport;
struct KeyEvent;
}  // namespace platform

namespace game {

class ExtendTextField;
class Global;
class SaveNotice;
class Screen;
class TWindowDisplay;

class Game {
 public:
  /// Builds the layers in `display`, puts itself and them in `registry`, and loads the saves and the texts.
  Game(Global& registry, std::shared_ptr<platform::Viewport> display);
  ~Game();

  /// Starts the first screen and the frame loop.
  void start();

  /// The only way to change screens. It ends at the given volumes. Ignored while a fade runs.
  void fadeToScreen(Screen& nextScreen, double musicVolume = 1, double sfxVolume = 1);
  /// A fade from one screen to the next runs, and keys and further fades are ignored.
  [[nodiscard]] bool fading() const { return fading_; }
  /// What shows while the picture is black. Empty means the usual text, which also returns after each fade.
  void setLoadingText(const std::string& text = {});
  /// For developers: a line in the trace, and nothing on screen.
  static void setDebugText(const std::string& text);
  /// Says what could not be loaded, and after a moment leaves for the main menu.
  void reportLoadFailure(const platform::Error& error);

  /// Silences the game, has the current screen pause and save, and freezes the display.
  void suspend();
  void resume();
  [[nodiscard]] bool paused() const { return pauseGame_; }
  /// Takes the display off the stage for good.
  void dispose();

  [[nodiscard]] platform::Viewport& display() { return *display_; }
  /// The share of the current screen that shows through the fade, from 0 to 1.
  [[nodiscard]] double timeRatio() const;

 private:
  void loadTexts();
  void buildLoadingOverlay();
  void addStatsMonitor();
  void enterFrame();
  void stepFade();
  void switchScreen();
  void showFade();
  void onKeyDown(platform::KeyEvent& event);

  Global& registry_;
  RegistryView view_{registry_};
  std::shared_ptr<platform::Viewport> display_;
  std::unique_ptr<TWindowDisplay> windows_;
  std::shared_ptr<platform::Quad> loading_;
  std::shared_ptr<ExtendTextField> loadingText_;
  std::shared_ptr<platform::TextField> stats_;
  std::unique_ptr<SaveNotice> saveNotice_;
  int fadeStep_ = 10;  ///< The picture's brightness, in tenths.
  bool fading_ = false;
  bool fadingOut_ = false;
  Screen* nextScreen_ = nullptr;  ///< Where a running fade leads.
  double musicTarget_ = 1;
  double sfxTarget_ = 1;
  bool pauseGame_ = false;
  platform::Scope retreat_;
  platform::Scope scope_;
};

}  // namespace game
