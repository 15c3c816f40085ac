/*
 * Forwards scoreboard and achievement requests to the GameCircle extension. The constructor reads
 * which features the setting names and then runs initialize(), which hands that list to the
 * extension and starts logging its status events. Calls go through tell(), which drops them when
 * there is no extension and logs failures, so nothing reaches the caller.
 */
#include "shell/services/gameservices/AmazonGameCircleService.h"

#include "platform/core/Text.h"
#include "platform/native/Extension.h"
#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"
#include "shell/services/gameservices/GameServicesManager.h"

namespace shell::services {
namespace {

constexpr double kWholeAchievement = 100;

platform::ExtensionContext* circle() { return platform::extensions().context(AmazonGameCircleService::kExtensionId); }

}  // namespace

std::shared_ptr<AmazonGameCircleService> AmazonGameCircleService::create() {
  auto service = std::make_shared<AmazonGameCircleService>();
  // Registered only after construction, so the manager never holds a provider that has not been
  // initialized.
  GameServicesManager::addProvider(service);
  return service;
}

AmazonGameCircleService::AmazonGameCircleService() {
  // Matching ignores case and separators: "Achievements,Whispersync" switches on those two and
  // leaves the leaderboards off. Without the setting all three stay off, and initialize() still
  // runs, with an empty list.
  const std::string named = platform::toLower(settings().getSetting(keys::kGameCircle).value_or(""));
  hasAchievements = platform::contains(named, "achievements");
  hasLeaderboards = platform::contains(named, "leaderboards");
  hasWhispersync = platform::contains(named, "whispersync");
  initialize();
}

platform::Value::List AmazonGameCircleService::features() const {
  platform::Value::List list;
  if (hasAchievements) list.emplace_back("Achievements");
  if (hasLeaderboards) list.emplace_back("Leaderboards");
  if (hasWhispersync) list.emplace_back("Whispersync");
  return list;
}

void AmazonGameCircleService::tell(const std::string& name, const platform::Value::List& arguments) const {
  platform::ExtensionContext* extension = circle();
  if (!extension) return;
  try {
    extension->call(name, arguments);
  } catch (const std::exception& error) {
    textDebug("GameCircle: " + name + " failed: " + error.what());
  }
}

void AmazonGameCircleService::initialize() {
  // The feature list is wrapped once more so that "create" gets one argument, itself a list,
  // instead of one argument for each feature.
  tell("create", platform::Value::List{platform::Value(features())});
  if (platform::ExtensionContext* extension = circle()) {
    extension->status.connect(
        scope_, [](const platform::StatusEvent& event) { textDebug("GameCircle " + event.code + ": " + event.level); });
  }
}

void AmazonGameCircleService::displayScoreboard(const std::string& id) {
  textDebug("GameCircle: the scoreboards, opened for " + id);
  // The overview is opened whatever the id; `id` goes to the log alone.
  tell("showLeaderboardOverview");
}

void AmazonGameCircleService::submitScore(const std::string& id, double score, const std::string& /*extra*/) {
  tell("submitScore", {id, score});
}

void AmazonGameCircleService::displayAchievements() { tell("showAchievements"); }

void AmazonGameCircleService::grantAchievement(const std::string& id) {
  tell("submitAchievement", {id, kWholeAchievement});
}

}  // namespace shell::services
