// The makers' wrapper-tools extension: the platform log, toasts, a store page, the installed apps, the pointer, the
// locale, a hashed device identifier, and a few calls into vendors' SDKs that it carries.
#pragma once

#include <string>
#include <vector>

#include "shell/services/PackageInfo.h"

namespace shell::services {

class WrapperTools {
 public:
  static constexpr const char* kExtensionId = "com.talvane.wrappertools";
  /// Holds the random unique id that stands in for a hardware address.
  static constexpr const char* kUniqueIdFile = ".uniqid";

  static void logDebug(const std::string& tag, const std::string& message);
  static void logError(const std::string& tag, const std::string& message);
  static void makeToast(const std::string& text);
  static void launchNabiStore(const std::string& appId);
  /// Empty without the extension. Throws an Error when the call fails.
  [[nodiscard]] static std::string getLocaleCountry();
  /// These three throw an Error when the call fails or gives no text, and give nothing without the extension.
  [[nodiscard]] static std::vector<PackageInfo> getInstalledPackages();
  [[nodiscard]] static std::vector<std::string> getInstalledPackageIDs();
  [[nodiscard]] static std::vector<std::string> getInstalledPackageLabels();
  static void initMouseEvents();
  /// -1 without the extension or when the call fails.
  [[nodiscard]] static double getMouseX();
  [[nodiscard]] static double getMouseY();
  /// The hash of the Android id, or of the stored unique id where there is none.
  [[nodiscard]] static std::string getDeviceID();
  [[nodiscard]] static std::string getAndroidID();
  /// Made once, at least 128 characters, and kept in the app's storage.
  [[nodiscard]] static std::string uniqueId();

  static void initGameCircle();
  static void submitGameCircleScore(const std::string& scoreboardId, int score, const std::string& userData);
  static void showGameCircleScoreboard(const std::string& scoreboardId);
  static void setGameCircleAchievementProgress(const std::string& achievementId, double progress);
  static void showGameCircleAchievements();
  static void initPocketChange(const std::string& appId);
  static void initPocketChangeInTestMode(const std::string& appId);
  static void showPocketChangeRewards();
  static void showPocketChangeShop();
  static void initChartBoost(const std::string& appId, const std::string& appSignature);
  static void chartBoostShowInterstitial(const std::string& name = {});
  static void chartBoostShowMoreApps();
};

}  // namespace shell::services
