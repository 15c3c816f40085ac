/*
 * Turns focus changes, the back key and the game's own commands into calls on one GameWrapper and
 * notices to the game. isStageActive_ keeps a repeated focus event from pausing or resuming twice,
 * and showingMoreGames_ decides whether the back key goes to the page or to the game. Commands
 * come in through the wrapper's signaller, after the wrapper has done its own part. Outside
 * services are reached through hooks, which may be empty and are tested before each call.
 */
#include "shell/AppController.h"

#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Window.h"
#include "shell/ALSettings.h"
#include "shell/Protocol.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdNetworks.h"

namespace shell {
namespace {

constexpr double kDesignLong = 1024;
constexpr double kDesignShort = 600;
constexpr double kOverlayAlpha = 0.9;
constexpr double kOverlayTextWidth = 150;
constexpr double kOverlayTextHeight = 24;
constexpr double kOverlayTextSize = 18;
constexpr double kOverlayTextRise = 10;

void track(const std::string& event) {
  if (hooks().trackEvent) hooks().trackEvent(event);
}

/// The reward portal awards time played, so its timer stands still while the game is paused.
void rewardTimer(bool on) {
  if (hooks().toggleRewardTimer) hooks().toggleRewardTimer(on);
}

}  // namespace

AppController::AppController(platform::Stage& stage, platform::Rect screenRect, std::shared_ptr<AppContext> context)
    : context(std::move(context)), stage(stage), screenRect(screenRect) {
  // Reads this->context because the parameter of the same name has already been moved from.
  gameWrapper = std::make_unique<GameWrapper>(stage, screenRect, this->context, this);
  gameWrapper->signaller.bind([this](const std::string& name) { onGameEvent(name); });
  if (this->context->testing) {
    // The harness must exist before the two logs are pointed at it, since their lambda reaches it
    // through harness_.
    harness_ = std::make_unique<TestHarness>();
    harness_->createConsole({std::make_shared<InlineCommand>(
        "Simulate Back Button", [this](const platform::Value::List&) { simulateBackButton(); })});
    const LevelLog console = [this](std::string_view text, int level) { harness_->log(text, level); };
    gameWrapper->log = console;
    log = console;
  }
  isStageActive_ = true;
  platform::runtime().activated.connect(scope_, [this] { onActivate(); });
  platform::runtime().deactivated.connect(scope_, [this] { onDeactivate(); });
  stage.applicationKeyDown.connect(scope_, [this](platform::KeyEvent& event) { onMainKeyDown(event); });
}

AppController::~AppController() {
  // The overlay's click handler holds this, so the overlay must not stay on the stage after the
  // controller is gone.
  if (resumeOverlaySprite_) resumeOverlaySprite_->removeFromParent();
}

void AppController::onMainKeyDown(platform::KeyEvent& event) {
  if (event.key != platform::Key::Back) return;
  textDebug("Back Button Pressed:" + std::to_string(static_cast<int>(event.key)));
  // The page takes the key before the game does. Both flags are set so that neither the platform's
  // default action nor a later listener uses the same key press again.
  if (showingMoreGames_) {
    closeMoreGames();
    event.defaultPrevented = true;
    event.stopped = true;
    return;
  }
  if (!gameWrapper->apiProxy) return;
  platform::ModuleClass& api = gameWrapper->apiProxy->apiClass;
  // A game whose API lacks the flag leaves the event and the keep-awake state untouched; only a
  // flag that is false reaches the last line.
  if (!api.has("gameHandlesBackButton")) return;
  textDebug("API has game handles back button variable");
  if (api.get("gameHandlesBackButton").asBool()) {
    textDebug("its set to true.  We tell the game back was pressed and stop propigation.");
    gameWrapper->apiProxy->notifyGame(protocol::CONTAINER_BACK_BUTTON_PRESSED);
    event.defaultPrevented = true;
    event.stopped = true;
    return;
  }
  textDebug("Game is not handling handling back button events.");
  platform::setKeepAwake(false);
}

void AppController::simulateBackButton() {
  log("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event.", 0);
  // Through the stage, so that it meets the same listeners as the device's key.
  static_cast<void>(stage.pressKey(platform::Key::Back));
}

// The controller, the shell context and the wrapper each hold the context, so a change has to
// reach all three. It needs a wired game: without one the last call throws, by which time the
// three already hold the new context.
void AppController::useContext(std::shared_ptr<AppContext> newContext) {
  context = newContext;
  shell::context().ctx = newContext;
  gameWrapper->sendPlatformToGame(std::move(newContext));
}

void AppController::setNookContext() { useContext(AppContext::nookContext()); }

void AppController::setAmazonContext() { useContext(AppContext::amazonContext()); }

void AppController::setDesktopContext() { useContext(AppContext::desktopContext()); }

void AppController::pauseGame() {
  track("GameDeactivate");
  // Apps may be installed or removed while the game is paused, so the next isPackageInstalled()
  // has to read the list afresh.
  gameWrapper->checkForPackages = true;
  notifyGame(protocol::CONTAINER_GAME_PAUSING);
  rewardTimer(false);
}

void AppController::resumeGame() {
  track("GameReactivate");
  platform::setKeepAwake(true);
  notifyGame(protocol::CONTAINER_GAME_RESUMED);
  rewardTimer(true);
}

void AppController::quitGame() {
  textDebug("quitGame");
  gameWrapper->shutdownGame();
}

void AppController::showMoreGames(const std::string& /*catName*/, const std::string& newBaseUrl) {
  if (settings().has(adservices::adNetwork("hua").key)) {
    try {
      // A missing hook is thrown like a failing one, so that both end in the regular page. When
      // the vendor page does open, showingMoreGames_ stays false and the game gets no notice.
      if (!hooks().showVendorMoreGames) throw std::runtime_error("no vendor page");
      return hooks().showVendorMoreGames();
    } catch (const std::exception&) {
      textDebug("Hua not active.  Showing regular more games.");
    }
  }
  showingMoreGames_ = true;
  const bool page = static_cast<bool>(hooks().showMoreGamesPage);
  if (page)
    hooks().showMoreGamesPage(newBaseUrl.empty() ? context->moreGamesBaseURL : newBaseUrl,
                              [this] { closeMoreGames(); });
  notifyGame(protocol::CONTAINER_MORE_GAMES_SHOWING);
  gameWrapper->reportGameState("more_games");
  // Without a page to show, the game is not left waiting for one to close.
  if (!page) closeMoreGames();
}

// Reached from the back key, from the page's own callback and from showMoreGames() when there is
// no page. Reporting "main_menu" can bring up an advert, if the variable "showAdOnMainMenu" is
// "true".
void AppController::closeMoreGames() {
  showingMoreGames_ = false;
  if (hooks().removeMoreGamesPage) hooks().removeMoreGamesPage();
  notifyGame(protocol::CONTAINER_MORE_GAMES_DISMISSED);
  gameWrapper->reportGameState("main_menu");
}

void AppController::quitApp() {
  // Tracked first, so that the event still falls inside the session that ends next.
  track("GameQuit");
  if (hooks().endTrackingSession) hooks().endTrackingSession();
  platform::runtime().exit();
}

void AppController::notifyGame(const std::string& name) {
  if (gameWrapper) gameWrapper->notifyGame(name);
}

void AppController::onDeactivate() {
  // A resume still waiting out its delay would let play run behind the player's back.
  pendingResume_.cancel();
  if (isStageActive_) {
    log("sending pause command to game", 0);
    pauseGame();
  }
  isStageActive_ = false;
}

void AppController::onActivate() {
  if (isStageActive_) return;
  if (context->wrapperTapToResume && !shellScaledToWindow(settings())) {
    log("showing 'tap to resume' overlay", 0);
    // Built at the first need and reused, so it keeps the orientation it was made for.
    if (!resumeOverlaySprite_) makeResumeOverlay();
    stage.addChild(resumeOverlaySprite_);
  } else {
    textDebug("sending resume commmand to game");
    // The active flag is set below without waiting for the delay. If focus returns at 0 ms and is
    // lost at 100 ms, onDeactivate() cancels this resume and, finding the flag true, pauses the
    // game again.
    pendingResume_ = platform::clock().after(scope_, kResumeDelay, [this] {
      notifyGame(protocol::CONTAINER_GAME_RESUMED);
      rewardTimer(true);
      if (hooks().overlaysActivated) hooks().overlaysActivated();
    });
  }
  isStageActive_ = true;
}

void AppController::activateGame() {
  log("sending resume commmand to game", 0);
  resumeOverlaySprite_->removeFromParent();
  notifyGame(protocol::CONTAINER_GAME_RESUMED);
  rewardTimer(true);
}

void AppController::makeResumeOverlay() {
  const bool landscape = shell::context().ORIENTATION == "landscape";
  const double width = landscape ? kDesignLong : kDesignShort;
  const double height = landscape ? kDesignShort : kDesignLong;
  resumeOverlaySprite_ = std::make_shared<platform::Sprite>();
  resumeOverlaySprite_->add<platform::Quad>(width, height, platform::kWhite)->alpha = kOverlayAlpha;
  platform::TextStyle style{.fontName = "Arial", .fontSize = kOverlayTextSize, .wordWrap = false};
  auto message =
      resumeOverlaySprite_->add<platform::TextField>(kOverlayTextWidth, kOverlayTextHeight, "Tap to resume", style);
  // In landscape this gives x = (1024 - 150) / 2 = 437 and y = 600 / 2 - 10 = 290; in portrait,
  // 225 and 502.
  message->setPosition((width - kOverlayTextWidth) / 2, height / 2 - kOverlayTextRise);
  // The text must not take the tap that is meant for the overlay.
  message->touchable = false;
  resumeOverlaySprite_->clicked.connect(resumeOverlaySprite_->scope(), [this] { activateGame(); });
}

void AppController::onGameEvent(const std::string& name) {
  if (name == protocol::CMD_SHOW_MORE_GAMES) showMoreGames();
  if (name == protocol::CMD_QUIT_GAME) onGameQuit();
}

void SingleAppController::onGameQuit() {
  // The game is shut down first, so it hears that it is quitting before the app exits.
  AppController::onGameQuit();
  quitApp();
}

}  // namespace shell
