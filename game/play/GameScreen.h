// The hidden-object play screen: it resolves the level to play, loads its scene, builds the scene, the rules engine of
// the mode and the HUD, runs the clock and the hint meter, and leads on when the level is over. One object serves every
// level of the run; its counters and tables live from level to level.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/Screen.h"
#include "game/windows/PlayScreenLink.h"
#include "platform/core/Xml.h"
#include "platform/tween/Tween.h"

namespace platform {
class DisplayObject;
class Image;
class Quad;
class Sprite;
struct TouchEvent;
}  // namespace platform

namespace game {

class ExtendTextField;
class HOClass;
class HOClassMemory;
class SceneCamera;
enum class TWindowState : unsigned;

/// The scenes by index, as the loading text names them.
extern const std::array<std::string_view, 30> kSceneNames;

class GameScreen : public Screen, public PlayScreenLink {
 public:
  GameScreen();
  ~GameScreen() override;

  void Start() override;
  void Kill() override;
  void Suspend() override;
  void Resume() override;

  // What the windows call. The bonus flag they see mirrors the play context's, which the rules read.
  [[nodiscard]] Screen& screen() override { return *this; }
  void pauseGame() override;
  void resumeGame() override;
  /// Stores the running level in the current profile, so that it can be continued. Nothing unless a level is built.
  void saveOnExit() override;
  /// The level is over and the player goes on: books what it earned and fades to whatever comes next.
  void onLevelComplete() override;
  /// What a finished free level earns in the profile, booked as it ends so that its save holds it: the Memory score,
  /// and the Memory Flash unlock of the seventh Survival level.
  void bookFreeLevelEnd();
  /// An arcade level finished without a hint counts toward PRO as it ends, so that the count is saved with it.
  void countLevelWithoutHint();
  /// The time bonus of a finished campaign level, added to the score.
  void setBonusScore() override;
  void setMemoryList(bool show) override;
  [[nodiscard]] std::vector<platform::Rect> memoryListBounds() const override;
  /// The engine of a Memory level, or null.
  [[nodiscard]] HOClassMemory* memoryEngine() const;
  void OnKeyDown(platform::Key key) override;

  /// Opens a window of the window layer.
  void openWindow(TWindowState state) const;
  /// Fades to a screen of the story, or home when the game has none.
  void fadeTo(Screen* next) const;

  // What the rules engines call.
  /// A wrong tap: the combo ends, and too many in a row bring the penalty. The caller counts the tap after it.
  void onMissClick();
  void showPenalty(int duration);
  /// Empties the hint meter.
  void useHint();
  /// Memory Flash: shows the next listed item in the scene behind a white flash.
  void bonusFlash();

  // The level in play. The campaign counters and the bonus flag are the play context's.
  int currentLevelSurvival = 0;
  int gameSet = 1;          ///< 1 for set A, 2 for B, 3 for C.
  double gameDuration = 0;  ///< Seconds left on the clock.
  double totalTime = 0;
  double recoverTime = 0;
  double hintTimer = 0;
  bool hasHint = false;
  bool usingHint = false;
  int MAX_ITEMS = 0;
  std::unique_ptr<HOClass> _HOClass;

  bool gameOver = false;
  bool paused = false;
  bool touchDragged = false;
  int escPressed = 0;

  // The scene and the HUD, while a level is built.
  std::shared_ptr<platform::Sprite> zoomContainer;
  std::shared_ptr<platform::Image> _background;
  double _backgroundWidth = 0;
  std::shared_ptr<platform::Image> lens, flashLightBG;
  std::shared_ptr<platform::Quad> penaltyQuad, whiteQuad;
  std::shared_ptr<ExtendTextField> penaltyText, startText, hintText;
  std::shared_ptr<platform::Image> BG_UI, hintButton, pauseButton, diaryButton;
  std::shared_ptr<platform::Sprite> hintPixelMask, timerPixelMask;
  double TIMER_HEIGH = 0, HINT_WIDTH = 0;
  platform::Tween memory2Tween;
  int memory2ItemCount = 0;

 private:
  /// Works out the level to play. False when the save held a finished level and the next one is to be worked out.
  bool prepare();
  void resolveCampaignLevel();
  [[nodiscard]] bool skipFinishedLevel();
  void checkSceneFiles(int scene) const;
  void setLoadingText() const;
  void initialize();
  void buildScene();
  void buildHud();
  void openFirstWindow();
  [[nodiscard]] TWindowState helpPage() const;
  void playMusic() const;
  void Update() override;
  void stepClock(double dt);
  void timeUp();
  void stepMemorize(double dt);
  void drawMeters();
  void touchButton(int role);
  void touchBackground(platform::TouchEvent& event);
  void bonusTouch();

  std::unique_ptr<SceneCamera> camera_;
  std::string sceneKey_, itemListKey_, backgroundKey_;
  bool saveNewGame_ = false;   ///< A new campaign's reset is saved once its first level is in.
  bool freshLevel_ = false;    ///< The saved level was finished: the next one is built afresh.
  bool levelCounted_ = false;  ///< The level that ended has counted toward PRO already.
  platform::Scope level_;
};

/// Whether the journal tutorial is on one of its early lines, when play takes no taps.
[[nodiscard]] bool tutorialOnEarlyLine();

/// The running game's play screen.
[[nodiscard]] GameScreen& gameScreen();

}  // namespace game
