/*
 * Drives the Lootsie portal: awards on a timer and at each level end, and a main menu button that
 * opens the reward page. The constructor runs initialize(), which sends the app's id, reads the
 * settings, starts the timer and builds the button. toggleTimer() then pauses and resumes the
 * awards, keeping the remaining time in `left_` and the due time in `due_`.
 */
#include "shell/services/gameservices/LootsieService.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/services/gameservices/GameServicesManager.h"

namespace shell::services {
namespace {

constexpr std::string_view kButtonPicture = "data/rewardsButton.dat";

/// Calls into the portal; its failures are its own.
void tell(const std::string& name, const platform::Value::List& arguments = {}) {
  platform::ExtensionContext* portal = platform::extensions().context(LootsieService::kExtensionId);
  if (!portal) return;
  try {
    portal->call(name, arguments);
  } catch (const std::exception& error) {
    textDebug("Lootsie: " + name + " failed: " + error.what());
  }
}

}  // namespace

std::shared_ptr<LootsieService> LootsieService::create() {
  auto service = std::make_shared<LootsieService>();
  GameServicesManager::addProvider(service);
  return service;
}

LootsieService::LootsieService() {
  textDebug("Creating Lootsie Game Service");
  initialize();
}

// The sub-setting is in milliseconds: "90000" gives 90 seconds. A missing, unreadable, zero or
// negative value gives TIMER_DELAY, 120 seconds.
platform::Seconds LootsieService::awardDelay() {
  const auto given = platform::parseLeadingInt(settings().getSubSetting(keys::kRewards, "timer").value_or(""));
  if (given && *given > 0) return std::chrono::milliseconds(*given);
  return TIMER_DELAY;
}

void LootsieService::initialize() {
  tell("initFunctionKey", {settings().getSubSetting(keys::kRewards, "id").value_or("")});
  location = settings().getSubSetting(keys::kRewards, "location");
  delay_ = awardDelay();
  // Must come before toggleTimer(), which schedules the first award after `left_`.
  left_ = delay_;
  toggleTimer(true);
  button_ = std::make_unique<StoreButton>(kButtonPicture, [this] {
    button_->setCount("0");
    showWebView();
  });
}

void LootsieService::toggleTimer(bool on) {
  if (on == timer_.active()) return;
  platform::Clock& clock = platform::clock();
  if (!on) {
    // With a delay of 120 seconds, a stop 50 seconds in leaves 70, and the next start awards after
    // those 70. The floor of zero covers a stop that comes after the due time, before the award
    // has run.
    left_ = std::max(due_ - clock.now(), platform::Seconds::zero());
    timer_.cancel();
    return;
  }
  // The first award after a stop comes when the time that was left has run; the rest at the whole delay.
  due_ = clock.now() + left_;
  timer_ = clock.after(scope_, left_, [this] {
    award("timer");
    left_ = delay_;
    due_ = platform::clock().now() + delay_;
    timer_ = platform::clock().every(scope_, delay_, [this] {
      award("timer");
      // Moved on at every award, since a later stop works out the time left from it.
      due_ = platform::clock().now() + delay_;
    });
  });
}

void LootsieService::receiveGameState(const std::string& state) {
  // A level end both awards and, not being the main menu, hides the button below.
  if (state == "level_end") award("levelComplete");
  if (state == "main_menu") {
    button_->setCount("1");
    button_->show();
  } else {
    button_->hide();
  }
}

void LootsieService::award(const std::string& id) { tell("showAchievementFunctionKey", {id, ""}); }

void LootsieService::showWebView() { tell("showWebViewFunctionKey"); }

}  // namespace shell::services
