/*
 * Forwards calls to the native extension after checking each one against a constant table, and
 * passes the extension's status events to a dispatcher. The three public ways to call, send, text
 * and query, differ in the result letter they demand and in how they read the answer; all go
 * through forward. A call that doesn't match its row throws, while a failure on the native side is
 * logged and comes back as an empty value. The one instance sits in a slot of the shell context,
 * which getInstance fills and dropInstance empties.
 */
#include "shell/adservices/Kestrum.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/native/Extension.h"
#include "shell/DebugLog.h"
#include "shell/ShellContext.h"
#include "shell/adservices/AdServices.h"

namespace shell::adservices {
namespace {

// The length of the arguments text is also the argument count: "ttb" means exactly three, two
// texts and then a truth value. An optional text still takes its place in the list, as null.
struct CallRow {
  std::string_view name;
  /// One letter per argument: t text, o text or none, b truth value, i whole number, n number.
  std::string_view arguments;
  /// '-' nothing, 't' a text, 'b' a truth value.
  char result;
};

// clang-format off
constexpr CallRow kCalls[] = {
  // The three rewarded kinds, nine calls each.
  {"setSuccessAdsVars", "tt", '-'},         {"setHelperAdsVars", "tt", '-'},          {"setNeutralAdsVars", "tt", '-'},
  {"loadSuccessAd", "ttb", '-'},            {"loadHelperAd", "ttttb", '-'},           {"loadNeutralAd", "ttb", '-'},
  {"showSuccessAd", "to", '-'},             {"showHelperAd", "to", '-'},              {"showNeutralAd", "to", '-'},
  {"filterSuccessAds", "ot", '-'},          {"filterHelperAds", "ot", '-'},           {"filterNeutralAds", "ot", '-'},
  {"getSuccessAdNetworkName", "o", 't'},    {"getHelperAdNetworkName", "o", 't'},     {"getNeutralAdNetworkName", "o", 't'},
  {"getSuccessAdNetworkType", "o", 't'},    {"getHelperAdNetworkType", "o", 't'},     {"getNeutralAdNetworkType", "o", 't'},
  {"getSuccessAdNetworkTags", "o", 't'},    {"getHelperAdNetworkTags", "o", 't'},     {"getNeutralAdNetworkTags", "o", 't'},
  {"doesSuccessAdProvideGUI", "o", 'b'},    {"doesHelperAdProvideGUI", "o", 'b'},     {"doesNeutralAdProvideGUI", "o", 'b'},
  {"setSuccessAdsAutoMode", "oob", '-'},    {"setHelperAdsAutoMode", "oooob", '-'},   {"setNeutralAdsAutoMode", "oob", '-'},
  // The rest.
  {"rewardedAdSetupComplete", "", '-'},     {"showInterstitialAd", "", '-'},
  {"promptIncentive", "tt", '-'},           {"isIncentiveRewardGranted", "t", 'b'},
  {"reportAchievement", "t", '-'},          {"reportPurchase", "tn", '-'},            {"reportAttribution", "tt", '-'},
  {"reportGameEvent", "t", '-'},            {"reportGameEventWithValue", "tti", '-'},
  {"showMoreGames", "", '-'},               {"showNewsletter", "", '-'},              {"showPellorinGames", "", '-'},
  {"suspendAdsForHours", "i", '-'},
  {"enableLocalNotification", "t", '-'},    {"enableLocalNotificationWithDelay", "tti", '-'},
  {"disableLocalNotification", "", '-'},
  {"arePushNotificationsAvailable", "", 'b'}, {"setPushNotificationsChannel", "t", '-'},
  {"enablePushNotifications", "", '-'},     {"disablePushNotifications", "", '-'},
  {"arePushNotificationsEnabled", "", 'b'},
  {"enterGameScreen", "tb", '-'},           {"leaveGameScreen", "", '-'},
  {"showMultiplayerWall", "", '-'},         {"updateMultiplayerScore", "i", '-'},
  {"completeMultiplayerGame", "i", '-'},    {"cancelMultiplayerGame", "", '-'},
  {"isAdOverlayReady", "", 'b'},            {"showAdOverlay", "nnnnib", '-'},         {"advanceAdOverlay", "", '-'},
  {"hideAdOverlay", "i", '-'},
};
// clang-format on

bool fits(char kind, const platform::Value& value) {
  // A letter that isn't listed fits nothing, so a row with a mistyped letter would make its call
  // throw whenever it is used.
  switch (kind) {
    case 't':
      return value.isText();
    case 'o':
      return value.isText() || value.isNull();
    case 'b':
      return value.isBool();
    case 'i': {
      // The value must be a number with an exact whole value. The bound is the same on both sides
      // of zero: 2147483647 passes, and -2147483648 is refused.
      const auto number = value.isNumber() ? platform::exactInteger(value.asNumber()) : std::nullopt;
      return number && std::abs(*number) <= std::numeric_limits<int>::max();
    }
    case 'n':
      return value.isNumber();
    default:
      return false;
  }
}

}  // namespace

// Returns the slot itself, not the instance, so that callers can test, fill or empty it.
std::unique_ptr<Kestrum>& Kestrum::mInstance() { return shell::context().held<std::unique_ptr<Kestrum>>(); }

Kestrum& Kestrum::getInstance() {
  // The slot is filled only after the constructor has returned. That is why the constructor's own
  // check finds it empty here, and why a constructor that throws leaves it empty.
  if (!mInstance()) mInstance() = std::make_unique<Kestrum>();
  return *mInstance();
}

void Kestrum::dropInstance() { mInstance().reset(); }

Kestrum::Kestrum() {
  // A filled slot means that the constructor was called directly after getInstance had already
  // built the one instance.
  if (mInstance())
    throw platform::Error(kExtensionId,
                          "This is a singleton, use getInstance(), do not call the constructor directly.");
  context_ = sdk(kExtensionId);
  if (!context_) throw platform::Error(kExtensionId, "this device has no such extension");
  context_->call("initialize");
  // The handler reads mEventDispatcher through this. scope_ is the last member declared, so it is
  // destroyed first, while the dispatcher pointer still exists.
  context_->status.connect(scope_, [this](const platform::StatusEvent& event) {
    // The lock keeps the dispatcher alive for the length of the dispatch. With none set, or once
    // its owner has let it go, the event is dropped.
    if (const auto dispatcher = mEventDispatcher.lock()) dispatcher->dispatchEvent({event.code, event.level});
  });
}

void Kestrum::setEventDispatcher(std::weak_ptr<KestrumEventDispatcher> eventDispatcher) {
  // Only a weak pointer is kept, so the caller must hold the dispatcher for as long as it wants
  // events.
  mEventDispatcher = std::move(eventDispatcher);
}

std::vector<std::string_view> Kestrum::callNames() {
  std::vector<std::string_view> names;
  for (const CallRow& row : kCalls) names.push_back(row.name);
  return names;
}

// Checks the name, the result letter, the argument count and then each argument, before anything
// reaches the native side. For example, send("isAdOverlayReady") throws, because that row answers
// 'b' and send demands '-'.
platform::Value Kestrum::forward(std::string_view name, const platform::Value::List& arguments, char result) {
  const auto row = std::ranges::find(kCalls, name, &CallRow::name);
  if (row == std::end(kCalls)) throw std::logic_error("the connector has no call " + std::string(name));
  bool right = row->result == result && arguments.size() == row->arguments.size();
  // The test of right comes first in the condition, so with a wrong count the loop never runs and
  // can't index past the row's letters.
  for (std::size_t i = 0; right && i < arguments.size(); ++i) right = fits(row->arguments[i], arguments[i]);
  if (!right) throw std::logic_error("the connector's call " + std::string(name) + " takes other arguments");
  if (!context_) return {};
  try {
    return context_->call(std::string(name), arguments);
  } catch (const platform::Error& error) {
    // The native side reports its failures as status events; a call that throws gives nothing.
    textDebug(std::string("Kestrum: ") + error.what());
    // The empty value becomes no text in text() and false in query(), so callers can't tell a
    // failed call from one that gave no answer.
    return {};
  }
}

void Kestrum::send(std::string_view name, const platform::Value::List& arguments) {
  // Demanding '-' keeps a call that has an answer from being sent with that answer lost.
  static_cast<void>(forward(name, arguments, '-'));
}

std::optional<std::string> Kestrum::text(std::string_view name, const platform::Value::List& arguments) {
  const platform::Value answer = forward(name, arguments, 't');
  // No answer and an empty text stay apart: only a null value gives nullopt.
  if (answer.isNull()) return std::nullopt;
  return answer.asText();
}

bool Kestrum::query(std::string_view name, const platform::Value::List& arguments) {
  return forward(name, arguments, 'b').asBool();
}

}  // namespace shell::adservices
