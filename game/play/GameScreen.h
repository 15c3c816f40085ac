// The hidden-object play screen: it has the level to play chosen, loads its scene, builds the scene, the rules engine
// of the mode and the HUD, and runs the clock. It owns the parts that run a level: the level's choice, which holds the
// level in play, the camera, which holds the scene, the hint meter, the HUD, the level's opening and its end. The
// engine meets it only through `PlayTable` and the engine's signals, and the parts through `LevelHost`. One object
// serves every level of the run; the level in play and the tables live from level to level.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/play/FindPresenter.h"
#include "game/play/HintMeter.h"
#include "game/play/LevelChoice.h"
#include "game/play/LevelEnd.h"
#include "game/play/LevelHost.h"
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

namespace game {

class HOClass;
class SceneCamera;
class Spotlight;
enum class TWindowState : unsigned;

class GameScreen : public Screen, public PlayScreenLink, public PlayTable, public LevelHost {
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
  [[nodiscard]] int bonusScore() const override { return levelEnd_.bonusScore(); }
  void helpClosed(TWindowState page) override { lastHelpShown = page; }
  [[nodiscard]] TWindowState lastHelpClosed() const override { return lastHelpShown; }
  void startMemorizing(double seconds) override;
  void endMemorizing() override;
  [[nodiscard]] double memorizeSeconds() const override { return memorizeDuration; }
  void startNewCampaign() override { choice_.startNewCampaign(); }
  void setTutoring(bool on) override { tutoring_ = on; }
  [[nodiscard]] bool tutoring() const override { return tutoring_; }
  void setLevelTables(platform::Xml arcade, platform::Xml story) override;
  void useArcadeTable() override { choice_.useArcadeTable(); }
  [[nodiscard]] const platform::Xml& storyTable() const override { return choice_.storyTable(); }
  [[nodiscard]] bool hasParticles() const override;
  void makeParticles(const platform::Xml& settings, const platform::Texture& picture) override;
  [[nodiscard]] std::vector<platform::Rect> memoryListBounds() const override;
  void OnKeyDown(platform::Key key) override;

  // What the parts of a level ask of the screen.
  [[nodiscard]] bool levelBuilt() const override { return ready(); }
  [[nodiscard]] double timeLeft() const override { return clock_.left; }
  void openWindow(TWindowState state) const override;
  void fadeTo(Screen* next) const override;
  void fadeToNextLevel() override;
  void stopClock() override { gameOver = true; }
  void parkMemoryItems() override;

  // What the rules engine asks of the table it is played on.
  [[nodiscard]] platform::Sprite& sceneLayer() const override;
  [[nodiscard]] platform::Sprite& screenLayer() const override { return RegistryView::screenLayer(); }
  [[nodiscard]] int belowWindows() const override;
  [[nodiscard]] int sceneIndex() const override { return choice_.level().scene; }
  [[nodiscard]] bool stillPlaying() const override { return ready(); }
  [[nodiscard]] bool paused() const override { return paused_; }
  [[nodiscard]] bool dragged() const override;
  [[nodiscard]] bool lessonHoldsTaps() const override;
  [[nodiscard]] bool waitingForStart() const override;
  void zoomBack() override;
  void restartClock() override;
  void flashNextAfter(platform::Seconds delay) override;

  // What shows, for the robots and the tests: the level's engine while one is built, the meter, the HUD.
  [[nodiscard]] const HOClass* engine() const override { return _HOClass.get(); }
  [[nodiscard]] const HintMeter& hints() const override { return hints_; }
  [[nodiscard]] const FindPresenter& presenter() const { return presenter_; }
  [[nodiscard]] const PlayHud& hud() const { return hud_; }
  /// The scene's layer and its background picture, while a level is built.
  [[nodiscard]] const platform::Sprite* scene() const;
  [[nodiscard]] const platform::Image* background() const;
  /// The level in play: its scene, its set and the Survival level.
  [[nodiscard]] const LevelInPlay& level() const { return choice_.level(); }
  /// The clock's whole length, and whether it stopped for good.
  [[nodiscard]] double clockLength() const { return clock_.length; }
  [[nodiscard]] bool over() const { return gameOver; }
  /// The memorise countdown runs.
  [[nodiscard]] bool memorizing() const { return onMemorize; }
  /// The items the level lists.
  [[nodiscard]] int itemsToFind() const;
  /// The files of the level on show: in training, those of its list of the training's order.
  [[nodiscard]] SceneFiles levelFiles() const { return choice_.files(); }
  /// The magic lens's frame, in a lens level.
  [[nodiscard]] platform::Image* lensFrame() const;
  /// The night spot, in a night level whose list shows pictures.
  [[nodiscard]] const Spotlight* nightSpot() const;
  [[nodiscard]] Spotlight* nightSpot();

  // Setting a level up as the game would have come to it, for the tests.
  /// A short arcade table in use, or another story table.
  void playArcadeTable(platform::Xml table) { choice_.playArcadeTable(std::move(table)); }
  void setStoryTable(platform::Xml table) { choice_.setStoryTable(std::move(table)); }
  void setTimeLeft(double seconds) { clock_.left = seconds; }
  void setSurvivalLevel(int level) { choice_.setSurvivalLevel(level); }
  /// Empties the hint meter, as a hint shown does.
  void spendHint();

 private:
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

  // The level in play is the choice's; the campaign counters and the bonus flag are the play context's.
  LevelClock clock_;
  FindPresenter presenter_;
  std::unique_ptr<HOClass> _HOClass;
  HintMeter hints_;
  PlayHud hud_{*this, {playContext(), scoreManager(), screenAssets(), textTable()}};
  LevelChoice choice_{RegistryView{*this}};
  LevelEnd levelEnd_{*this, choice_, RegistryView{*this}};
  LevelOpening opening_{*this, levelEnd_, RegistryView{*this}};

  /// The help page closed last. A level start does not open it again.
  TWindowState lastHelpShown = TWindowState::NONE;
  /// The memorise countdown runs, with so many seconds left.
  bool onMemorize = false;
  double memorizeDuration = 0;
  /// The journal lesson of story level 11 is under way: the clock stands still.
  bool tutoring_ = false;
  bool gameOver = false;
  bool paused_ = false;
  int escPressed = 0;

  platform::Tween memory2Tween;

  /// The scene and its camera, while a level is built.
  std::unique_ptr<SceneCamera> camera_;
  std::string sceneKey_, itemListKey_, backgroundKey_;
  platform::Scope level_;
};

}  // namespace game
