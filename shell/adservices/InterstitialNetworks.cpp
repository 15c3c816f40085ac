/*
 * Holds one table of interstitial networks and the adapter class that works from a row of it. On
 * start the adapter attaches listeners for the row's events, runs the row's start calls and then
 * registers itself. A show asks the row's readiness call, if it has one, and then makes the show
 * call. A failure event or a negative readiness answer leads to the base's backup().
 */
#include "shell/adservices/InterstitialNetworks.h"

#include <algorithm>

#include "shell/ALSettings.h"
#include "shell/DebugLog.h"
#include "shell/SettingKeys.h"
#include "shell/ShellContext.h"

namespace shell::adservices {
namespace {

using List = platform::Value::List;
using Calls = std::vector<std::pair<std::string, List>>;

}  // namespace

// Built on the first call and kept for the whole run, since adapters hold references into it. The
// lambdas read the settings when an adapter starts, not when the table is built.
const std::vector<InterstitialRow>& interstitialRows() {
  // clang-format off
  static const std::vector<InterstitialRow> rows = {
    {adNetwork("zap"),
     [](const std::string& own) { return Calls{{"start", {own, 0}}}; },
     "", "showInterstitial", [](const std::string&) { return List{}; }, true,
     {"failed"}, {"fetchFailed"}},
    {adNetwork("adb"),
     [](const std::string&) {
       // An application id of com.example.game is sent as air.com.example.game.
       return Calls{{"cacheAds", {}}, {"setAndroidPublisherKey", {"air." + settings().applicationId}}};
     },
     "", "showAd", [](const std::string&) { return List{}; }, false,
     {"didFailToShowAd"}, {}},
    {adNetwork("cbi"),
     [](const std::string& own) {
       // A signature that isn't set goes out as an empty text, so init gets two arguments either
       // way.
       return Calls{{"init", {own, settings().getSetting(keys::kInterstitialSignature).value_or("")}}};
     },
     "", "showInterstitial", nullptr, false,
     {"didFailToLoadInterstitial"}, {"didDisplayInterstitial"}},
    {adNetwork("aps"),
     [](const std::string& own) { return Calls{{"createInterstitial", {own}}, {"load", {}}}; },
     "isReady", "presentAd", [](const std::string&) { return List{}; }, false,
     {}, {"cached", "willAppear", "willDisappear", "loadFailed", "rewardEnd"}},
    {adNetwork("apn"),
     [](const std::string& own) { return Calls{{"init", {own}}, {"setShowEmailSignUp", {false}}}; },
     "", "showPopup", [](const std::string&) { return List{}; }, false,
     {}, {}},
    {adNetwork("loo"),
     [](const std::string& own) { return Calls{{"createInterstitial", {own}}, {"load", {}}}; },
     "isReady", "show", [](const std::string&) { return List{}; }, true,
     {}, {"loadSuccess", "loadFail", "show", "hide", "leaveApp", "clicked", "exitYesClicked", "exitNoClicked",
          "expired"}},
  };
  // clang-format on
  return rows;
}

// The pointer leads into the static table, so it stays valid and the caller doesn't own it.
const InterstitialRow* interstitialRow(std::string_view key) {
  const auto& rows = interstitialRows();
  const auto found = std::ranges::find(rows, key, [](const InterstitialRow& row) { return row.network.key; });
  return found == rows.end() ? nullptr : &*found;
}

InterstitialNetwork::InterstitialNetwork(const InterstitialRow& row) : AdNetworkBase(row.network), row_(row) {}

// Listeners are attached before the start calls, so an event raised while the SDK starts is heard
// too. Registration comes last, after the start calls have been made.
void InterstitialNetwork::start() {
  needSdk();
  for (const std::string_view code : row_.failureEvents) {
    // Capturing the string_view by value is enough, because its text is a literal in the static
    // table.
    on(std::string(code), [this, code](const std::string& level) {
      textDebug(networkName + ":" + std::string(code) + (level.empty() ? "" : " " + level));
      backup();
    });
  }
  for (const std::string_view code : row_.noticeEvents) {
    on(std::string(code), [this, code](const std::string& level) {
      textDebug(networkName + ":" + std::string(code) + (level.empty() ? "" : " " + level));
    });
  }
  for (const auto& [call, arguments] : row_.startCalls(setting())) ask(call, arguments);
  registerForInterstitials();
}

void InterstitialNetwork::showAd(const std::string& location) {
  // A refusal leaves before the base's showAd, so the base handles only requests that reach the
  // show call.
  if (!row_.readyCall.empty() && !ask(std::string(row_.readyCall)).asBool()) {
    backup();
    return;
  }
  // This line and its counterpart after the show call exclude each other, so the base's showAd
  // runs once per show, on the side the row names.
  if (!row_.lineAfterShow) AdNetworkBase::showAd(location);
  // A null function and one that returns an empty list differ: for the location "menu", the cbi
  // row sends "menu", while the zap row sends no arguments.
  ask(std::string(row_.showCall), row_.showArguments ? row_.showArguments(location) : List{location});
  if (row_.lineAfterShow) AdNetworkBase::showAd(location);
}

}  // namespace shell::adservices
