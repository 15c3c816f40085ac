/*
 * Starts the shell on a stage and picks the controller that runs the app. initialize measures the
 * stage and calls immediateStartup, which settles the context, the window and the ad set-up, then
 * leaves the rest to delayedStartup on a timer. That step reads the remaining settings, builds the
 * controller and starts it last. The device record may answer before a controller exists, so its
 * answer is held until one can receive it. The steps share state through shell::context(), and log
 * lines pass through textDebug to the platform log and, when switched on, an on-screen panel.
 */
#include "shell/QVGameWrapper.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Window.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/GameConfig.h"
#include "shell/MultiAppController.h"
#include "shell/ServiceHooks.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdNetworks.h"

namespace shell {
namespace {

constexpr double kPanelSide = 600;
constexpr platform::Color kPanelText = 0xFF0000;
// Bytes that one click takes off the front of a long panel text.
constexpr std::size_t kPanelDrop = 500;
constexpr double kLoadingSize = 16;
constexpr int kAppStartedStat = 1;
constexpr int kDeviceStat = 36;
constexpr int kTestNotification = 100;
constexpr double kTestNotificationDelay = 30;

std::string rawContext() { return settings().getSetting(keys::kContext).value_or(""); }

std::string deviceId() { return hooks().deviceId ? hooks().deviceId() : std::string(); }

/// The connector takes over overlays and polls in the one store it serves.
bool connectorServesStore() { return settings().has(keys::kConnector) && rawContext() == "googleplay"; }

}  // namespace

QVGameWrapper::QVGameWrapper() {
  shell::context().instance = this;
  // The writer captures this wrapper, so lines logged elsewhere in the shell take the same route
  // as its own.
  setDebugLogWriter([this](std::string_view line) { textDebug(line); });
}

QVGameWrapper::~QVGameWrapper() {
  // Comes before the early return because the writer holds this wrapper's address and must go even
  // when the context is already gone.
  setDebugLogWriter({});
  // A view that outlives its run has nothing of it left to take down.
  if (!hasContext()) return;
  shell::context().takeDownApp();
  // Cleared only while it still points here, so a wrapper constructed later keeps its
  // registration.
  if (shell::context().instance == this) shell::context().instance = nullptr;
}

// Null until delayedStartup has created the controller.
platform::Viewport* QVGameWrapper::gpuDisplayReference() {
  return shell::context().appController ? shell::context().appController->gameWrapper->gameDisplay() : nullptr;
}

void QVGameWrapper::platformLog(std::string_view line) {
  platform::trace("QVGameWrapper: " + std::string(line));
  if (hooks().platformLog) hooks().platformLog("QVGameWrapper", std::string(line));
}

void QVGameWrapper::initialize(platform::Stage& stage) {
  stage_ = &stage;
  // Both flags must be set before the first textDebug call, which reads them. "true" turns on the
  // panel and the platform log; "logcat" turns on the platform log alone.
  panelOn_ = settings().is(keys::kDebug, "true");
  platformLogOn_ = panelOn_ || settings().is(keys::kDebug, "logcat");

  // Measured before scaleStage can change the scale mode; delayedStartup later hands this
  // rectangle to the controller.
  shell::context().originalScreenRect = platform::Rect(0, 0, stage.stageWidth(), stage.stageHeight());
  textDebug("Screen size:" + std::to_string(stage.stageWidth()) + " x " + std::to_string(stage.stageHeight()));
  // A square stage counts as portrait, since the width must be strictly greater.
  shell::context().ORIENTATION = stage.stageWidth() > stage.stageHeight() ? "landscape" : "portrait";
  textDebug("Orientation:" + shell::context().ORIENTATION);

  if (hooks().createTracking) hooks().createTracking();
  if (hooks().createRetention) hooks().createRetention();
  if (hooks().createSharing) hooks().createSharing();

  platform::TextStyle style{.fontName = "Cooper Black",
                            .fontSize = kLoadingSize,
                            .color = platform::kWhite,
                            .hAlign = platform::HAlign::Left,
                            .vAlign = platform::VAlign::Top,
                            .wordWrap = false};
  loading_ = add<platform::TextField>(200, 30, "Loading...", style);
  loading_->touchable = false;
  immediateStartup();
}

void QVGameWrapper::immediateStartup() {
  platformLog("immediateStartup()");
  // Milliseconds since the clock's epoch, kept as a double, which holds whole numbers exactly up
  // to 2^53.
  shell::context().sessionId = static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(platform::clock().date().time_since_epoch()).count());

  textDebug("Starting DSO with context:" + rawContext());
  // The same setting carries either the word "skip" or the list of default values. With "skip" the
  // record is not started from here, so neither callback runs and the host gets no answer.
  if (!settings().is(keys::kDeviceDefaults, "skip")) {
    const std::string nidu = deviceId();
    textDebug("nidu:" + nidu);
    // With the platform log on, textDebug has already written this line there; the test keeps it
    // from appearing twice.
    if (!platformLogOn_) platformLog("nidu:" + nidu);
    if (hooks().startDeviceRecord) {
      hooks().startDeviceRecord(
          rawContext(), [this] { onDeviceRecordReady(); }, [this] { onDeviceRecordOffline(); });
    }
  }

  // Must be set before delayedStartup runs, because that dereferences ctx without a check.
  shell::context().ctx = AppContext::forSetting(rawContext());
  textDebug(AppContext::logLineFor(rawContext()));
  if (AppContext::sizesWindow(rawContext())) {
    const auto width = platform::parseInt(settings().getSetting(keys::kWindowWidth).value_or(""));
    const auto height = platform::parseInt(settings().getSetting(keys::kWindowHeight).value_or(""));
    platform::Window& window = platform::mainWindow();
    // One dimension is enough: with a width of 800 and no readable height, the window becomes 800
    // wide and keeps its present height.
    if (width || height) {
      window.resize(width.value_or(window.stage().windowWidth()), height.value_or(window.stage().windowHeight()));
    }
  }

  createAdManagers();
  createAdapters();
  platform::clock().after(scope_, kDelayedStartup, [this] { delayedStartup(); });
}

void QVGameWrapper::createAdManagers() {
  if (!hooks().createAdManagers) return;
  try {
    // The pair is assigned only once the hook has returned, so a throw from it leaves both
    // managers as they were and startup goes on without them.
    std::tie(shell::context().interstitialAdManager, shell::context().rewardAdManager) =
        hooks().createAdManagers(settings().has(keys::kConnector));
  } catch (const std::exception& error) {
    textDebug("Error initializing ad managers!!");
    textDebug(error.what());
  }
}

void QVGameWrapper::createAdapters() {
  // Each registers itself with the ad managers, which come first.
  for (const adservices::AdNetworkRow& network : adservices::kAdNetworks) {
    // A network needs both its setting and a registered factory; lacking either, it is passed over
    // silently.
    if (!settings().has(network.key)) continue;
    const auto create = hooks().createAdapter.find(std::string(network.key));
    if (create == hooks().createAdapter.end()) continue;
    // Caught for each network separately, so one that fails does not stop those after it.
    try {
      create->second();
    } catch (const std::exception&) {
      textDebug(network.failure);
    }
  }
}

// The second half of startup, run once by the timer. Order matters here: settings go into the
// context first, the controller is built from it, and start comes after everything that the
// controller's game wrapper is given.
void QVGameWrapper::delayedStartup() {
  if (loading_) loading_->removeFromParent();
  loading_.reset();
  platformLog("delayedStartup");
  const std::string context = rawContext();
  shell::context().renderMode = settings().renderMode;

  if (const auto events = settings().getSetting(keys::kRatingEvents); events && hooks().createRatingPrompt) {
    // A setting that is not a number is passed on as 0.
    useRateBox = hooks().createRatingPrompt(platform::parseInt(*events).value_or(0));
    if (useRateBox) textDebug("creating rate box");
  }
  if (const auto pairs = settings().getSetting(keys::kVariables)) {
    textDebug("Found var values");
    for (const auto& [name, value] : variables().fillFrom(*pairs)) {
      textDebug("Adding variable:" + name + " with value:" + value);
    }
  }
  showGameStartAd = settings().is(keys::kGameStartAd, "true");
  show3rdPartyWithInternal = settings().is(keys::kThirdPartyWithHouse, "true");

  if (!hooks().startLocalNotifications || !hooks().startLocalNotifications()) {
    textDebug("Local notifications are not supported.");
  }
  if (settings().is(keys::kLocal, "true")) {
    try {
      // Thrown so that a missing hook ends in the same log line as a failing one.
      if (!hooks().scheduleLocalNotification) throw std::runtime_error("no local notifications");
      platform::Value extra;
      extra.set("action", "Play now");
      extra.set("data", platform::Value::Map{{"coins", 50}, {"name", "Come back"}, {"type", "ONE_DAY"}});
      hooks().scheduleLocalNotification(kTestNotification, kTestNotificationDelay, "Come back!",
                                        "Hey, you should come play some more.", extra);
    } catch (const std::exception&) {
      textDebug("Error testing local notification");
    }
  }
  if (hooks().runReferral) hooks().runReferral(shell::context().ctx->getPlatformName());
  shell::context().ctx->developer = settings().getSetting(keys::kDeveloper).value_or("");
  if (settings().is(keys::kTapToResume, "true")) {
    shell::context().ctx->wrapperTapToResume = true;
    textDebug("Tap to resume: true");
  }
  scaleStage();
  platform::setKeepAwake(true);
  // Either reason is enough: a launch from the launcher skips the splash whatever the setting
  // says.
  shell::context().ctx->skipSplash = loadedFromLauncher || settings().is(keys::kSplash, "false");

  if (hooks().startGameData) {
    hooks().startGameData(settings().applicationId,
                          hooks().referralDeviceId ? hooks().referralDeviceId() : std::string(),
                          shell::context().ctx->getPlatformName(), settings().is(keys::kAppMode, "multi"));
  }
  if (hooks().logStat) hooks().logStat(kDeviceStat, deviceId());

  // Overlays are registered here unless the connector handles them; the polls further down make
  // the same test.
  if (connectorServesStore()) {
    textDebug("Skipping overlays, using kestrum");
  } else if (const auto overlays = settings().getSetting(keys::kOverlays)) {
    textDebug("Setting up game overlays");
    for (const std::string& overlay : platform::split(*overlays, ";")) {
      if (hooks().registerOverlay) hooks().registerOverlay(overlay);
    }
  }
  textDebug("Creating QuickLaunchManager");
  if (hooks().createQuickLaunch) hooks().createQuickLaunch();

  // Any other value, or none, gives the single-game controller.
  if (settings().is(keys::kAppMode, "multi")) {
    textDebug("Multi.");
    shell::context().appController =
        std::make_unique<MultiAppController>(*stage_, shell::context().originalScreenRect, shell::context().ctx);
  } else {
    textDebug("Single.");
    shell::context().appController =
        std::make_unique<SingleAppController>(*stage_, shell::context().originalScreenRect, shell::context().ctx);
  }
  // The controller now exists, so tellHost passes the answer on instead of storing it again. The
  // exchange empties the slot first, so a held answer is delivered once.
  if (heldRecordAnswer_) tellHost(*std::exchange(heldRecordAnswer_, std::nullopt));
  try {
    if (hooks().startDolbyAudio) hooks().startDolbyAudio();
  } catch (const std::exception& error) {
    textDebug(std::string("Dolby audio could not be started: ") + error.what());
  }

  if (hooks().createGameServices)
    shell::context().appController->gameWrapper->gameServicesAPI = hooks().createGameServices();
  if (hooks().createPushNotifications) hooks().createPushNotifications();
  if (hooks().logStat) hooks().logStat(kAppStartedStat, "");

  if (const auto channels = settings().getSetting(keys::kNotifications)) {
    textDebug("Notifications enabled:");
    for (const std::string& channel : platform::split(*channels, ";")) {
      textDebug("Creating poll service for:" + channel);
      if (connectorServesStore()) {
        textDebug("Using Kestrum to notify channel:" + channel);
        continue;
      }
      // A channel that throws is logged and the loop moves on to the next.
      try {
        if (hooks().checkPollService) hooks().checkPollService(channel, context);
      } catch (const std::exception& error) {
        textDebug(std::string("Error creating poll service:") + error.what());
      }
    }
  }
  textDebug("Fully Initialized.");
  // Written directly only when textDebug did not already send it to the platform log.
  if (!platformLogOn_) platformLog("Fully Initialized.");
  shell::context().appController->start();
}

// Applies the scaling setting to the stage. A missing or unknown value leaves the mode and
// alignment untouched.
void QVGameWrapper::scaleStage() {
  const std::string scaling = settings().getSetting(keys::kStageScaling).value_or("");
  // Connected before the mode is set, so that a resize caused by the change is logged too.
  const auto listen = [this] {
    stage_->resized.connect(scope_, [this] {
      textDebug(std::to_string(stage_->stageWidth()) + " x " + std::to_string(stage_->stageHeight()));
    });
  };
  if (scaling == keys::kNoScale || scaling == keys::kNoScaleForced) {
    listen();
    stage_->setScaleMode(platform::ScaleMode::NoScale);
    stage_->align = platform::StageAlign::TopLeft;
  } else if (scaling == keys::kNoScaleBottomAlign) {
    listen();
    stage_->setScaleMode(platform::ScaleMode::NoBorder);
    stage_->align = platform::StageAlign::Bottom;
  } else if (scaling == keys::kExact || scaling == keys::kExactFit) {
    useExactScale = true;
    stage_->setScaleMode(platform::ScaleMode::ExactFit);
  }
}

// Fills in defaults for names that the record lacks, handles a stored message, and then tells the
// host. Without a defaults setting or the read and write hooks, only the last step happens.
void QVGameWrapper::onDeviceRecordReady() {
  textDebug("DSO is ready.  Check for any default variables.");
  const auto defaults = settings().getSetting(keys::kDeviceDefaults);
  if (defaults && hooks().readDeviceRecord && hooks().writeDeviceRecord) {
    textDebug("Found dso default values");
    for (const std::string& pair : platform::split(*defaults, ";")) {
      const auto fields = platform::split(pair, ",");
      const std::string& name = fields[0];
      // Entries are split on semicolons and fields on commas: "coins,50;name" gives coins the
      // value "50" and name an empty one.
      const std::string value = fields.size() > 1 ? fields[1] : std::string();
      const platform::Value stored = hooks().readDeviceRecord(name);
      // Only an absent value takes the default, so what the player already has stored is kept.
      if (stored.isNull()) {
        textDebug("Variable:" + name + " does not exist yet.  Setting default value of :" + value);
        hooks().writeDeviceRecord(name, value);
      } else {
        textDebug("Variable:" + name + " already exists. With a value of:" + stored.asText());
      }
    }
    if (hooks().dumpDeviceRecord) hooks().dumpDeviceRecord();

    // For an application id of "demo" the key is "air.demo_message".
    const std::string key = "air." + settings().applicationId + "_message";
    textDebug("Checking for:" + key);
    const platform::Value message = hooks().readDeviceRecord(key);
    if (!message.isNull()) {
      textDebug("Message of:" + message.asText());
      if (hooks().checkOverlays) hooks().checkOverlays(message.asText());
      hooks().writeDeviceRecord(key, "complete");
    } else {
      textDebug("No Message Found");
    }
    if (settings().is(keys::kClearMessage, "true")) hooks().writeDeviceRecord(key, "appgratis.xml");
    if (hooks().flushDeviceRecord) hooks().flushDeviceRecord();
  }
  // Comes last, so the defaults are already written when the host hears that the record is ready.
  tellHost(true);
}

void QVGameWrapper::onDeviceRecordOffline() {
  textDebug("DSO is offline.  Dumping values.");
  if (hooks().dumpDeviceRecord) hooks().dumpDeviceRecord();
  tellHost(false);
}

// Passes the record's outcome to the game wrapper, or keeps it while there is no controller. The
// slot holds one answer, so a later one replaces an earlier one; delayedStartup empties it.
void QVGameWrapper::tellHost(bool synced) {
  if (!shell::context().appController) {
    heldRecordAnswer_ = synced;
    return;
  }
  synced ? shell::context().appController->gameWrapper->onDSOReady()
         : shell::context().appController->gameWrapper->onDSOFailed();
}

void QVGameWrapper::textDebug(std::string_view line) {
  if (platformLogOn_) platformLog(line);
  if (!panelOn_) return;
  // The panel is built on the first line that needs it, so a run without it creates no display
  // objects for it.
  if (!tField_) setupTextDebug();
  platform::trace("[DEBUG] " + std::string(line));
  tField_->setText(tField_->text() + std::string(line) + "\n");
  // A click may have hidden the panel, so each new line brings it back.
  if (tField_->parent()) tField_->parent()->visible = true;
}

void QVGameWrapper::setupTextDebug() {
  auto panel = add<platform::Sprite>();
  panel->add<platform::Quad>(kPanelSide, kPanelSide, platform::kWhite);
  platform::TextStyle style{.color = kPanelText, .hAlign = platform::HAlign::Left, .vAlign = platform::VAlign::Top};
  tField_ = panel->add<platform::TextField>(kPanelSide, kPanelSide, "", style);
  panel->clicked.connect(panel->scope(), [this] { hideText(); });
}

// Handles a click on the panel by paging through its text. With 1200 bytes, the first click leaves
// 700, the second 200, and the third clears the text and hides the panel. Exactly 500 bytes are
// cleared at once.
void QVGameWrapper::hideText() {
  std::string text = tField_->text();
  if (text.size() > kPanelDrop) {
    tField_->setText(text.substr(kPanelDrop));
    return;
  }
  tField_->setText("");
  // Hides the parent sprite, background included, but keeps it, so textDebug can show it again
  // without rebuilding.
  tField_->parent()->visible = false;
}

}  // namespace shell
