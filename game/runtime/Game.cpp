/*
 * Runs the frame loop and the fade between screens. Each frame updates the current screen, then
 * moves a running fade by one tenth: down to black, where `switchScreen` kills the old screen and
 * starts the next, then up again once the new one is ready. A failed load joins the same path,
 * through a delayed fade to the home screen. `fadeStep_` holds the brightness for all of this, and
 * `showFade` turns it into volumes and the cover's alpha. Handlers live in `scope_`, a pending
 * retreat in `retreat_`, and both are cleared before teardown.
 */
#include "game/runtime/Game.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/model/TSaveGame.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/AssetSource.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/SaveNotice.h"
#include "game/runtime/Screen.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TextTable.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/display/Fonts.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr int kFullyShown = 10;  ///< Tenths of the picture.
constexpr platform::Seconds kRetreatDelay = 3s;
constexpr const char* kTextTable = "data/English.xml";

}  // namespace

Game::Game(Global& registry, std::shared_ptr<platform::Viewport> display)
    : registry_(registry), display_(std::move(display)) {
  const auto layer = display_->add<platform::Sprite>();
  // Comes before the windows are made, since they are built on the registry and find the root and
  // the screen layer through it.
  registry.attachRoot(*this, *layer);

  TSaveGame& saves = view_.saveData();
  saves.init();
  saves.loadAll();
  // `lastPlayer` counts from 1 and `loadPlayer` from 0, so 3 loads index 2; at 0 no player is
  // loaded.
  if (saves.lastPlayer > 0) saves.loadPlayer(saves.lastPlayer - 1);

  loadTexts();
  platform::fonts().define(kMainFace, platform::Face{});
  windows_ = std::make_unique<TWindowDisplay>(registry);
  registry.attachWindows(*windows_);
  buildLoadingOverlay();
  // Over everything, the loading cover too: what the stores said as they opened is told at once.
  saveNotice_ = std::make_unique<SaveNotice>(*display_);
  // The signal is connected only on the next line, so what was told while the saves loaded has to
  // be replayed from the list.
  for (const std::string& news : saves.toldSoFar()) saveNotice_->show(news);
  saves.told.connect(scope_, [this](const std::string& news) { saveNotice_->show(news); });
  if (Settings::isOn(registry.settings.showStats)) addStatsMonitor();
  pauseGame_ = false;
}

Game::~Game() {
  // The registry lets go of the window layer before it is destroyed, so no look-up can return a
  // dying one. The root is detached last, so it can still be reached while the windows go. After
  // `dispose` the first two steps find nothing left to do.
  registry_.detachWindows();
  windows_.reset();
  registry_.detachRoot();
}

void Game::loadTexts() {
  const AssetSource& source = view_.assetSource();
  const std::string file = source.fileFor(kTextTable);
  view_.textTable().load(platform::Xml::parse(source.read(file), file));
}

void Game::buildLoadingOverlay() {
  loading_ = display_->add<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack);
  loading_->alpha = 0;
  loading_->visible = false;
  // This wording stays until the first `setLoadingText`; from then on an empty text is looked up
  // in the text table.
  loadingText_ = display_->add<ExtendTextField>(580, 100, "Now Loading...", kMainFace, 24, platform::kWhite);
  loadingText_->style.hAlign = platform::HAlign::Right;
  loadingText_->touchable = false;
  loadingText_->setPosition(430, 520);
  loadingText_->alpha = 0;
}

void Game::addStatsMonitor() {
  stats_ = display_->add<platform::TextField>(200, 24, "", platform::TextStyle{.color = platform::kWhite});
  stats_->style.hAlign = platform::HAlign::Left;
  stats_->touchable = false;
  // Both callbacks share this count. After 60 frames the timer shows 60, and the exchange sets the
  // count back to 0 for the next second.
  auto frames = std::make_shared<int>(0);
  platform::runtime().enterFrame.connect(scope_, [frames] { ++*frames; });
  platform::clock().every(
      scope_, 1s, [this, frames] { stats_->setText(fmt::format("{} frames a second", std::exchange(*frames, 0))); });
}

void Game::start() {
  platform::Runtime& app = platform::runtime();
  if (Settings::isOn(registry_.settings.handleDeactivate)) {
    app.deactivated.connect(scope_, [this, &app] {
      suspend();
      // Connected once per suspension, so an activation with no suspension before it resumes
      // nothing.
      app.activated.connectOnce(scope_, [this] { resume(); });
    });
  }
  platform::stage().keyDown.connect(scope_, [this](platform::KeyEvent& event) { onKeyDown(event); });
  if (Screen* first = registry_.currentScreen()) first->Start();
  // Connected after the first screen's `Start`, so `Update` is never called from here on a first
  // screen that hasn't been started.
  app.enterFrame.connect(scope_, [this] { enterFrame(); });
}

void Game::fadeToScreen(Screen& nextScreen, double musicVolume, double sfxVolume) {
  // A second request would overwrite the target and the volumes of the fade under way.
  if (fading_) return;
  fading_ = true;
  nextScreen_ = &nextScreen;
  musicTarget_ = musicVolume;
  sfxTarget_ = sfxVolume;
  fadeStep_ = kFullyShown;
  fadingOut_ = true;
  loading_->visible = true;
  view_.promoPanel().forceCancel();
}

void Game::setLoadingText(const std::string& text) {
  loadingText_->setText(text.empty() ? view_.textTable().text("now_loading") : text);
}

void Game::setDebugText(const std::string& text) { platform::trace(text); }

void Game::reportLoadFailure(const platform::Error& error) {
  platform::logError(error.what());
  setLoadingText(error.what());
  // The screen that could not be built stays covered, with the reason on top.
  const bool covered = !fading_;
  loading_->visible = true;
  // Outside a fade nothing else moves the alpha, so the cover is made opaque at once. During a
  // fade `showFade` sets it on each step.
  if (covered) loading_->alpha = loadingText_->alpha = 1;
  Screen* home = view_.homeScreen();
  // With no home screen, or when the home screen itself failed, there is nowhere to go and the
  // message stays up.
  if (!home || home == registry_.currentScreen()) return;
  retreat_.clear();
  platform::clock().after(retreat_, kRetreatDelay, [this, home, covered] {
    if (!fading_) {
      fadeToScreen(*home);
      // `fadeToScreen` starts at 10, which would let the broken screen show again at nine tenths.
      // From 0 the next step reaches -1 and switches at once.
      if (covered) fadeStep_ = 0;
      return;
    }
    // A fade is already running, so it is turned round: it darkens from its present step and leads
    // to the home screen.
    nextScreen_ = home;
    fadingOut_ = true;
  });
}

void Game::suspend() {
  view_.sounds().PauseMusic();
  view_.sounds().PauseSFX();
  // A screen that is still loading is not told of the pause, and `resume` makes the same check.
  if (Screen* screen = registry_.currentScreen(); screen && screen->ready()) screen->Suspend();
  display_->stop();
  pauseGame_ = true;
}

void Game::resume() {
  view_.sounds().ResumeMusic();
  if (Screen* screen = registry_.currentScreen(); screen && screen->ready()) screen->Resume();
  display_->start();
  pauseGame_ = false;
}

void Game::dispose() {
  // Handlers go first, so no frame, key or timer can call in while the display is taken apart.
  scope_.clear();
  retreat_.clear();
  // The screen on show goes as a switch of screens would take it, while the windows that it uses are still here:
  // a level still loading would otherwise go on to build itself on what is gone.
  if (Screen* screen = registry_.currentScreen()) screen->Kill();
  // The window layer may still be loading, and it draws into the screen layer, which goes with the display.
  registry_.detachWindows();
  windows_.reset();
  display_->removeChildren();
  display_->removeFromParent();
}

double Game::timeRatio() const { return std::clamp(fadeStep_ / double(kFullyShown), 0.0, 1.0); }

void Game::enterFrame() {
  if (pauseGame_) return;
  // On the frame of a switch the old screen still gets this update before it is killed; the new
  // one gets its first on the next frame.
  if (Screen* screen = registry_.currentScreen()) screen->Update();
  if (fading_) stepFade();
}

void Game::stepFade() {
  if (fadingOut_) {
    // Steps 9 to 0 are drawn, and the switch waits for -1, so the screen has been set fully black
    // before the next one starts. The way up holds at -1 until the new screen is ready, then
    // counts to 11; `timeRatio` clamps both ends.
    if (--fadeStep_ < 0) switchScreen();
  } else if (registry_.currentScreen()->ready() && ++fadeStep_ > kFullyShown) {
    fading_ = false;
    loading_->visible = false;
    setLoadingText();
  }
  showFade();
}

void Game::switchScreen() {
  // Cleared before `Start`, so an old retreat can't pull the player off the new screen, while one
  // that `Start` itself asks for is kept.
  retreat_.clear();
  // The old screen's pictures go with it, before the next one loads its own.
  if (Screen* old = registry_.currentScreen()) old->Kill();
  registry_.enter(*nextScreen_);
  nextScreen_->Start();
  fadingOut_ = false;
}

void Game::showFade() {
  const double shown = timeRatio();
  // While muted the volumes are left alone. Otherwise step 7 with a music target of 0.5 gives
  // 0.35, and the cover's alpha is 0.3.
  if (!registry_.Mute()) {
    view_.sounds().SetSFXVolume(shown * sfxTarget_);
    view_.sounds().SetMusicVolume(shown * musicTarget_);
  }
  loading_->alpha = loadingText_->alpha = 1 - shown;
}

void Game::onKeyDown(platform::KeyEvent& event) {
  if (fading_) return;
  // Set before the screen sees the key, so Back is claimed whatever the screen does with it.
  if (event.key == platform::Key::Back) event.defaultPrevented = true;
  if (Screen* screen = registry_.currentScreen()) screen->OnKeyDown(event.key);
}

}  // namespace game
