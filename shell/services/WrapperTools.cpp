#include "shell/services/WrapperTools.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/native/Extension.h"
#include "shell/ShellContext.h"
#include "shell/services/Checksums.h"

namespace shell::services {
namespace {

constexpr std::size_t kShortestRow = 10;
constexpr std::size_t kUniqueIdLength = 128;
constexpr std::size_t kShortestStoredId = 3;

platform::ExtensionContext* context() { return platform::extensions().context(WrapperTools::kExtensionId); }

/// A call whose result nobody needs: nothing without the extension, and a failure is let go.
void tell(const std::string& name, const platform::Value::List& arguments = {}) {
  platform::ExtensionContext* extension = context();
  if (!extension) return;
  try {
    extension->call(name, arguments);
  } catch (const std::exception&) {
  }
}

/// The id from its pieces: each a random fraction times 256 four times, its point written as "-".
std::string newUniqueId() {
  std::string id;
  while (id.size() < kUniqueIdLength) {
    const double piece = platform::random().real() * 256 * 256 * 256 * 256;
    id += platform::replaceAll(platform::numberToText(piece), ".", "-");
  }
  return id;
}

/// The installed apps' rows, as the extension lists them.
std::vector<PackageInfo> listPackages() {
  platform::ExtensionContext* extension = context();
  if (!extension) return {};
  platform::Value rows;
  try {
    rows = extension->call("getInstalledPackages");
  } catch (const std::exception& error) {
    throw platform::Error("the installed apps", error.what());
  }
  if (!rows.isText()) throw platform::Error("the installed apps", "the extension gave no list");
  std::vector<PackageInfo> packages;
  for (const std::string& row : platform::split(rows.asText(), "\n")) {
    if (row.size() >= kShortestRow) packages.push_back(PackageInfo::parseFromTabbedRow(row));
  }
  return packages;
}

double pointer(const std::string& name) {
  platform::ExtensionContext* extension = context();
  if (!extension) return -1;
  try {
    return extension->call(name).asNumber(-1);
  } catch (const std::exception&) {
    return -1;
  }
}

/// What the run's listeners of each SDK hang on.
struct GameCircleListening {
  platform::Scope scope;
};
struct ChartBoostListening {
  platform::Scope scope;
};

}  // namespace

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row) {
  const auto fields = platform::split(row, "\t");
  PackageInfo package{.packageId = fields[0]};
  if (fields.size() > 1) package.label = fields[1];
  return package;
}

void WrapperTools::logDebug(const std::string& tag, const std::string& message) { tell("logDebug", {tag, message}); }

void WrapperTools::logError(const std::string& tag, const std::string& message) { tell("logError", {tag, message}); }

void WrapperTools::makeToast(const std::string& text) { tell("makeToast", {text}); }

void WrapperTools::launchNabiStore(const std::string& appId) { tell("launchNabiStore", {appId}); }

std::string WrapperTools::getLocaleCountry() {
  platform::ExtensionContext* extension = context();
  if (!extension) return {};
  try {
    return extension->call("getLocaleCountry").asText();
  } catch (const std::exception& error) {
    throw platform::Error("the locale country", error.what());
  }
}

std::vector<PackageInfo> WrapperTools::getInstalledPackages() { return listPackages(); }

std::vector<std::string> WrapperTools::getInstalledPackageIDs() {
  std::vector<std::string> ids;
  for (const PackageInfo& package : listPackages()) ids.push_back(package.packageId);
  return ids;
}

std::vector<std::string> WrapperTools::getInstalledPackageLabels() {
  std::vector<std::string> labels;
  for (const PackageInfo& package : listPackages()) {
    if (package.label && !package.label->empty()) labels.push_back(*package.label);
  }
  return labels;
}

void WrapperTools::initMouseEvents() { tell("initMouseEvents"); }

double WrapperTools::getMouseX() { return pointer("getMouseX"); }

double WrapperTools::getMouseY() { return pointer("getMouseY"); }

std::string WrapperTools::getDeviceID() {
  if (platform::ExtensionContext* extension = context()) {
    try {
      const platform::Value android = extension->call("getAndroidID");
      if (android.isText() && !android.asText().empty()) return hashOf(android.asText());
    } catch (const std::exception&) {
    }
  }
  return hashOf(uniqueId());
}

std::string WrapperTools::getAndroidID() {
  platform::trace("getAndroidID has been deprecated, please use getDeviceID instead.");
  return getDeviceID();
}

std::string WrapperTools::uniqueId() {
  // The desktop runtime offers no network-interface information, so the stored id stands for the hardware address.
  platform::Folder& folder = platform::storage();
  try {
    if (folder.exists(kUniqueIdFile)) {
      std::string stored = folder.read(kUniqueIdFile);
      if (platform::decodeUtf8(stored).size() >= kShortestStoredId) return stored;
    }
  } catch (const platform::Error& error) {
    platform::trace(error.what());
  }
  std::string id = newUniqueId();
  try {
    folder.write(kUniqueIdFile, id);
  } catch (const platform::Error& error) {
    platform::trace(error.what());
  }
  return id;
}

void WrapperTools::initGameCircle() {
  platform::ExtensionContext* extension = context();
  if (!extension) return;
  platform::Scope& listening = shell::context().held<GameCircleListening>().scope;
  listening.clear();
  extension->status.connect(listening, [](const platform::StatusEvent& event) {
    static const std::pair<std::string_view, std::string_view> kLines[] = {
        {"qvGameCircleInitError", "GameCircle Init Error Event: "},
        {"qvGameCircleReady", "GameCircle Ready Event: "},
        {"qvScoreSubmitError", "GameCircle Score Submit Error Event: "},
        {"qvScoreSubmit", "GameCircle Score Submit Event: "},
    };
    for (const auto& [code, line] : kLines) {
      if (event.code == code) logDebug("WrapperToolsLib", std::string(line) + event.level);
    }
  });
  tell("initGameCircle");
}

void WrapperTools::submitGameCircleScore(const std::string& scoreboardId, int score, const std::string& userData) {
  tell("submitGameCircleScore", {scoreboardId, score, userData});
}

void WrapperTools::showGameCircleScoreboard(const std::string& scoreboardId) {
  tell("showGameCircleScoreboard", {scoreboardId});
}

void WrapperTools::setGameCircleAchievementProgress(const std::string& achievementId, double progress) {
  tell("setGameCircleAchievementProgress", {achievementId, progress});
}

void WrapperTools::showGameCircleAchievements() { tell("showGameCircleAchievements"); }

void WrapperTools::initPocketChange(const std::string& appId) { tell("initPocketChange", {appId}); }

void WrapperTools::initPocketChangeInTestMode(const std::string& appId) { tell("initPocketChangeInTestMode", {appId}); }

void WrapperTools::showPocketChangeRewards() { tell("showPocketChangeRewards"); }

void WrapperTools::showPocketChangeShop() { tell("showPocketChangeShop"); }

void WrapperTools::initChartBoost(const std::string& appId, const std::string& appSignature) {
  platform::ExtensionContext* extension = context();
  if (!extension) return;
  platform::Scope& listening = shell::context().held<ChartBoostListening>().scope;
  listening.clear();
  extension->status.connect(listening, [](const platform::StatusEvent& event) { logDebug("EVENT", event.code); });
  tell("initChartBoost", {appId, appSignature});
}

void WrapperTools::chartBoostShowInterstitial(const std::string& name) {
  platform::ExtensionContext* extension = context();
  if (!extension) return;
  logDebug("WrapperTools", "chartBoostShowInterstitial");
  try {
    extension->call("chartBoostShowInterstitial", name.empty() ? platform::Value::List{} : platform::Value::List{name});
  } catch (const std::exception&) {
    logDebug("WrapperTools", "chartBoostShowInterstitial Error");
  }
}

void WrapperTools::chartBoostShowMoreApps() { tell("chartBoostShowMoreApps"); }

}  // namespace shell::services
