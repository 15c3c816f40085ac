/*
 * Ties the quick-launch SDK to the game's state, behind one setting. Construction sets up the SDK
 * and builds the settings button; after that each state passed to checkOverlaysWithGameLocation
 * puts the button on the stage or takes it off. The static calls return without effect until
 * create has made an instance whose active flag is set. SDK calls go through tell, which ends a
 * missing extension in silence and a standard exception in a log line.
 */
#include "shell/services/retention/QuickLaunchManager.h"

#include "platform/core/Error.h"
#include "platform/core/Pack.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"

namespace shell::services {
namespace {

constexpr const char* kButtonPicture = "data/quickLaunchButton.dat";

void tell(const std::string& name) {
  platform::ExtensionContext* sdk = platform::extensions().context(QuickLaunchManager::kExtensionId);
  if (!sdk) return;
  try {
    sdk->call(name);
  } catch (const std::exception& error) {
    textDebug("QuickLaunch: " + name + " failed: " + error.what());
  }
}

}  // namespace

std::unique_ptr<QuickLaunchManager>& QuickLaunchManager::instance() {
  return shell::context().held<std::unique_ptr<QuickLaunchManager>>();
}

QuickLaunchManager& QuickLaunchManager::create(std::function<void(const std::string&)> checkOverlays) {
  instance() = std::make_unique<QuickLaunchManager>(std::move(checkOverlays));
  return *instance();
}

// With the setting off, active stays false and button_ stays null, which is why the other methods
// test active before they touch the button. The status listener is connected before "init" is
// sent, so a status raised during initialisation already reaches the log.
QuickLaunchManager::QuickLaunchManager(std::function<void(const std::string&)> checkOverlays)
    : checkOverlays_(std::move(checkOverlays)) {
  if (!settings().is(keys::kQuickLaunch, "true")) return;
  tell("create");
  if (platform::ExtensionContext* sdk = platform::extensions().context(kExtensionId)) {
    // The opt-in decides for itself; the shell only hears that it showed.
    sdk->status.connect(scope_, [](const platform::StatusEvent& event) { textDebug("QuickLaunch: " + event.code); });
  }
  tell("init");
  active = true;
  button_ = std::make_shared<platform::Sprite>();
  try {
    button_->addChild(platform::Movie::load(platform::Pack::open(kButtonPicture)));
  } catch (const platform::Error& error) {
    textDebug(std::string("QuickLaunch: the settings button has no picture: ") + error.what());
  }
  button_->clicked.connect(scope_, [] { showSettings(); });
}

QuickLaunchManager::~QuickLaunchManager() {
  // The stage shares ownership of a shown button, so dropping button_ alone would leave it on
  // screen.
  if (button_ && button_->parent()) button_->removeFromParent();
}

void QuickLaunchManager::showSettings() {
  if (instance() && instance()->active) tell("showSettings");
}

void QuickLaunchManager::checkOverlaysWithGameLocation(const std::string& state) {
  if (!instance() || !instance()->active) return;
  const auto& button = instance()->button_;
  if (state != "main_menu") {
    if (button->parent()) button->removeFromParent();
    return;
  }
  tell("showOptIn");
  platform::Stage& stage = platform::stage();
  // Worked out anew on each visit from the current stage width: a 1024 wide stage and an 80 wide
  // button give x = 944.
  button->setPosition(stage.stageWidth() - button->width(), 0);
  stage.addChild(button);
  if (instance()->checkOverlays_) instance()->checkOverlays_("showQuickLaunchSettingsOverlay");
}

}  // namespace shell::services
