/*
 * Runs the newsletter sign-up from two entry points that meet in sendEmail. The constructor reads
 * the mailing-list settings once and, if there are any, builds the menu button and loads the
 * opt-in movie. receiveGameState then moves the button on and off the stage, while
 * showEmailSignUpAd raises the opt-in over the game. While the opt-in is up the game's own display
 * is untouchable, so taking it down has to go through closeOptIn, which gives the touches back.
 */
#include "shell/services/retention/RetentionManager.h"

#include "platform/core/Error.h"
#include "platform/core/Pack.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"
#include "platform/native/Links.h"
#include "shell/ALSettings.h"
#include "shell/AppController.h"
#include "shell/DebugLog.h"
#include "shell/ICommand.h"
#include "shell/QVGameWrapper.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/StageButtonAdapter.h"
#include "shell/services/FileStorage.h"
#include "shell/services/tracking/TrackingManager.h"

namespace shell::services {
namespace {

constexpr const char* kButtonPicture = "data/newsletterButton.dat";
constexpr const char* kDefaultListAddress = "newsletter@quorvel.com";
constexpr const char* kDefaultPrivacyPolicy = "https://www.quorvel.com/privacypolicy.php";
constexpr double kLandscapeWidth = 1024;
constexpr double kLandscapeHeight = 600;

// An absent sub-setting reads as empty text, which matches neither "false" nor a number, so
// callers fall back to their defaults.
std::string subSetting(std::string_view name) {
  return settings().getSubSetting(keys::kMailingList, name).value_or("");
}

/// The page the mail points to; the configuration may name another.
std::string privacyPolicy() { return platform::config()["retention"]["privacyPolicy"].asText(kDefaultPrivacyPolicy); }

/// While a shell view covers the game, the game's own display hears no touches.
void setGameTouchable(bool touchable) {
  if (!shell::context().instance) return;
  if (platform::Viewport* display = shell::context().instance->gpuDisplayReference()) {
    display->touchable = touchable;
  } else {
    textDebug("RetentionManager: the game has no display of its own to switch");
  }
}

}  // namespace

std::unique_ptr<RetentionManager>& RetentionManager::INSTANCE() {
  return shell::context().held<std::unique_ptr<RetentionManager>>();
}

RetentionManager& RetentionManager::getInstance() {
  // Made on first use, whichever static call comes first, so the stage must exist by then.
  if (!INSTANCE()) INSTANCE() = std::make_unique<RetentionManager>(platform::stage());
  return *INSTANCE();
}

// useEmail and button_ are set together, and the static entry points test useEmail before they use
// the button. Without a mailing list both stay unset and the manager does nothing.
RetentionManager::RetentionManager(platform::Stage& stage) : stage_(stage) {
  if (settings().has(keys::kMailingList)) {
    useEmail = true;
    button_ = std::make_shared<platform::Sprite>();
    try {
      button_->addChild(platform::Movie::load(platform::Pack::open(kButtonPicture)));
    } catch (const platform::Error& error) {
      // A missing picture isn't fatal: the empty sprite stays in button_, so later code needs no
      // null check.
      textDebug(std::string("RetentionManager: the menu button has no picture: ") + error.what());
    }
    button_->y = kButtonTop;
    button_->clicked.connect(scope_, [this] {
      TrackingManager::trackCustomEvent("EmailOpenedFromMenu");
      sendEmail("fromMenu");
    });
    if (const auto name = settings().getSubSetting(keys::kMailingList, "name")) signUpSource = *name;
    listAddress = settings().getSubSetting(keys::kMailingList, "list").value_or(kDefaultListAddress);
    loadOptIn();
  }
}

RetentionManager::~RetentionManager() {
  if (button_ && button_->parent()) button_->removeFromParent();
  // Goes through closeOptIn rather than just removing the movie, because the game's display would
  // otherwise stay untouchable after the manager is gone.
  if (optIn_ && optIn_->parent()) closeOptIn();
}

void RetentionManager::loadOptIn() {
  const std::string file = shell::context().ORIENTATION == "landscape" ? kLandscapeOptIn : kPortraitOptIn;
  try {
    optIn_ = FileStorage::useFile(
        file, [](const std::string& path) { return platform::Movie::load(platform::Pack::open(path)); });
  } catch (const platform::Error& error) {
    textDebug("RetentionManager: Error loading overlay");
    textDebug(error.what());
    // optIn_ stays null here, and showEmailSignUpAd then answers false, so the caller keeps its
    // advert.
    return;
  }
  bindButtons(*optIn_);
}

void RetentionManager::bindButtons(platform::Sprite& container) {
  // Walks a copy of the child list, so a change to the container's children during binding can't
  // invalidate the loop.
  for (const auto& child : std::vector(container.children())) {
    if (child->name == "btn_signUp") {
      StageButtonAdapter(*child, std::make_shared<InlineCommand>("userSignUp", [this](const platform::Value::List&) {
        TrackingManager::trackCustomEvent("EmailOpenedFromAd");
        sendEmail("fromAd");
        // Closed after the mail link is opened, so the player comes back from the composer to a
        // touchable game.
        closeOptIn();
      }));
    } else if (child->name == "btn_noThanks") {
      StageButtonAdapter(*child, std::make_shared<InlineCommand>("userNoThanks", [this](const platform::Value::List&) {
        TrackingManager::trackCustomEvent("EmailCancelledFromAd");
        closeOptIn();
      }));
    }
  }
  // A button may also lie under a chain of first children.
  if (container.numChildren() > 0) {
    // Descends into the first child only, level by level, until one has no children or isn't a
    // sprite. A button inside a second or later child is not found, so the movie's layout matters.
    if (auto* first = dynamic_cast<platform::Sprite*>(container.children().front().get())) bindButtons(*first);
  }
}

// The authored stage is 1024 by 600 in landscape and 600 by 1024 in portrait. A 2048 by 900
// landscape window gives 2 and 1.5: the axes scale independently, so proportions may change.
std::pair<double, double> RetentionManager::scales() const {
  if (!shellScaledToWindow(settings())) return {1, 1};
  const bool landscape = shell::context().ORIENTATION == "landscape";
  return {stage_.stageWidth() / (landscape ? kLandscapeWidth : kLandscapeHeight),
          stage_.stageHeight() / (landscape ? kLandscapeHeight : kLandscapeWidth)};
}

void RetentionManager::receiveGameState(const std::string& state) {
  RetentionManager& self = getInstance();
  if (!self.useEmail) return;
  if (state != "main_menu") {
    if (self.button_->parent()) self.button_->removeFromParent();
    return;
  }
  const auto [horizontal, vertical] = self.scales();
  // The offset is in authored points and is scaled with the button: "yLocation" 80 at a vertical
  // factor of 2 puts it at 160. An absent or unreadable value means 50, so 100.
  const double top = platform::parseNumber(subSetting("yLocation")).value_or(kButtonTop);
  self.button_->scaleX = horizontal;
  self.button_->scaleY = vertical;
  self.button_->setPosition(0, top * vertical);
  self.stage_.addChild(self.button_);
}

bool RetentionManager::showEmailSignUpAd() {
  RetentionManager& self = getInstance();
  if (!self.useEmail) return false;
  if (subSetting("showEmailAd") == "false") {
    textDebug("RetentiondManager: Email Ad Disabled");
    return false;
  }
  // Tested last, after the settings: it is null when the movie failed to load.
  if (!self.optIn_) return false;
  self.showOptIn();
  return true;
}

void RetentionManager::showOptIn() {
  // A second request while the opt-in is up changes nothing, yet showEmailSignUpAd still answers
  // true, as it is on screen.
  if (optIn_->parent()) return;
  const auto [horizontal, vertical] = scales();
  optIn_->scaleX = horizontal;
  optIn_->scaleY = vertical;
  setGameTouchable(false);
  stage_.addChild(optIn_);
}

// Tolerates an opt-in that is already off the stage, but optIn_ must not be null. Touches are
// given back in either case.
void RetentionManager::closeOptIn() {
  if (optIn_->parent()) optIn_->removeFromParent();
  setGameTouchable(true);
}

// Builds the link without opening it. The separator in the subject tells the two sources apart:
// "fromMenu" with the default source gives "Newsletter Sign Up From - game", any other value
// "Newsletter Sign Up From : game". Subject and body are encoded separately, since they hold
// spaces and line breaks that can't stand raw in a link, while the "?" and "&" between the fields
// must stay as they are.
std::string RetentionManager::mailLink(const std::string& fromSource) const {
  const std::string subject =
      (fromSource == "fromMenu" ? "Newsletter Sign Up From - " : "Newsletter Sign Up From : ") + signUpSource;
  const std::string body =
      "With this Android newsletter, you'll be first to learn about our new games and will be able to take advantage "
      "of special promotions available exclusively for subscribers!\n\n"
      "You can unsubscribe at any time through a link in every email.\n\n"
      "By sending this email, you agree to receive our Hidden Object newsletter.\n\n"
      "We respect your privacy, and will never share your information.  Read our Privacy Policy:\n" +
      privacyPolicy();
  return "mailto:" + listAddress + "?subject=" + platform::percentEncode(subject) +
         "&body=" + platform::percentEncode(body);
}

void RetentionManager::sendEmail(const std::string& fromSource) {
  textDebug("RetentionManager: Opening Email");
  platform::openLink(mailLink(fromSource));
  textDebug("RetentionManager: Email should have opened");
}

}  // namespace shell::services
