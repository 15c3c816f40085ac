// The hidden-object play screen: it resolves the level to play, loads its scene, builds the scene, the rules engine of
// the mode and the HUD, and runs the clock. It owns the parts that run a level: the camera, the hint meter, the HUD
// and the level's end. The engine meets it only through `PlayTable` and the engine's signals. One object serves every
// level of the run; its counters and tables live from level to level.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/FindPresenter.h"
#include "game/play/HintMeter.h"
#include "game/play/LevelChoice.h"
#include "game/play/LevelEnd.h"
#include "game/play/LevelOpening.h"
#include "game/play/PlayHud.h"
#include "game/play/PlayTable.h"
#include "game/runtime/Screen.h"
#include "game/windows/PlayScreenLink.h"
#include "platform/tween/Tween.h"

namespace platform {
class DisplayObject;
class Image;
class Sprite;
struct TouchEvent;
}  // namespace platform

namespace support {
class PlayView;
}  // namespace support

namespace game {

class HOClass;
class SceneCamera;
enum class TWindowState : unsigned;

class GameScreen : public Screen, public PlayScreenLink, public PlayTable {
 public:
  explicit GameScreen(Global& registry);
  ~GameScreen() override;

  void Start() override;
  void Kill() override;
  void Suspend() override;
  void Resume() override;

  // What the windows call.
  [[nodiscard]] Screen& screen() override { return *this; }
  void pauseGame() override;
  void resumeGame() override;
  /// Stores the running level in the current profile, so that it can be continued. Nothing unless a level is built.
  void saveOnExit() override;
  /// The level is over and the player goes on: books what it earned and fades to whatever comes next.
  void onLevelComplete() override;
  /// An arcade level finished without a hint counts toward PRO as it ends, so that the count is saved with it.
  void countLevelWithoutHint() override;
  /// The time bonus of a finished campaign level, added to the score.
  void setBonusScore() override;
  void setMemoryList(bool show) override;
  [[nodiscard]] int bonusScore() const override { return bonusScore_; }
  void helpClosed(TWindowState page) override { lastHelpShown = page; }
  void startMemorizing(double seconds) override;
  void endMemorizing() override;
  [[nodiscard]] double memorizeSeconds() const override { return memorizeDuration; }
  void startNewCampaign() override { selectedPack = 0; }
  void setTutoring(bool on) override { tutoring_ = on; }
  [[nodiscard]] bool tutoring() const override { return tutoring_; }
  void setLevelTables(platform::Xml arcade, platform::Xml story) override;
  void useArcadeTable() override { arcadeXML = arcadeTempXML; }
  [[nodiscard]] const platform::Xml& storyTable() const override { return storyXML; }
  [[nodiscard]] bool hasParticles() const override;
  void makeParticles(const platform::Xml& settings, const platform::Texture& picture) override;
  [[nodiscard]] std::vector<platform::Rect> memoryListBounds() const override;
  void OnKeyDown(platform::Key key) override;

  /// Opens a window of the window layer.
  void openWindow(TWindowState state) const;
  /// Fades to a screen of the story, or home when the game has none.
  void fadeTo(Screen* next) const;

  // What the rules engine asks of the table it is played on.
  [[nodiscard]] platform::Sprite& sceneLayer() const override { return *zoomContainer; }
  [[nodiscard]] int sceneIndex() const override { return selectedPack; }
  [[nodiscard]] bool stillPlaying() const override { return ready; }
  [[nodiscard]] bool paused() const override { return paused_; }
  [[nodiscard]] bool dragged() const override { return touchDragged; }
  [[nodiscard]] bool lessonHoldsTaps() const override;
  [[nodiscard]] bool waitingForStart() const override;
  void zoomBack() override;
  void restartClock() override;
  void flashNextAfter(platform::Seconds delay) override;

  // What shows, for the robots and the tests: the level's engine while one is built, the meter, the HUD.
  [[nodiscard]] const HOClass* engine() const { return _HOClass.get(); }
  [[nodiscard]] const HintMeter& hints() const { return hints_; }
  [[nodiscard]] const FindPresenter& presenter() const { return presenter_; }
  [[nodiscard]] const PlayHud& hud() const { return hud_; }
  /// The scene's layer and its background picture, while a level is built.
  [[nodiscard]] const platform::Sprite* scene() const { return zoomContainer.get(); }
  [[nodiscard]] const platform::Image* background() const { return _background.get(); }
  /// The set of the scene: 1 for A, 2 for B, 3 for C.
  [[nodiscard]] int set() const { return gameSet; }
  /// The memorise countdown runs.
  [[nodiscard]] bool memorizing() const { return onMemorize; }
  /// The items the level lists.
  [[nodiscard]] int itemsToFind() const;
  /// The files of the level on show: in training, those of its list of the training's order.
  [[nodiscard]] SceneFiles levelFiles() const { return choice_.files(); }
  /// The magic lens's frame, in a lens level.
  [[nodiscard]] platform::Image* lensFrame() const { return lens.get(); }

 private:
  friend class LevelChoice;
  friend class LevelEnd;
  friend class LevelOpening;
  friend class SceneCamera;
  /// The tests' one window on the level, so that they reach nothing else of it.
  friend class support::PlayView;

  void initialize();
  void listenToEngine();
  void buildScene();
  void buildHud();
  void playMusic() const;
  void Update() override;
  void stepClock(double dt);
  void stepMemorize(double dt);
  void drawMeters();
  void touchButton(PlayHud::Role role);
  void touchBackground(platform::TouchEvent& event);
  void bonusTouch();
  /// Memory Flash: shows the next listed item in the scene behind a white flash.
  void bonusFlash();

  // The level in play. The campaign counters and the bonus flag are the play context's.
  int selectedPack = 0;  ///< The scene, from 0; a new campaign starts in the first.
  int currentLevelSurvival = 0;
  int gameSet = 1;          ///< 1 for set A, 2 for B, 3 for C.
  double gameDuration = 0;  ///< Seconds left on the clock.
  double totalTime = 0;
  FindPresenter presenter_;
  std::unique_ptr<HOClass> _HOClass;
  HintMeter hints_;
  PlayHud hud_{_global};
  LevelChoice choice_{*this, _global};
  LevelEnd levelEnd_{*this, _global};
  LevelOpening opening_{*this, _global};

  int bonusScore_ = 0;  ///< The last time bonus; 0 at each level start.
  /// The help page closed last. A level start does not open it again.
  TWindowState lastHelpShown = TWindowState::NONE;
  /// The memorise countdown runs, with so many seconds left.
  bool onMemorize = false;
  double memorizeDuration = 0;
  /// The journal lesson of story level 11 is under way: the clock stands still.
  bool tutoring_ = false;
  /// The level tables: the arcade's as loaded, the arcade's in use and the story's.
  platform::Xml arcadeTempXML;
  platform::Xml arcadeXML;
  platform::Xml storyXML;

  bool gameOver = false;
  bool paused_ = false;
  bool touchDragged = false;
  int escPressed = 0;

  // The scene, while a level is built.
  std::shared_ptr<platform::Sprite> zoomContainer;
  std::shared_ptr<platform::Image> _background;
  double _backgroundWidth = 0;
  std::shared_ptr<platform::Image> lens, flashLightBG;
  platform::Tween memory2Tween;

  std::unique_ptr<SceneCamera> camera_;
  std::string sceneKey_, itemListKey_, backgroundKey_;
  platform::Scope level_;
};

}  // namespace game
