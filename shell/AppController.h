// Between the app's life and the game host: losing the focus pauses the game, getting it back resumes it (after
// 250 ms, or at a tap on a "Tap to resume" overlay), the back key closes the more-games page or goes to the game when
// the game asks for it, and the game's requests for more games and for quitting are carried out here.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Scope.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "shell/AppContext.h"
#include "shell/DebugLog.h"
#include "shell/GameWrapper.h"
#include "shell/TestHarness.h"

namespace shell {

class AppController {
 public:
  static constexpr platform::Seconds kResumeDelay = std::chrono::milliseconds(250);

  AppController(platform::Stage& stage, platform::Rect screenRect, std::shared_ptr<AppContext> context);
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;
  virtual ~AppController();

  virtual void start() {}
  void loadGame(const std::string& url) { gameWrapper->loadGame(url); }
  void pauseGame();
  void resumeGame();
  void quitGame();
  virtual void showMoreGames(const std::string& catName = {}, const std::string& newBaseUrl = {});
  virtual void closeMoreGames();
  void quitApp();
  void notifyGame(const std::string& name);

  /// The test console in testing contexts; null otherwise.
  [[nodiscard]] TestHarness* harness() { return harness_.get(); }
  [[nodiscard]] bool isStageActive() const { return isStageActive_; }
  [[nodiscard]] bool showingMoreGames() const { return showingMoreGames_; }
  /// The "Tap to resume" overlay while it is up; null otherwise.
  [[nodiscard]] platform::Sprite* resumeOverlay() {
    return resumeOverlaySprite_ && resumeOverlaySprite_->parent() ? resumeOverlaySprite_.get() : nullptr;
  }

  std::unique_ptr<GameWrapper> gameWrapper;
  LevelLog log = traceLog;

 protected:
  virtual void onMainKeyDown(platform::KeyEvent& event);
  void simulateBackButton();
  void setNookContext();
  void setAmazonContext();
  void setDesktopContext();
  void onDeactivate();
  void onActivate();
  void activateGame();
  virtual void onGameQuit() { quitGame(); }
  virtual void onGameEvent(const std::string& name);

  std::shared_ptr<AppContext> context;
  platform::Stage& stage;
  platform::Rect screenRect;

 private:
  void useContext(std::shared_ptr<AppContext> newContext);
  void makeResumeOverlay();

  std::unique_ptr<TestHarness> harness_;
  bool isStageActive_ = true;
  bool showingMoreGames_ = false;
  std::shared_ptr<platform::Sprite> resumeOverlaySprite_;
  platform::Handle pendingResume_;
  platform::Scope scope_;
};

/// The controller of an app that hosts one game: it loads the game at start, and quitting the game ends the app.
class SingleAppController : public AppController {
 public:
  using AppController::AppController;

  void start() override { loadGame(std::string(GameWrapper::GAME_URL)); }

 protected:
  void onGameQuit() override;
};

}  // namespace shell
