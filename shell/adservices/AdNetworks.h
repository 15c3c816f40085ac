// The ad networks, one row each, in the order the start-up sets their adapters up: the setting that switches a
// network on, the name its adapter goes by, the extension of its SDK, and the line the debug log gets when it can't
// be set up. The start-up, `installAds`, the adapters, the interstitial networks and the simulated SDKs all read this
// one table.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

namespace shell::adservices {

struct AdNetworkRow {
  /// The setting whose presence switches the network on.
  std::string_view key;
  std::string_view network;
  /// The extension id of its SDK; empty for the test network, which has none.
  std::string_view sdk;
  std::string_view failure;
};

// clang-format off
inline constexpr AdNetworkRow kAdNetworks[] = {
    // key  network               SDK                what the start-up logs when it can't be set up
    {"pmp", "postitial",          "sdk.postitial",   "Error setting up MoPub Poststitial"},
    {"adm", "admob",              "sdk.admob",       "Error setting up admob newtork"},
    {"mbr", "mediabrix",          "sdk.mediabrix",   "Error setting up mediaBrix newtork"},
    {"adc", "adcolony",           "sdk.adcolony",    "Error setting up AdColony Network"},
    {"hyp", "hyprmx",             "com.vyk.HyprMX",  "Error setting up HyprMX Network"},
    {"ssa", "supersonic",         "sdk.supersonic",  "Error setting up Supersonic Network"},
    {"aps", "appsponsor",         "sdk.appsponsor",  "Error setting up AppSponsor Network"},
    {"apn", "appnext",            "sdk.appnext",     "Error setting up appnext ad"},
    {"loo", "loopme",             "sdk.loopme",      "Error setting up LoopMe newtork"},
    {"trv", "testRewardVideoAd",  "",                "Error setting up testRewardVideoManager"},
    {"hua", "huale",              "sdk.huale",       "Error setting up HualeAd newtork"},
    {"xpl", "xplode",             "sdk.xplode",      "Error setting up Xplode newtork"},
    {"adb", "adbudiz",            "sdk.adbuddiz",    "Error setting up adbuddiz newtork"},
    {"fus", "fusebox",            "sdk.fuse",        "Error setting up fuseboxAd"},
    {"gho", "gamehouse",          "sdk.gamehouse",   "Error setting up gamehouse newtork"},
    {"vun", "vungle",             "sdk.vungle",      "Error setting up vungle newtork"},
    {"lov", "applovin",           "sdk.applovin",    "Error setting up applovin newtork"},
    {"cbi", "chartboost",         "sdk.chartboost",  "Error setting up chartboost ad newtork"},
    {"zap", "heyzap",             "sdk.heyzap",      "Error setting up heyzapad newtork"},
    {"mco", "mobilecore",         "sdk.mobilecore",  "Error setting up mobilecore newtork"},
};
// clang-format on

/// The row of a key of the table; a key that isn't one fails to compile.
[[nodiscard]] consteval const AdNetworkRow& adNetwork(std::string_view key) {
  const auto* found = std::ranges::find(kAdNetworks, key, &AdNetworkRow::key);
  if (found == std::end(kAdNetworks)) throw "no ad network has this key";
  return *found;
}

/// A network that the rewarded videos' order names but that no adapter here serves: it is never asked.
inline constexpr std::string_view kNetworkWithoutAdapter = "inmobi";

/// The networks asked for a rewarded video, in their order. The test network comes last, so that the order without it
/// is all but the last.
inline constexpr std::string_view kRewardedOrder[] = {
    adNetwork("mbr").network, adNetwork("hyp").network, adNetwork("ssa").network,
    kNetworkWithoutAdapter,   adNetwork("adc").network, adNetwork("trv").network,
};

/// The row of the network whose SDK has that extension id; null for another.
[[nodiscard]] constexpr const AdNetworkRow* adNetworkOfSdk(std::string_view sdk) {
  if (sdk.empty()) return nullptr;
  const auto* found = std::ranges::find(kAdNetworks, sdk, &AdNetworkRow::sdk);
  return found == std::end(kAdNetworks) ? nullptr : found;
}

}  // namespace shell::adservices
