/*
 * Hosts one game module at a time, from splash to shutdown. loadGame() takes down the previous
 * game, shows the splash unless the context skips it, and goes on to loadModule() and then wire(),
 * which connects the game's API class and makes the game visible. From then on notices go out
 * through apiProxy, and commands come back to onGameApiEvent(), which acts on them and passes them
 * to the controller. gameLoader, apiProxy and gameScope_ belong to the current game and are
 * dropped together by shutdownGame(), while scope_ outlives single games.
 */
#include "shell/GameWrapper.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Pack.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Movie.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Viewport.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/GameConfig.h"
#include "shell/Protocol.h"
#include "shell/QVGameWrapper.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"

namespace shell {
namespace {

using platform::Value;

// The stage sizes on which the game is centred rather than stretched.
constexpr int kLandscapeWidth = 1024;
constexpr int kLandscapeLowest = 580;
constexpr int kLandscapeHighest = 600;
constexpr int kPortraitWidth = 600;
constexpr int kPortraitLowest = 1004;
constexpr int kPortraitHighest = 1024;

constexpr int kGameLoadedStat = 8;
constexpr int kAppPurchaseStat = 7;
constexpr platform::Seconds kBannerInterstitialGap = std::chrono::milliseconds(45000);
// The "=" after utm_source is percent-encoded as %3D, so that it stays inside the value of the
// referrer parameter. The application id is appended to it.
constexpr std::string_view kReferrer = "&referrer=utm_source%3D";

// The bounds are inclusive: a stage of 1024 by 580 is centred, one of 1024 by 579 is not.
bool centres(int width, int height) {
  return (width == kLandscapeWidth && height >= kLandscapeLowest && height <= kLandscapeHighest) ||
         (width == kPortraitWidth && height >= kPortraitLowest && height <= kPortraitHighest);
}

// May be null, so callers test it before use.
QVGameWrapper* root() { return shell::context().instance; }

/// The first display of the game's own, at any depth.
platform::Viewport* findViewport(platform::DisplayObject& object) {
  // Depth first: an object is tested before its children, so an outer viewport is found before one
  // nested in it.
  if (auto* viewport = dynamic_cast<platform::Viewport*>(&object)) return viewport;
  if (auto* sprite = dynamic_cast<platform::Sprite*>(&object)) {
    for (const auto& child : sprite->children()) {
      if (auto* found = findViewport(*child)) return found;
    }
  }
  return nullptr;
}

}  // namespace

GameWrapper::GameWrapper(platform::Stage& stage, platform::Rect /*screenRect*/, std::shared_ptr<AppContext> context,
                         AppController* controller)
    : stage(stage), context_(std::move(context)), controller_(controller) {
  textDebug("Game Wrapper Created.");
}

// Takes the wrapper's objects off the stage. The quitting notice and the deferred unloading belong
// to shutdownGame() and do not happen here.
GameWrapper::~GameWrapper() {
  removeSplash();
  if (gameLoader) gameLoader->removeFromParent();
  if (failure_) failure_->removeFromParent();
}

void GameWrapper::loadGame(const std::string& url) {
  // One module at a time.
  shutdownGame();
  textDebug("Loading game:" + url);
  // Set after shutdownGame(), which clears gameURL when it takes a game down.
  gameURL = url;
  if (context_->skipSplash) return loadModule();
  showSplash();
}

void GameWrapper::showSplash() {
  showingSplash = true;
  log("Init Container.", 0);
  // An absent setting is read as empty text, and text that gives no number falls back to colour 0.
  const auto colour = platform::parseInt(settings().getSetting(keys::kBackgroundColour).value_or(""));
  splashBackground_ = std::make_shared<platform::Quad>(stage.stageWidth(), stage.stageHeight(),
                                                       static_cast<platform::Color>(colour.value_or(0)));
  // Goes on the stage before the movie, so that the movie lies above it.
  stage.addChild(splashBackground_);
  try {
    splash_ = platform::Movie::load(platform::Pack::open(std::string(SPLASH_URL)));
  } catch (const platform::Error& error) {
    // Without its splash the game still loads, at once.
    log(std::string("Splash skipped: ") + error.what(), 2);
    removeSplash();
    return loadModule();
  }
  // Dividing by 2.0 keeps the half pixel of an odd stage size: a stage 1025 wide with a movie 600
  // wide gives 512.5 - 300 = 212.5.
  splash_->setPosition(stage.stageWidth() / 2.0 - splash_->authoredWidth() / 2,
                       stage.stageHeight() / 2.0 - splash_->authoredHeight() / 2);
  splash_->play();
  stage.addChild(splash_);
  splashTimer_ = platform::clock().after(scope_, SPLASH_DURATION, [this] { onSplashComplete(); });
}

void GameWrapper::removeSplash() {
  // Without this a splash taken down early, as by shutdownGame(), would still end in loadModule()
  // when its time ran out. The method also works when there is no splash, which the destructor
  // relies on.
  splashTimer_.cancel();
  if (splash_) splash_->removeFromParent();
  if (splashBackground_) splashBackground_->removeFromParent();
  splash_.reset();
  splashBackground_.reset();
  showingSplash = false;
}

void GameWrapper::onSplashComplete() {
  splashComplete = true;
  textDebug("GameWrapper::onSplashComplete::");
  removeSplash();
  loadModule();
}

void GameWrapper::loadModule() {
  log("Load game...", 0);
  gameLoader = std::make_shared<LocalLoader>();
  place(*gameLoader);
  // Index 0 puts the game beneath whatever else is on the stage. It stays invisible until wire()
  // has finished, so a game that is half set up, or that fails, is not seen.
  stage.addChildAt(gameLoader, 0);
  gameLoader->visible = false;
  textDebug("begin loading '" + gameURL + "'");

  auto domain = platform::CodeDomain::Separate;
  if (context_->platform == static_cast<int>(PlatformType::IOS)) {
    textDebug("iOS platform");
    domain = platform::CodeDomain::Shared;
  }
  // Bound to gameScope_, so the handler goes with the game. The first error "x" gives the line
  // "1,error=x/raw=x"; the count is kept in the wrapper and runs on across games.
  platform::runtime().uncaughtError.connect(gameScope_, [this](const std::string& error) {
    const std::string line = fmt::format("{},error={}/raw={}", ++uncaughtErrors_, error, error);
    textDebug(line);
    log(line, 0);
  });
  try {
    gameLoader->load(gameURL, domain);
  } catch (const platform::Error& error) {
    return failToLoad(error.what());
  }
  // From here on gameURL is the path of the file that was loaded, not the address that was asked
  // for.
  gameURL = gameLoader->file().string();
  wire();
}

// Chooses between three layouts: the origin when the shell is scaled to the window or the setting
// asks for no scaling, an offset on the stage sizes that centres() accepts, and otherwise the
// origin with the stage stretched to fit.
void GameWrapper::place(LocalLoader& loader) {
  const int width = stage.stageWidth();
  const int height = stage.stageHeight();
  const platform::Rect& design = shell::context().originalScreenRect;
  if (shellScaledToWindow(settings()) || settings().is(keys::kStageScaling, keys::kNoScaleBottomAlign)) {
    loader.setPosition(0, 0);
  } else if (centres(width, height)) {
    const double x = (width - design.width) / 2;
    // On a stage of 1024 by 580 with a design of 1024 by 600, y is (580 - 600) / 2 = -10, or -20
    // when the alignment is "top". The game's offset also shifts adverts, in showInGameAd().
    const double y = settings().is(keys::kAlignment, "top") ? height - design.height : (height - design.height) / 2;
    loader.setPosition(x, y);
    context_->yOffset = static_cast<int>(y);
    textDebug("Y offset to center content:" + platform::numberToText(y));
  } else {
    loader.setPosition(0, 0);
    // Remembered on the root view so that wire() can set the mode again after the game's start
    // code has run.
    if (root()) root()->useExactScale = true;
    stage.setScaleMode(platform::ScaleMode::ExactFit);
  }
}

void GameWrapper::failToLoad(const std::string& problem) {
  log("[ERROR] could not load game:" + problem, 2);
  platform::logError("The game could not be started: " + problem);
  // Drops the error handler and whatever else was bound for this game. The loader stays,
  // invisible, until the next shutdownGame() removes it together with the message.
  gameScope_.clear();
  // The window says so too, rather than staying black.
  platform::TextStyle style{.fontSize = 20, .color = platform::kWhite};
  // The 80 pixels taken off each side length leave a margin of 40 all round, matching the position
  // below.
  failure_ = std::make_shared<platform::TextField>(stage.stageWidth() - 80, stage.stageHeight() - 80,
                                                   "The game could not be started.\n" + problem, style);
  failure_->setPosition(40, 40);
  stage.addChild(failure_);
}

void GameWrapper::wire() {
  textDebug("Game Loaded successfully.");
  platform::Module& module = *gameLoader->module();
  platform::runtime().setFrameRate(module.frameRate());
  platform::ModuleClass* apiClass = module.findClass(API_CLASS);
  // Without the class there is nothing to talk to. apiProxy stays empty, which makes later calls
  // of notifyGame() do nothing.
  if (!apiClass) return failToLoad(fmt::format("{}: the module has no class {}", gameURL, API_CLASS));

  // Each group of fields has its own try block, so an API that lacks one of them loses that
  // feature and the game still starts.
  try {
    apiClass->set("platform", context_->getPlatformName());
    apiClass->set("playerName", "Guest");
  } catch (const std::exception& error) {
    log(std::string("The game's API takes no platform: ") + error.what(), 2);
  }
  try {
    apiClass->set("wrapperAPI", calls_.api(gameScope_));
  } catch (const std::exception&) {
    log("Outdated Client API used", 0);
  }
  // The game calls this with a command, a game id and a list of arguments. Missing parts become
  // empty text or an empty list, so a short call is still handled.
  const Value callback = Value::callback(gameScope_, [this](const Value::List& args) {
    onGameApiEvent(!args.empty() ? args[0].asText() : "", args.size() > 1 ? args[1].asText() : "",
                   args.size() > 2 ? args[2].asList() : Value::List{});
    return Value();
  });
  apiProxy.emplace(*apiClass, callback);

  try {
    // The defaults differ: the quit and more-games buttons show unless their variable is "false",
    // the leaderboard buttons only if theirs is "true". With no variables set the game gets true,
    // true, false.
    apiClass->set("config.showQuitButtons", !variables().is("showQuitButtons", "false"));
    apiClass->set("config.showMoreGamesButtons", !variables().is("showMoreGamesButtons", "false"));
    apiClass->set("config.showLeaderboardButtons", variables().is("showLeaderboardButtons", "true"));
  } catch (const std::exception&) {
    log("This game is not using API v.2 or newer.  Configuration variables are not supported.", 0);
    log("You may also get this error if you are not calling QVGAmeAPI.create within your games constructor class.", 0);
    log("Please see documentation for example.", 0);
  }

  textDebug("Passed Init");
  // Kept to recognise this load again after the game's code has run. shutdownGame() holds the old
  // loader until after the frame, so a game loaded in the meantime cannot get the same address.
  const LocalLoader* loading = gameLoader.get();
  try {
    apiProxy->tellGameAPIReady();
  } catch (const std::exception& error) {
    log(std::string("The game failed on getting ready: ") + error.what(), 2);
  }
  // The game may ask to quit from inside its ready handler, or on hearing its platform; then it is gone.
  const auto stillWired = [this, loading] { return gameLoader.get() == loading && apiProxy; };
  if (!stillWired()) return;
  // Needs apiProxy, which the check above has just confirmed; without it this would throw.
  sendPlatformToGame(context_);
  if (!stillWired()) return;

  textDebug("API created successfully.");
  // The first moment the game can be seen. The start advert comes after it, so that it is asked
  // for only once the game is really running.
  gameLoader->visible = true;
  if (hooks().logStat) hooks().logStat(kGameLoadedStat, "");
  if (root() && root()->showGameStartAd) showAdvertisement("gameStart");
  if (root() && root()->useExactScale) stage.setScaleMode(platform::ScaleMode::ExactFit);
  if (root()) {
    root()->displayWidth = stage.stageWidth();
    root()->displayHeight = stage.stageHeight();
  }
  textDebug("Width at game loaded:" + std::to_string(stage.stageWidth()));
  textDebug("Height at game loaded:" + std::to_string(stage.stageHeight()));
}

platform::Viewport* GameWrapper::gameDisplay() { return gameLoader ? findViewport(*gameLoader) : nullptr; }

// Sets the field before sending the notice, so that a game which reads its platform in the handler
// finds the new value. Unlike notifyGame(), it throws when no game is wired, and the new context
// is kept even then.
void GameWrapper::sendPlatformToGame(std::shared_ptr<AppContext> newContext) {
  context_ = std::move(newContext);
  textDebug("Platform:" + context_->getPlatformName());
  if (!apiProxy) throw platform::Error("apiProxy is null", "no game is wired");
  try {
    apiProxy->apiClass.set("platform", context_->getPlatformName());
  } catch (const std::exception& error) {
    log(std::string("The game's API takes no platform: ") + error.what(), 2);
  }
  notifyGame(protocol::CMD_SET_PLATFORM);
}

// Can be called at any stage of loading and does nothing more once the game is gone. The order
// matters: the game hears that it is quitting while apiProxy still works, then its listeners are
// released, and only then are its scope, loader and proxy dropped.
void GameWrapper::shutdownGame() {
  if (showingSplash) removeSplash();
  if (failure_) failure_->removeFromParent();
  failure_.reset();
  if (!gameLoader) return;
  textDebug("shutting down game");
  if (apiProxy) {
    notifyGame(protocol::CONTAINER_GAME_QUITTING);
    try {
      apiProxy->dispose();
    } catch (const std::exception& error) {
      log(std::string("The game failed to let go of its listeners: ") + error.what(), 2);
    }
  }
  // The game may be asking from inside its own call, so its code has to stay mapped until the stack unwinds; its
  // root goes with it, and the loader after.
  platform::runtime().afterFrame(scope_,
                                 [module = std::shared_ptr(gameLoader->takeModule()), loader = gameLoader]() mutable {
                                   module.reset();
                                   loader->removeFromParent();
                                 });
  // Adverts are shown for the current game, so the one on screen must not outlast it.
  removeInGameAd();
  textDebug("ad is shut down");
  gameScope_.clear();
  gameLoader.reset();
  apiProxy.reset();
  gameURL.clear();
  textDebug("events and variables cleared");
}

void GameWrapper::onDSOReady() {
  dsoReady = true;
  textDebug("GameWrapper::onDSOReady");
}

void GameWrapper::onDSOFailed() {
  // Sets the same flag as onDSOReady(): dsoReady tells that an answer has come, not which one.
  dsoReady = true;
  textDebug("GameWrapper::onDSOFailed");
}

void GameWrapper::notifyGame(const std::string& name) {
  if (!apiProxy) return;
  // A game that fails on a notice must not stop the shell's own work, such as its shutdown.
  try {
    apiProxy->notifyGame(name);
  } catch (const std::exception& error) {
    log("The game failed on " + name + ": " + error.what(), 2);
  }
}

// Handles the wrapper's share of a command, then dispatches it to the controller, whether or not a
// branch matched. Arguments are read by position and default to empty text or 0 when the game
// sends fewer.
void GameWrapper::onGameApiEvent(const std::string& command, const std::string& gameId,
                                 const platform::Value::List& args) {
  const std::string text = args.empty() ? std::string() : args[0].asText();
  if (command == protocol::CMD_CUSTOM_COMMAND) {
    textDebug("Log From API:Custom Command:" + text);
    log("API log:Custom Command:" + text, 0);
    if (text == "show3rdpartyad") showAdvertisement("gameEndScreen");
    if (text == "incrementRateBox" && root() && root()->useRateBox && hooks().countRatingEvent) {
      hooks().countRatingEvent();
    }
  } else if (command == protocol::CMD_LOG) {
    textDebug("Log From API:" + text);
    log("API log:" + text, 0);
  } else if (command == protocol::CMD_CHANGE_PROFILE) {
    log("onChangeProfile function", 0);
  } else if (command == protocol::CMD_SHOW_LEADERBOARD) {
    log("Show leaderboard command received for stat: " + text, 0);
    if (gameServicesAPI) gameServicesAPI->displayScoreboard(text);
  } else if (command == protocol::CMD_OPEN_APP_PURCHASE_PAGE) {
    log(text, 0);
    onOpenAppPurchasePage(text);
  } else if (command == protocol::CMD_SHOW_AD) {
    // Truncation drops the fraction towards zero: 12.9 becomes 12 and -3.7 becomes -3.
    showInGameAd(!args.empty() ? std::trunc(args[0].asNumber()) : 0,
                 args.size() > 1 ? std::trunc(args[1].asNumber()) : 0);
  } else if (command == protocol::CMD_REMOVE_AD) {
    removeInGameAd();
  } else if (command == protocol::CMD_SHOW_NEXT_AD) {
    if (hasInGameAd_ && hooks().showNextInGameAd) hooks().showNextInGameAd();
  } else if (command == protocol::CMD_RECEIVE_STAT) {
    // The arguments are name, value and, at index 3, the type; index 2 is not read. ("score",
    // 12.9, x, "max") is logged with value 12 and type "max".
    log(fmt::format("Stat Received, Name:{} value:{} statType:{}", text,
                    static_cast<long long>(args.size() > 1 ? std::trunc(args[1].asNumber()) : 0),
                    args.size() > 3 ? args[3].asText() : ""),
        0);
  } else if (command == protocol::CMD_PAUSE_GAME) {
    // The game's own request is answered with the same notice that a loss of focus brings, so it
    // can pause in one place for both.
    notifyGame(protocol::CONTAINER_GAME_PAUSING);
    if (shell::context().rewardAdManager) shell::context().rewardAdManager->pause();
    if (hooks().toggleRewardTimer) hooks().toggleRewardTimer(false);
  } else if (command == protocol::CMD_RESUME_GAME) {
    notifyGame(protocol::CONTAINER_GAME_RESUMED);
    if (shell::context().rewardAdManager) shell::context().rewardAdManager->resume();
    if (hooks().toggleRewardTimer) hooks().toggleRewardTimer(true);
  } else if (command == protocol::CMD_GAME_READY) {
    if (hooks().comboGameLoaded) hooks().comboGameLoaded(gameId);
  } else if (command == protocol::CMD_QUIT_GAME) {
    if (hooks().unloadComboGame) hooks().unloadComboGame();
    log("Game Quit.", 0);
  }
  // Comes last because the controller may answer a quit command with shutdownGame(), which clears
  // the state that the branches above use.
  signaller.dispatch(command);
}

// Spreads one state to the services that are present. The order is fixed by the code below, and
// the states named in it get their special treatment before the general hand-out.
void GameWrapper::reportGameState(const std::string& state) {
  log("Game state is:" + state, 0);
  textDebug("Game state is:" + state);
  if (state == "main_menu" && variables().is("showAdOnMainMenu", "true")) showAdvertisement("main_menu_auto_ad");
  // On "game_end" the manager is called twice, here and with receiveGameState() below.
  if (state == "game_end" && shell::context().interstitialAdManager) shell::context().interstitialAdManager->gameEnd();
  if (state == "level_end") grantAchievement("level_end");
  if (settings().has(keys::kConnector) && hooks().connectorGameState) hooks().connectorGameState(state);
  if (hooks().retentionGameState) hooks().retentionGameState(state);
  if (shell::context().interstitialAdManager) shell::context().interstitialAdManager->receiveGameState(state);
  if (hooks().checkOverlays) hooks().checkOverlays(state);
  textDebug("Checking Quicklaunch Manager");
  if (hooks().quickLaunchGameState) hooks().quickLaunchGameState(state);
  if (gameServicesAPI) {
    textDebug("Passing the game state to GameServices of:" + gameServicesAPI->getName());
    gameServicesAPI->receiveGameState(state);
  }
  textDebug("End of receive game state.");
}

// Returns true when the message has taken the place of the real service, so the caller must stop
// there. The variable is set before the overlays are checked, because an overlay's text can take
// its value from it.
bool GameWrapper::desktopTest(const std::string& message) {
  if (context_->getPlatformName() != "desktop") return false;
  variables().set("testingMessage", message);
  if (hooks().checkOverlays) hooks().checkOverlays("message");
  return true;
}

void GameWrapper::showAdvertisement(const std::string& location, const std::string& /*extraData*/) {
  textDebug("show advertisement:" + location);
  log("Calling show advertisment with location: " + location, 0);
  if (desktopTest("Full screen ad called with location:\n" + location +
                  "\n\nThe actual ad system used will change over time. We monitor and adjust to run the best "
                  "performing networks.")) {
    return;
  }
  if (shell::context().interstitialAdManager) shell::context().interstitialAdManager->showAd(location);
}

void GameWrapper::grantAchievement(std::string achievementId) {
  // Whitespace is removed throughout, not just at the ends: "level 1 done" becomes "level1done".
  // The unsigned char matters, since std::isspace is undefined for negative values.
  std::erase_if(achievementId, [](unsigned char c) { return std::isspace(c); });
  textDebug("achievement granted:" + achievementId);
  log("achievement granted:" + achievementId, 0);
  if (desktopTest("Achievement granted with id:\n" + achievementId +
                  "\n\nThe actual achievement system used will vary by environment.")) {
    return;
  }
  if (gameServicesAPI) gameServicesAPI->grantAchievement(achievementId);
}

void GameWrapper::showInGameAd(double x, double y) {
  if (root() && root()->show3rdPartyWithInternal) {
    const platform::Seconds now = platform::clock().now();
    // The gap must be exceeded: at exactly 45 seconds no new interstitial is asked for. The
    // in-game advert itself is shown either way.
    if (now - lastSyncedInterstitial_ > kBannerInterstitialGap) {
      showAdvertisement("synced with internall 300x250");
      lastSyncedInterstitial_ = now;
    } else {
      textDebug("Ad already shown within the last 45 seconds.");
    }
  }
  // Keeps at most one in-game advert up. The old one goes even when there is no hook to show a new
  // one.
  removeInGameAd();
  textDebug("showing ad");
  // The game gives coordinates relative to itself, so the loader's position, rounded to whole
  // pixels, is added. With the loader at y = -10, an advert asked for at 100 lands at 90.
  const double left = gameLoader ? std::floor(gameLoader->x + 0.5) : 0;
  const double top = gameLoader ? std::floor(gameLoader->y + 0.5) : 0;
  if (!hooks().showInGameAd) return;
  hooks().showInGameAd(static_cast<int>(x + left), static_cast<int>(y + top));
  hasInGameAd_ = true;
}

void GameWrapper::removeInGameAd() {
  if (!hasInGameAd_) return;
  // Cleared before the hook runs, so a hook that leads back here finds nothing left to remove.
  hasInGameAd_ = false;
  if (hooks().removeInGameAd) hooks().removeInGameAd();
}

void GameWrapper::onOpenAppPurchasePage(const std::string& packageName) {
  log("open app purchase with:" + packageName, 0);
  textDebug("open app purchase with:" + packageName);
  if (!context_->useMoreGames) {
    if (controller_) controller_->showMoreGames();
    return;
  }
  const auto open = [](const std::string& url) {
    if (hooks().openStoreLink) hooks().openStoreLink(url);
  };
  // The first link with this exact package name wins, and only this path logs the statistic. The
  // context fills its links one frame after it is made, so an earlier request falls through to the
  // default address.
  for (const AppPurchasePageLinks& link : context_->directLinks) {
    if (link.packageName != packageName) continue;
    if (hooks().logStat) hooks().logStat(kAppPurchaseStat, packageName);
    textDebug("uri:" + link.url);
    return open(link.url);
  }
  const std::string missing = "Unable to determine link URL when trying to open app purchase page for: " + packageName;
  log(missing, 0);
  textDebug(missing);
  if (context_->defaultDirectLink == "NA") return;
  std::string id = packageName;
  // An id such as "com.example.game" becomes "air.com.example.game", while one that already starts
  // with "air." is left as it is.
  if (id.starts_with('c')) {
    textDebug("Adding air.");
    id = "air." + id;
  }
  textDebug("Trying the default:" + context_->defaultDirectLink + id);
  open(context_->defaultDirectLink + id + std::string(kReferrer) + settings().applicationId);
}

void GameWrapper::showPartnerGames() {
  // If the configured address is empty, the controller uses the context's moreGamesBaseURL
  // instead.
  if (controller_) controller_->showMoreGames("", platform::config()["servers"]["partnerGames"].asText());
}

bool GameWrapper::isPackageInstalled(const std::string& id) {
  textDebug("Looking for package:" + id);
  if (checkForPackages) {
    // Cleared before the query, so a query that fails is not repeated on every call but waits
    // until the flag is set again, as pauseGame() does.
    checkForPackages = false;
    installedPackages_.clear();
    try {
      if (hooks().installedPackages) installedPackages_ = hooks().installedPackages();
    } catch (const std::exception&) {
      installedPackages_.clear();
    }
    // One of the studio's apps went out under a misspelt id; a query for either spelling finds it.
    for (const auto& [misspelt, correct] : platform::config()["packageAliases"].asMap()) {
      if (std::ranges::find(installedPackages_, misspelt) != installedPackages_.end()) {
        installedPackages_.push_back(correct.asText());
      }
    }
    if (installedPackages_.empty()) textDebug("error getting package");
  }
  // An empty list counts as a failed query rather than a device without apps, and the fallback
  // list answers instead.
  const std::vector<std::string>& list = installedPackages_.empty() ? fallbackPackages_ : installedPackages_;
  // The prefix is tried in one direction only: "com.example.game" also finds
  // "air.com.example.game", but asking for the longer id does not find the shorter.
  const bool found = std::ranges::find(list, id) != list.end() || std::ranges::find(list, "air." + id) != list.end();
  textDebug(found ? "found it" : "not found");
  return found;
}

}  // namespace shell
