/*
 * Connects the SessionM portal to the game and decides when its rewards take the place of adverts.
 * `rewardsClosed` is the shared state: dismissed rewards raise it, a claim or a tap on the button
 * resets it, and disableAds() and grantAchievement() go quiet once it passes the limit. The button
 * exists only when the portal is supported, so methods that touch it check `supported_` first.
 */
#include "shell/services/gameservices/SessionMService.h"

#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/services/gameservices/GameServicesManager.h"

namespace shell::services {
namespace {

constexpr std::string_view kButtonPicture = "data/rewardsPortalButton.dat";

platform::ExtensionContext* portal() { return platform::extensions().context(SessionMService::kExtensionId); }

}  // namespace

std::shared_ptr<SessionMService> SessionMService::create(std::function<void()> forcedAdvert) {
  auto service = std::make_shared<SessionMService>(std::move(forcedAdvert));
  // An unsupported service is still returned, but the manager never calls it.
  if (service->supported()) GameServicesManager::addProvider(service);
  return service;
}

SessionMService::SessionMService(std::function<void()> forcedAdvert) : forcedAdvert_(std::move(forcedAdvert)) {
  supported_ = ask("isSupported").asBool();
  if (!supported_) {
    textDebug("SessionM:  is not supported on this platform!");
    return;
  }
  rewardsClosed = 0;
  button_ = std::make_unique<StoreButton>(kButtonPicture, [this] {
    rewardsClosed = 0;
    button_->setCount("0");
    ask("presentPortal");
  });
  ask("startSession", {settings().getSetting(keys::kSessions).value_or("")});
  portal()->status.connect(scope_, [this](const platform::StatusEvent& event) {
    if (event.code == "userAction") {
      onUserAction(event.level);
    } else {
      textDebug("SessionM: " + event.code + " " + event.level);
    }
  });
}

platform::Value SessionMService::ask(const std::string& name, const platform::Value::List& arguments) const {
  platform::ExtensionContext* extension = portal();
  if (!extension) return {};
  try {
    return extension->call(name, arguments);
  } catch (const std::exception& error) {
    textDebug("SessionM: " + name + " failed: " + error.what());
    return {};
  }
}

// A missing extension or a failed call also gives an empty value, and so counts as nothing
// unclaimed.
bool SessionMService::hasUnclaimedAchievement() const { return !ask("nextUnclaimedAchievement").isNull(); }

void SessionMService::onUserAction(const std::string& kind) {
  // Counts dismissals in a row, since a claim sets it back to zero. Other kinds of action leave it
  // alone.
  if (kind == "achievementDismissed") ++rewardsClosed;
  if (kind == "achievementClaimed") rewardsClosed = 0;
}

bool SessionMService::disableAds() {
  // With a limit of 2, the second dismissal still allows a veto (2 > 2 is false) and the third
  // ends it (3 > 2).
  if (!supported_ || rewardsClosed > kMostRewardsClosed) return false;
  if (!ask("shouldShowRewardsBadge").asBool()) return false;
  textDebug("SessionM: is telling game to skip the ad");
  return true;
}

void SessionMService::receiveGameState(const std::string& state) {
  if (!supported_) return;
  if (state != "main_menu") {
    button_->hide();
    return;
  }
  button_->setCount(ask("unclaimedAchievementCount").asText("0"));
  button_->show();
  // The menu shows either a reward or the forced advert, not both. Unlike grantAchievement(), it
  // presents the reward however many have been closed.
  if (hasUnclaimedAchievement()) {
    ask("presentAchievement");
  } else if (forcedAdvert_) {
    forcedAdvert_();
  }
}

void SessionMService::grantAchievement(const std::string& id) {
  if (!supported_ || id == "levelCompleted") return;
  ask("logAction", {id});
  // Asked after the action is logged, so that an achievement this action has just earned can be
  // presented at once.
  if (!hasUnclaimedAchievement()) return;
  if (rewardsClosed > kMostRewardsClosed) {
    textDebug("SessionM: The user isn't claiming rewards so we will stop showing during game play.");
    return;
  }
  ask("presentAchievement");
}

void SessionMService::logAction() {
  if (supported_) ask("logAction", {"custom"});
}

}  // namespace shell::services
