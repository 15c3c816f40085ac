/*
 * Forwards scoreboards and achievements to the Google Play Games extension, and reports score
 * results to the game through a callback. initialize() creates the extension's service, listens
 * for its events and starts the sign-in. After that two flags steer the calls: `created_` stays
 * true once set up, while `supported` falls back to false when a sign-in fails. Calls go through
 * ask(), which turns a missing extension or a failure into an empty value.
 */
#include "shell/services/gameservices/GooglePlayGameService.h"

#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/Protocol.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/services/gameservices/GameServicesManager.h"

namespace shell::services {
namespace {

platform::ExtensionContext* games() { return platform::extensions().context(GooglePlayGameService::kExtensionId); }

}  // namespace

std::shared_ptr<GooglePlayGameService> GooglePlayGameService::create(
    std::function<void(const std::string&)> notifyGame) {
  auto service = std::make_shared<GooglePlayGameService>(std::move(notifyGame));
  GameServicesManager::addProvider(service);
  return service;
}

GooglePlayGameService::GooglePlayGameService(std::function<void(const std::string&)> notifyGame)
    : notifyGame_(std::move(notifyGame)) {
  textDebug("Creating GooglePlay Game Service");
  initialize();
}

platform::Value GooglePlayGameService::ask(const std::string& name, const platform::Value::List& arguments) const {
  platform::ExtensionContext* extension = games();
  if (!extension) return {};
  try {
    return extension->call(name, arguments);
  } catch (const std::exception& error) {
    textDebug("GooglePlay: " + name + " failed: " + error.what());
    return {};
  }
}

// Looks the game's id up among the sub-settings. An id without an entry gives an empty value, and
// the callers pass that on to the extension as it is.
platform::Value GooglePlayGameService::mapped(const std::string& id) {
  const auto google = settings().getSubSetting(keys::kGooglePlayGames, id);
  return google ? platform::Value(*google) : platform::Value();
}

void GooglePlayGameService::initialize() {
  // The flag is set before the support check, so a device without the service is asked once and
  // not again at each main menu.
  if (std::exchange(initialized, true)) return;
  if (!ask("isSupported").asBool()) {
    textDebug("GooglePlay Service Not Supported");
    return;
  }
  ask("create");
  created_ = true;
  supported = true;
  // Connected before "signIn" is sent, so that the outcome of this first sign-in is heard.
  games()->status.connect(scope_, [this](const platform::StatusEvent& event) {
    if (event.code == "signInFailed") {
      // For the rest of the run, even if a later sign-in succeeds.
      supported = false;
      textDebug("GooglePlay: sign-in failed");
    } else if (event.code == "signInSucceeded") {
      textDebug("GooglePlay: signed in");
    } else if (event.code == "scoreSubmitted") {
      if (notifyGame_) notifyGame_(protocol::CMD_SCORE_SUBMIT_SUCCESS);
    } else if (event.code == "scoreSubmitFailed") {
      if (notifyGame_) notifyGame_(protocol::CMD_SCORE_SUBMIT_FAILED);
    }
  });
  ask("signIn");
}

void GooglePlayGameService::displayScoreboard(const std::string& id) {
  // Tests `created_` and not `supported`, so that a signed-out player is offered the sign-in again
  // even after one has failed.
  if (!created_) return;
  if (!signedIn()) {
    // This request only starts the sign-in; the scoreboard is not opened afterwards, so the player
    // has to ask once more.
    ask("signIn");
    return;
  }
  if (!supported) {
    textDebug("DisplayScoreboard, but GooglePlay service is not supported");
    return;
  }
  ask("showLeaderboard", {mapped(id)});
}

void GooglePlayGameService::submitScore(const std::string& id, double score, const std::string& /*extra*/) {
  if (!created_) return;
  if (!signedIn()) {
    textDebug("Submit Score, but GooglePlay service not signed in");
    // The score is not kept for later: it is dropped here, and notifyGame_ is not told.
    ask("signIn");
    return;
  }
  if (!supported) return;
  ask("submitScore", {mapped(id), score});
}

void GooglePlayGameService::displayAchievements() {
  if (!supported) {
    textDebug("DisplayAchievements, but GooglePlay service is not supported");
    return;
  }
  ask("showAchievements");
}

void GooglePlayGameService::grantAchievement(const std::string& id) {
  if (!supported) {
    textDebug("Grant Achievement, but GooglePlay service is not supported");
    return;
  }
  ask("unlockAchievement", {mapped(id)});
}

void GooglePlayGameService::receiveGameState(const std::string& state) {
  // The constructor has already run initialize(), so this returns at once unless the public
  // `initialized` flag has been cleared.
  if (state == "main_menu") initialize();
}

}  // namespace shell::services
