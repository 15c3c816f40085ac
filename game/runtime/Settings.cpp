/*
 * Fills the settings from the built-in document and the build's keys, and answers what they mean
 * for the publisher mode and the texture size. `builtIn` is the base, and `alone` changes two of
 * its fields.
 */
#include "game/runtime/Settings.h"

#include <vector>

#include "game/runtime/BuiltIn.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"

namespace game {
namespace {

/// The groups of the document and their elements, each in its place.
const std::vector<std::vector<std::string Settings::*>> kPlaces = {
    {&Settings::Name, &Settings::Version, &Settings::packageName, &Settings::textureSize, &Settings::embedAssets,
     &Settings::encryptAssets, &Settings::handleDeactivate, &Settings::language},
    {&Settings::platform, &Settings::publisher, &Settings::networkAds, &Settings::externalAds},
    {&Settings::showStats, &Settings::trainingMode},
    {&Settings::devName, &Settings::devWeb, &Settings::devSupport},
};

struct PublisherRow {
  std::string_view text;
  Publisher mode;
};

// Matched exactly, letter case included. `PUBLISHER_QUORGAMES` has no row, so no text selects it.
constexpr PublisherRow kPublishers[] = {
    {"NONE", Publisher::PUBLISHER_NONE},
    {"QUOR_NOADS", Publisher::PUBLISHER_QUORGAMES_NO_ADS},
    {"QUOR_ADS", Publisher::PUBLISHER_QUORGAMES_FULL_ADS},
    {"FLASH", Publisher::PUBLISHER_FLASH},
};

/// Beside "servers" in the app's configuration: the page that the promotion panel fetches to see if it is online.
constexpr std::string_view kOnlineCheckKey = "onlineCheck";

}  // namespace

Settings Settings::builtIn() {
  Settings settings;
  settings.initSetting(builtIn::settingsXml());
  settings.assetKey = builtIn::assetKey();
  settings.analyticsSecretKey = builtIn::analyticsSecretKey();
  settings.analyticsGameKey = builtIn::analyticsGameKey();
  // Without a runtime there is no configuration to read, and the address stays empty.
  if (platform::hasRuntime()) settings.PING_WEBSITE_URL = platform::config()[kOnlineCheckKey].asText();
  return settings;
}

Settings Settings::alone() {
  Settings settings = builtIn();
  settings.publisher = "NONE";
  settings.handleDeactivate = "true";
  return settings;
}

// Parsing comes before any assignment, so a document that throws leaves the fields as they were.
void Settings::initSetting(std::string_view xml) {
  const platform::Xml root = platform::Xml::parse(xml, "the built-in settings");
  for (std::size_t group = 0; group < kPlaces.size(); ++group) {
    const platform::Xml elements = root.child(group);
    for (std::size_t place = 0; place < kPlaces[group].size(); ++place) {
      // Group 1, place 1 is `publisher`: the second element of the root's second child. Moving an
      // entry in `kPlaces` changes which element a field reads.
      this->*kPlaces[group][place] = elements.child(place).text();
    }
  }
}

Publisher Settings::publisherMode() const {
  for (const PublisherRow& row : kPublishers) {
    if (row.text == publisher) return row.mode;
  }
  return Publisher::PUBLISHER_NONE;
}

bool Settings::wantsHD(int stageWidth) const {
  constexpr int kAuthoredWidth = 1024;
  if (textureSize == "hd") return true;
  // With "all", a stage 1024 wide gives false and one 1025 wide gives true.
  return textureSize == "all" && stageWidth > kAuthoredWidth;
}

}  // namespace game
