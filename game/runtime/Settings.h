// The settings built into the module, from game/settings.xml and the build's own options.
#pragma once

#include <string>
#include <string_view>

namespace game {

enum class Publisher {
  PUBLISHER_NONE = 0,
  PUBLISHER_QUORGAMES = 1,
  PUBLISHER_QUORGAMES_NO_ADS = 2,
  PUBLISHER_QUORGAMES_FULL_ADS = 3,
  PUBLISHER_FLASH = 4,
};

/// The modes in which the game has a shell to talk to.
[[nodiscard]] constexpr bool isMakerMode(Publisher mode) {
  return mode == Publisher::PUBLISHER_QUORGAMES || mode == Publisher::PUBLISHER_QUORGAMES_NO_ADS ||
         mode == Publisher::PUBLISHER_QUORGAMES_FULL_ADS;
}

/// Each text is exactly as written, and empty where the element is missing.
struct Settings {
  /// The module's own.
  [[nodiscard]] static Settings builtIn();
  /// The module's own, for the game on its own: it starts at once, and pauses and saves itself when the app goes to
  /// the background or closes, since there is no shell to tell it.
  [[nodiscard]] static Settings alone();
  /// Fills the fields from a settings document, whose elements count by position and not by name. Throws
  /// `platform::Error` for a document that does not parse.
  void initSetting(std::string_view xml);

  /// Any text that names no mode leaves the game on its own.
  [[nodiscard]] Publisher publisherMode() const;
  /// "all" asks for hd only on a stage wider than the authored one.
  [[nodiscard]] bool wantsHD(int stageWidth) const;
  [[nodiscard]] static bool isOn(std::string_view setting) { return setting == "true"; }

  std::string Name, Version, packageName;
  std::string textureSize, embedAssets, encryptAssets, handleDeactivate, language;
  std::string platform, publisher, networkAds, externalAds;
  std::string showStats, trainingMode;
  std::string devName, devWeb, devSupport;

  std::string assetKey;          ///< What packed pictures are enciphered with.
  std::string PING_WEBSITE_URL;  ///< Fetched to tell whether the device is online. Empty means it is not.
  std::string analyticsSecretKey, analyticsGameKey;
};

}  // namespace game
