/*
 * Runs the screen on which a level is played. Start chooses a level and loads its files,
 * initialize builds the scene, the rules engine and the HUD, and Update moves the score, the
 * memorising countdown, the clock and the hint meter on each frame. Touches and keys go into the
 * engine, and its signals come back to the hints, the HUD, the achievements and the level's end.
 * Connections and tweens of a level hang on level_, which Kill clears before it takes the engine
 * and the camera apart. Update and the HUD's buttons do nothing until initialize has marked the
 * screen ready.
 */
#include "game/play/GameScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/HOClassClassic.h"
#include "game/play/ModeEngine.h"
#include "game/play/SceneCamera.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TextTable.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/TutorialOverlay.h"
#include "platform/core/Error.h"
#include "platform/core/Runtime.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

namespace game {

using namespace std::chrono_literals;
namespace {

constexpr double kPlayFrameRate = 60;

}  // namespace

// The presenter receives this screen while it is still being constructed, so its constructor may
// keep the reference but must not call the screen through it.
GameScreen::GameScreen(Global& registry)
    : Screen(registry, SceneId::GAMESCREEN_ID), presenter_(*this, {scoreManager(), textTable()}, platform::random()) {}
GameScreen::~GameScreen() = default;

// ---- Setting the level up

void GameScreen::Start() {
  levelEnd_.startLevel();
  platform::runtime().setFrameRate(kPlayFrameRate);
  Screen::Start();
  try {
    // The body is empty because prepare does the work; it is called again until it returns true.
    while (!choice_.prepare(hints_, clock_)) {
    }
    const SceneFiles files = choice_.files();
    // The keys are kept in members because initialize runs from load's callback, where the local
    // `files` is out of reach.
    sceneKey_ = files.atlas;
    itemListKey_ = files.itemList;
    backgroundKey_ = files.background;
    choice_.setLoadingText();
    load({"game.png", "game.xml", files.atlas + files.pictureExtension, files.atlas + ".xml", files.itemList + ".xml",
          files.background + ".jpg"},
         [this] { initialize(); });
  } catch (const platform::Error& error) {
    root().reportLoadFailure(error);
  }
}

// ---- Building the level

void GameScreen::initialize() {
  TGlobalClass& context = playContext();
  TPlayer& player = saveData().currentPlayer;
  hints_.startLevel();
  if (choice_.takeNewGameSave()) {
    // A game continued from this save plays its first level from the start, as leaving it now would store it.
    ModeProgress& progress = player.progress(context.arcadeMode ? SaveMode::Arcade : SaveMode::Story);
    progress.currentLevel = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
    progress.gameDuration = clock_.left;
    progress.hintTimer = hints_.hintTimer();
    saveData().save();
  }
  buildScene();
  playMusic();
  // Outside a campaign the bonus flag lasts only when a game in a classic-family mode goes on; a
  // new game or another mode drops it.
  if (!context.inCampaign() && (context.newGame || !HOClassClassic::inFamily(context.gameMode)))
    context.bonusLevel = false;
  choice_.setListLength(assets().getXml(itemListKey_));
  context.difficultyMultiplier = context.getDifficultyMultiplier();
  // Each game has its own mark that its saved level is finished; one game never uses up another's.
  bool& levelDone = context.arcadeMode ? player.forceNewGame : player.forceNewGameStory;
  // The mark is read and cleared in one step, and only in a campaign, so it works once.
  // takeFreshLevel is asked only when the mark has not already decided the matter.
  if ((context.inCampaign() && std::exchange(levelDone, false)) || choice_.takeFreshLevel()) {
    context.loadGame = false;
  }
  const EngineParts parts{.context = context, .saves = saveData(), .sounds = sounds(), .score = scoreManager()};
  _HOClass = makeEngine(context.gameMode, *this, parts, presenter_, platform::random());
  // Connected before init, so that a signal sent while the engine sets up its items is heard.
  listenToEngine();
  const auto& atlas = assets().getTextureAtlas(sceneKey_);
  presenter_.scene().useHitMap(*assets().getBitmapData(sceneKey_));
  _HOClass->init(assets().getXml(itemListKey_));
  _HOClass->initHOItems(choice_.level().scene, itemsToFind(), atlas);
  buildHud();
  opening_.openFirstWindow();
  promoPanel().initAds(screenLayer(), 362, 190);
  levelEnd_.forgetBonus();
  achievements().levelBuilt();
  // Cleared only now, because the bonus check above still needs newGame.
  context.newGame = context.loadGame = false;
  gameOver = paused_ = false;
  registry().ReportGameState(GameState::GAMESTATE_PLAYING);
  // Set once the engine, the camera and the HUD exist, since Update and the buttons use them
  // without checking.
  setReady(true);
  textTable().textsShown().emit();
}

void GameScreen::buildScene() {
  camera_ = std::make_unique<SceneCamera>(*this, SceneCamera::Parts{playContext(), screenAssets()},
                                          assets().getTexture(backgroundKey_));
  camera_->layer().touched.connect(level_, [this](platform::TouchEvent& event) { camera_->zoomEvent(event); });
  camera_->background().touched.connect(level_, [this](platform::TouchEvent& event) { touchBackground(event); });
}

void GameScreen::playMusic() const {
  TGlobalClass& context = playContext();
  const GameMode mode = context.gameMode;
  const bool fast = (mode == GameMode::CLASSIC_MODE && context.bonusLevel) || mode == GameMode::EXPRESS_MODE ||
                    mode == GameMode::MEMORYFLASH_MODE || mode == GameMode::SPECIAL_MODE;
  // MusicSlowPlaying records which track is on, so a track is started only on a change: an Express
  // level followed by a Memory Flash level plays on without a restart.
  if (fast && context.MusicSlowPlaying) {
    sounds().playMusic("Minigame1");
    context.MusicSlowPlaying = false;
  } else if (!fast && !context.MusicSlowPlaying) {
    sounds().playMusic("hog1");
    context.MusicSlowPlaying = true;
  }
}

void GameScreen::listenToEngine() {
  _HOClass->itemCredited.connect(level_, [this](double seconds) { hints_.creditFind(seconds); });
  _HOClass->hintSpent.connect(level_, [this] { spendHint(); });
  // The number of seconds is not used here; this connection only shows the penalty.
  _HOClass->penalised.connect(level_, [this](int /*seconds*/) { hud_.showPenalty(); });
  _HOClass->levelCompleted.connect(level_, [this] { levelEnd_.onLevelComplete(); });
  _HOClass->levelPassed.connect(level_, [this] { onLevelComplete(); });
  _HOClass->wordEntryDone.connect(level_, [this] { levelEnd_.bookWordEntryDone(); });
  _HOClass->wordEntriesListed.connect(level_, [this](int left) { levelEnd_.bookWordEntriesListed(left); });
  _HOClass->logoFound.connect(level_, [this] {
    achievements().logoFound();
    levelEnd_.bookLogoFound();
  });
  _HOClass->itemFound.connect(level_, [this](FindKind kind) { achievements().itemFound(kind); });
  _HOClass->hintPointed.connect(level_, [this](const std::string& item) {
    analytics().TrackEvent(DesignEvent::EVENT_PRESS_HINT, sceneIndex() + 1, item);
  });
}

void GameScreen::buildHud() {
  TGlobalClass& context = playContext();
  // The order of these calls sets the layering: the HUD's back, the engine's own objects, the
  // night spot, the HUD's front and then the particles.
  hud_.buildBack(*this, camera_->backgroundWidth());
  _HOClass->initUIObjects(assets().getTextureAtlas(sceneKey_), context.HOMode, context.gameMode);
  // The spot of light is left out when the level lists words.
  if (context.gameMode == GameMode::NIGHT_MODE && !_HOClass->wordList()) camera_->castNightSpot(screenLayer());
  hud_.buildFront(*this);
  hud_.pressed.connect(level_, [this](PlayHud::Role role) { touchButton(role); });
  hud_.startTapped.connect(level_, [this] { bonusTouch(); });
  drawMeters();

  presenter_.placeParticles(screenLayer());
  windows().initializeWindow(SceneId::GAMESCREEN_ID);
}

// ---- Play

void GameScreen::openWindow(TWindowState state) const { windows().showWindow(state); }

void GameScreen::fadeTo(Screen* next) const {
  // Without a next screen the fade goes to the home screen.
  Screen* target = next ? next : homeScreen();
  root().fadeToScreen(*target);
}

// The screen fades to itself, as its Start is what prepares a level.
void GameScreen::fadeToNextLevel() { root().fadeToScreen(*this); }

int GameScreen::itemsToFind() const { return playContext().maxItems; }

void GameScreen::parkMemoryItems() { _HOClass->moveDisplayItems(); }

void GameScreen::setMemoryList(bool show) {
  // There is no engine before initialize or after Kill, and the call then does nothing.
  if (_HOClass) _HOClass->setMemoryList(show);
}

std::vector<platform::Rect> GameScreen::memoryListBounds() const {
  if (_HOClass) return _HOClass->memoryListBounds();
  return {};
}

bool GameScreen::lessonHoldsTaps() const { return tutoring_ && windows().tutorialOnEarlyLine(); }

// built() is asked first, so that the start text is not touched before the HUD exists.
bool GameScreen::waitingForStart() const { return hud_.built() && hud_.startText().visible; }

// Needs a built scene; where there may be none, scene() below returns null instead.
platform::Sprite& GameScreen::sceneLayer() const { return camera_->layer(); }

int GameScreen::belowWindows() const { return windows().indexBelowWindows(); }

const platform::Sprite* GameScreen::scene() const { return camera_ ? &camera_->layer() : nullptr; }

const platform::Image* GameScreen::background() const { return camera_ ? &camera_->background() : nullptr; }

platform::Image* GameScreen::lensFrame() const { return camera_ ? camera_->lensFrame() : nullptr; }

const Spotlight* GameScreen::nightSpot() const { return camera_ ? camera_->nightSpot() : nullptr; }

Spotlight* GameScreen::nightSpot() { return camera_ ? camera_->nightSpot() : nullptr; }

bool GameScreen::dragged() const { return camera_ && camera_->dragged(); }

void GameScreen::zoomBack() { camera_->zoomBack(); }

void GameScreen::restartClock() { clock_.left = playContext().getGameDuration(); }

void GameScreen::flashNextAfter(platform::Seconds delay) {
  // One handle holds the wait, the whitening and the fading in turn, so pausing, resuming and Kill
  // reach whichever is running.
  memory2Tween = platform::delayedCall(level_, delay, [this] { bonusFlash(); });
}

void GameScreen::Update() {
  if (!ready()) return;
  const TGlobalClass& context = playContext();
  // The step comes from the set frame rate and not from measured time: at 60 it is 1/60 of a
  // second for each call.
  const double dt = 1 / platform::runtime().frameRate();
  if (paused_ || tutoring_) return;
  // Relax mode takes the time out of a level, but for bonus and Express levels: the clock, the hint meter, the
  // climbing score and the memorising countdown all stand, and the memorise window's start button ends the countdown
  // instead.
  const bool relaxed = context.relaxModeOn && !context.bonusLevel && context.gameMode != GameMode::EXPRESS_MODE;
  if (relaxed) return;
  ScoreManager& score = scoreManager();
  // Comes before the gameOver test, so the shown score goes on climbing after the level has ended.
  if (score.updatingScore) score.updateDisplayedScore();
  if (gameOver) return;
  // While a window or the start text is up, only the memorising countdown moves; the clock and the
  // hint meter wait.
  if (windows().windowOpen() || hud_.startText().visible) return stepMemorize(dt);
  promoPanel().checkTimeOut();
  stepClock(dt);
  // Asked again because stepClock may just have ended the level through timeUp.
  if (gameOver) return;
  if (context.gameMode != GameMode::EXPRESS_MODE) hints_.step(dt);
  hud_.showHintReady(hints_.hasHint());
  drawMeters();
}

void GameScreen::stepMemorize(double dt) {
  if (!onMemorize) return;
  // The window closes on the call after the time drops below zero. With 0.01 left, a step of 1/60
  // gives about -0.007, shown as 0, and the next call closes it.
  if (memorizeDuration >= 0) {
    memorizeDuration -= dt;
    windows().showMemorizeSeconds(std::max(memorizeDuration, 0.0));
    return;
  }
  onMemorize = false;
  windows().closeMemorizeWindow();
  setMemoryList(false);
}

void GameScreen::stepClock(double dt) {
  const TGlobalClass& context = playContext();
  const bool express = context.gameMode == GameMode::EXPRESS_MODE;
  if (clock_.left >= 0) {
    const bool noClock =
        context.gameDifficulty == Difficulty::CASUAL_DIFFICULTY && context.gameMode != GameMode::SURVIVAL_MODE;
    // The Express clock waits while a find is in flight. Casual difficulty has no running clock
    // except in Survival.
    if ((express && _HOClass->list().inFlight()) || noClock) return;
    // A bonus level outside arcade runs at triple speed, so 60 seconds on the clock last 20.
    clock_.left -= context.bonusLevel && !context.arcadeMode ? 3 * dt : dt;
  } else if (!_HOClass->list().inFlight()) {
    // Reached once the clock is below zero, and held back until finds in flight have landed.
    levelEnd_.timeUp(*_HOClass);
  }
}

void GameScreen::spendHint() {
  hints_.useHint();
  hud_.showHintReady(false);
  drawMeters();
}

void GameScreen::drawMeters() {
  // A length of zero gives an empty meter instead of a division by zero, and the clamp covers a
  // clock that has run below zero.
  const double timeShare = clock_.length > 0 ? std::clamp(clock_.left / clock_.length, 0.0, 1.0) : 0;
  hud_.drawMeters(hints_.share(), timeShare);
}

void GameScreen::touchButton(PlayHud::Role role) {
  if (!ready()) return;
  const TGlobalClass& context = playContext();
  if (role == PlayHud::Role::PAUSEBUTTON_ID) return openWindow(TWindowState::PAUSE_GAME);
  if (role == PlayHud::Role::DIARYICON_ID) return openWindow(TWindowState::DIARY_WINDOW);
  // In a bonus level a hint has to wait until the finds in flight have landed.
  if (context.bonusLevel && _HOClass->list().inFlight()) return;
  if (!hints_.hasHint()) return;
  hints_.markUsed();
  _HOClass->revealItem();
  // Revealing an item can spend the hint through hintSpent, so hasHint is asked a second time. The
  // lens moves only if no hint is left and the list names a hinted item.
  if (const auto hinted = _HOClass->list().hinted(); context.MagicLensMode && !hints_.hasHint() && hinted) {
    camera_->moveLensTo(presenter_.itemPosition(*hinted), 0.5);
  }
}

void GameScreen::touchBackground(platform::TouchEvent& event) {
  // Counting only the end of a touch makes one tap at most one miss.
  if (!event.getTouch(platform::TouchPhase::Ended)) return;
  if (lessonHoldsTaps()) return;
  // A tap is no miss once everything is found, when it ended a drag of the scene, or while the
  // start text waits.
  if (_HOClass->list().foundCount() >= itemsToFind() || camera_->dragged() || hud_.startText().visible) return;
  sounds().playSFX("wrong_click");
  _HOClass->onMissClick();
}

void GameScreen::pauseGame() {
  paused_ = true;
  // The paused flag only stops Update, so the flash has to be paused by its own handle.
  memory2Tween.pause();
}

void GameScreen::resumeGame() {
  paused_ = false;
  memory2Tween.resume();
}

void GameScreen::Suspend() {
  pauseGame();
  if (!windows().windowOpen()) openWindow(TWindowState::PAUSE_GAME);
  saveOnExit();
}

void GameScreen::Resume() {
  // Suspend opens the pause window if no other is up, and coming back then leaves the game paused
  // until that window is dealt with. Memorising goes on regardless.
  if (!windows().pauseWindowOpen() || onMemorize) resumeGame();
}

void GameScreen::OnKeyDown(platform::Key key) {
  // Each Escape counts, even before the level is ready, and other keys do not reset the count.
  // From the third on, the level finishes as soon as it is ready.
  if (key == platform::Key::Escape && ++escPressed >= 3 && ready()) {
    escPressed = 0;
    _HOClass->finishNow();
    return;
  }
  const bool shortcut = settings().publisher == "Chrome";
  // Space finds an item only with this publisher setting, on a ready level whose list is not made
  // of words.
  if (key != platform::Key::Space || !shortcut || !ready() || _HOClass->wordList()) return;
  _HOClass->findFirstOnShow();
}

// ---- Memory Flash's flashes

void GameScreen::bonusTouch() {
  // Update holds the clock while this text is visible, so hiding it also sets the time going.
  hud_.startText().visible = false;
  _HOClass->startFlashes();
  bonusFlash();
}

void GameScreen::bonusFlash() {
  if (!_HOClass->flashesLeft()) return;
  platform::Quad& white = hud_.whiteQuad();
  white.visible = true;
  memory2Tween = platform::tween(level_, white, 0.4s).alpha(1).onComplete([this, &white] {
    // The pictures change while the white is at full strength and hides the switch; then it fades
    // and is hidden.
    _HOClass->flashNext();
    memory2Tween = platform::tween(level_, white, 0.4s).alpha(0).onComplete([&white] { white.visible = false; });
  });
}

// ---- Leaving the level

void GameScreen::onLevelComplete() { levelEnd_.goOn(); }

void GameScreen::startMemorizing(double seconds) {
  onMemorize = true;
  memorizeDuration = seconds;
}

void GameScreen::endMemorizing() {
  // Ends the countdown early. Unlike stepMemorize, this does not close the window, which is left
  // to the caller.
  memorizeDuration = -0.5;
  onMemorize = false;
  setMemoryList(false);
}

void GameScreen::setLevelTables(platform::Xml arcade, platform::Xml story) {
  choice_.setLevelTables(std::move(arcade), std::move(story));
}

bool GameScreen::hasParticles() const { return presenter_.hasParticles(); }

void GameScreen::makeParticles(const platform::Xml& settings, const platform::Texture& picture) {
  presenter_.makeParticles(settings, picture, screenLayer());
}

void GameScreen::saveOnExit() { levelEnd_.saveOnExit(); }

void GameScreen::setBonusScore() { levelEnd_.setBonusScore(clock_); }

void GameScreen::countLevelWithoutHint() { levelEnd_.countLevelWithoutHint(); }

void GameScreen::Kill() {
  presenter_.stopParticles();
  // Comes first among the teardown of the level's objects, because the connections and tweens on
  // this scope call into the engine, the camera and the HUD.
  level_.clear();
  levelEnd_.kill();
  memory2Tween.cancel();
  // A level that never finished loading has no engine to end.
  if (_HOClass) {
    _HOClass->Kill();
    _HOClass.reset();
  }
  // Reset after the engine's Kill, as sceneLayer() needs the camera for as long as the engine may
  // ask for it.
  camera_.reset();
  tutoring_ = false;
  windows().tutorial().countText = 0;
  scoreManager().Kill();
  promoPanel().kill();
  windows().hideAllWindow(SceneId::GAMESCREEN_ID);
  windows().Kill(SceneId::GAMESCREEN_ID);
  hud_.kill();
  Screen::Kill();
}

}  // namespace game
