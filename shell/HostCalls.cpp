/*
 * Answers the calls a game makes by name from one table, which both the direct way in and the
 * callbacks given to the game read. Each entry holds a name, the kinds of its arguments and the
 * function to run, and a call reaches that function only after its arguments fit. The functions
 * act on the host, ask a service the shell may or may not have, or hand the arguments on to a hook
 * of the same name. Where such a service is absent the game gets a plain answer such as null,
 * false or a fixed text, not an error.
 */
#include "shell/HostCalls.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "shell/GameConfig.h"
#include "shell/GameWrapper.h"
#include "shell/Protocol.h"
#include "shell/ServiceHooks.h"
#include "shell/ShellContext.h"

namespace shell {

using platform::Value;
using List = Value::List;

namespace {

struct Call {
  std::string_view name;
  /// One letter per argument: t text, n number, b truth value, f callback or null, a anything. Those after `required`
  /// may be left out.
  std::string_view arguments;
  // The count accepted runs from `required` to the length of `arguments`: "tnt" with 2 takes a
  // text and a number, or those two and one more text.
  std::size_t required;
  // A plain function pointer, so an entry's lambda can't capture: what it needs comes through
  // `host`, `args` or the shell's global accessors.
  Value (*run)(GameWrapper& host, const List& args);
};

// Only a missing argument gives the fallback; one that was passed as empty text stays empty.
std::string text(const List& args, std::size_t i, std::string_view fallback = {}) {
  return i < args.size() ? args[i].asText() : std::string(fallback);
}

// Null fits 'f', so a game can pass no callback and still fill the position. A letter outside the
// list above falls to the default and accepts whatever comes, as 'a' does.
bool fits(char kind, const Value& value) {
  switch (kind) {
    case 't':
      return value.isText();
    case 'n':
      return value.isNumber();
    case 'b':
      return value.isBool();
    case 'f':
      return value.isCallback() || value.isNull();
    default:
      return true;
  }
}

/// A call that reaches a service of the shell by its own name, when the app has that service.
Value handOn(std::string_view name, const List& args) {
  const auto found = hooks().calls.find(std::string(name));
  // The hooks are searched anew at each call, so a service that registers after the table was
  // built is still found. Without one the caller gets null.
  if (found == hooks().calls.end()) return {};
  return found->second(args);
}

Value rewardPassThrough(std::string_view name, const List& args) {
  textDebug(fmt::format("GameWrapper:{}", name));
  return handOn(name, args);
}

// Null while the context has no reward manager, so callers test it first. The context keeps
// ownership; ask again rather than store the pointer.
adservices::IRewardAdManager* rewards() { return shell::context().rewardAdManager.get(); }

// clang-format off
const std::vector<Call> kCalls = {
    {protocol::calls::reportGameState, "t", 1, [](GameWrapper& host, const List& a) { host.reportGameState(text(a, 0)); return Value(); }},
    {protocol::calls::showAdvertisement, "tt", 0, [](GameWrapper& host, const List& a) { host.showAdvertisement(text(a, 0), text(a, 1)); return Value(); }},
    {protocol::calls::chartBoostShowInterstitial, "t", 0, [](GameWrapper& host, const List& a) { host.showAdvertisement(text(a, 0)); return Value(); }},
    {protocol::calls::initChartBoost, "tt", 0, [](GameWrapper&, const List&) { return Value(); }},
    {protocol::calls::chartBoostShowMoreApps, "", 0, [](GameWrapper&, const List&) { return Value(); }},
    {protocol::calls::displayScoreboard, "t", 1, [](GameWrapper& host, const List& a) {
      const std::string id = text(a, 0);
      host.log("DisplayScoreboard: " + id, 0);
      textDebug("DisplayScoreboard: " + id);
      // When the desktop test shows the message the call is over, and the real service below isn't
      // reached.
      if (host.desktopTest("Display Leaderboard with id:\n" + id + "\n\nThe actual leaderboard system used will vary by environment.")) return Value();
      if (host.gameServicesAPI) host.gameServicesAPI->displayScoreboard(id);
      return Value(); }},
    {protocol::calls::hideScoreboard, "", 0, [](GameWrapper& host, const List&) {
      if (host.gameServicesAPI) host.gameServicesAPI->hideScoreboard();
      return Value(); }},
    {protocol::calls::submitScore, "tnt", 2, [](GameWrapper& host, const List& a) {
      const std::string id = text(a, 0);
      // The text form is for the messages only; the service gets the number itself.
      const std::string score = platform::numberToText(a[1].asNumber());
      host.log("Submitting score of:" + score + "\n with leaderboard id:\n" + id + "\nIf you want to display a leaderboard you must call displayScoreboard", 0);
      if (host.desktopTest("Submitting score of:" + score + "\n with leaderboard id:" + id + "\n\n If you want to display a leaderboard you must call displayScoreboard")) return Value();
      // The third argument is optional and arrives as empty text when the game leaves it out.
      if (host.gameServicesAPI) host.gameServicesAPI->submitScore(id, a[1].asNumber(), text(a, 2));
      return Value(); }},
    {protocol::calls::grantAchievement, "t", 1, [](GameWrapper& host, const List& a) { host.grantAchievement(text(a, 0)); return Value(); }},
    {protocol::calls::showAchievements, "", 0, [](GameWrapper& host, const List&) {
      if (host.gameServicesAPI) host.gameServicesAPI->displayAchievements();
      return Value(); }},
    {protocol::calls::hasAchievement, "t", 1, [](GameWrapper& host, const List& a) {
      // Without a service the right side isn't evaluated and the answer is false.
      return Value(host.gameServicesAPI && host.gameServicesAPI->hasAchievement(text(a, 0))); }},
    {protocol::calls::usingGameServices, "", 0, [](GameWrapper& host, const List&) { return Value(host.gameServicesAPI != nullptr); }},
    {protocol::calls::getGameServicesName, "", 0, [](GameWrapper& host, const List&) {
      return Value(host.gameServicesAPI ? host.gameServicesAPI->getName() : std::string("none")); }},
    {protocol::calls::isPackageInstalled, "t", 1, [](GameWrapper& host, const List& a) { return Value(host.isPackageInstalled(text(a, 0))); }},
    {protocol::calls::getFilePath, "t", 1, [](GameWrapper&, const List& a) {
      // Without downloads every file is the one shipped with the app.
      return Value(hooks().filePath ? hooks().filePath(text(a, 0)) : text(a, 0)); }},
    {protocol::calls::getConfigVariable, "t", 1, [](GameWrapper&, const List& a) {
      // A variable that isn't set gives the game null, which it can tell from one set to empty
      // text.
      const auto variable = variables().get(text(a, 0));
      return variable ? Value(*variable) : Value(); }},
    {protocol::calls::isRewardedVideoAvailable, "tttt", 0, [](GameWrapper&, const List& a) {
      textDebug("GameWrapper:isRewardedVideoAvailable");
      // Each text the game leaves out is passed on as "replace". The manager is tested first, so
      // the answer is false when there is none.
      return Value(rewards() && rewards()->isRewardedVideoAvailable(text(a, 0, "replace"), text(a, 1, "replace"),
                                                                    text(a, 2, "replace"), text(a, 3, "replace"))); }},
    {protocol::calls::requestRewardedVideo, "", 0, [](GameWrapper& host, const List&) {
      textDebug("GameWrapper:requestRewardedVideo");
      // With no way of showing a video the game hears at once that there was none.
      if (!rewards()) host.notifyGame(protocol::CMD_REWARD_VIDEO_FAIL);
      else rewards()->requestRewardedVideo();
      return Value(); }},
    {protocol::calls::initPocketChange, "t", 0, [](GameWrapper&, const List&) { return Value(); }},
    {protocol::calls::showRewardScreen, "", 0, [](GameWrapper&, const List&) { return Value(); }},
    {protocol::calls::showShopScreen, "", 0, [](GameWrapper&, const List&) { return Value(); }},
    {protocol::calls::showMorePocketChangeGames, "", 0, [](GameWrapper& host, const List&) {
      host.showPartnerGames();
      return Value(); }},
    {protocol::calls::coinsInit, "tn", 2, [](GameWrapper&, const List& a) { return handOn(protocol::calls::coinsInit, a); }},
    {protocol::calls::coinsGetLoggedIn, "", 0, [](GameWrapper&, const List& a) { return Value(handOn(protocol::calls::coinsGetLoggedIn, a).asBool()); }},
    {protocol::calls::coinsGetUsername, "", 0, [](GameWrapper&, const List& a) { return Value(handOn(protocol::calls::coinsGetUsername, a).asText("Guest")); }},
    {protocol::calls::coinsGrant, "tnttff", 4, [](GameWrapper&, const List& a) { return handOn(protocol::calls::coinsGrant, a); }},
    {protocol::calls::coinsSpend, "tnttff", 4, [](GameWrapper&, const List& a) { return handOn(protocol::calls::coinsSpend, a); }},
    {protocol::calls::gamedataSubscribeEmail, "ttff", 1, [](GameWrapper&, const List& a) { return handOn(protocol::calls::gamedataSubscribeEmail, a); }},
    {protocol::calls::gamedataLogStat, "ntff", 1, [](GameWrapper&, const List& a) { return handOn(protocol::calls::gamedataLogStat, a); }},
    {protocol::calls::isRewardedVideoAvailableFiltered, "tt", 0, [](GameWrapper&, const List& a) { return Value(rewardPassThrough(protocol::calls::isRewardedVideoAvailableFiltered, a).asBool()); }},
    {protocol::calls::requestRewardedVideoFiltered, "tt", 0, [](GameWrapper&, const List& a) { return rewardPassThrough(protocol::calls::requestRewardedVideoFiltered, a); }},
    {protocol::calls::customOptIn, "b", 1, [](GameWrapper&, const List& a) { return rewardPassThrough(protocol::calls::customOptIn, a); }},
    {protocol::calls::customOptInFiltered, "bt", 1, [](GameWrapper&, const List& a) { return rewardPassThrough(protocol::calls::customOptInFiltered, a); }},
    {protocol::calls::supplyRewardUI, "f", 1, [](GameWrapper&, const List& a) { return rewardPassThrough(protocol::calls::supplyRewardUI, a); }},
    {protocol::calls::changeMediabrixZone, "tttbt", 5, [](GameWrapper&, const List& a) { return rewardPassThrough(protocol::calls::changeMediabrixZone, a); }},
    {protocol::calls::listenForCurrencyEvent, "f", 1, [](GameWrapper&, const List& a) { return rewardPassThrough(protocol::calls::listenForCurrencyEvent, a); }},
    {protocol::calls::showCurrencyOffer, "", 0, [](GameWrapper&, const List& a) { return rewardPassThrough(protocol::calls::showCurrencyOffer, a); }},
    {protocol::calls::scheduleLocalNotification, "ntt", 3, [](GameWrapper&, const List& a) {
      textDebug(fmt::format("Local notification:{} in {} s", text(a, 1), a[0].asNumber()));
      if (hooks().scheduleGameNotification) {
        // The game's own notice, which the host can't let fail the game's call.
        try {
          // The argument list starts with the delay, then the two texts; the "ntt" check has made
          // sure that all three are there.
          hooks().scheduleGameNotification(100, a[0].asNumber(), text(a, 1), text(a, 2), Value());
        } catch (const std::exception& error) {
          // The failure ends in the debug text, and the game gets null just as after a success.
          textDebug(std::string("Local notification not scheduled: ") + error.what());
        }
      }
      return Value(); }},
    {protocol::calls::logEvent, "ta", 1, [](GameWrapper&, const List& a) { return handOn(protocol::calls::logEvent, a); }},
    {protocol::calls::shareImage, "att", 3, [](GameWrapper&, const List& a) { return handOn(protocol::calls::shareImage, a); }},
    {protocol::calls::shareText, "tt", 2, [](GameWrapper&, const List& a) { return handOn(protocol::calls::shareText, a); }},
    {protocol::calls::getDeviceId, "", 0, [](GameWrapper&, const List&) {
      // A missing hook and one that throws end alike, in the "Unknown" below, so the game gets a
      // text either way.
      try {
        if (hooks().deviceId) return Value(hooks().deviceId());
      } catch (const std::exception&) {
      }
      return Value("Unknown"); }},
};
// clang-format on

}  // namespace

// Finds the entry by a linear search, checks the count, then the kinds, and only then runs it.
// Both refusals are logged at level 2 and return null, so a mistake in the game's call doesn't
// throw into the game from here.
Value HostCalls::call(const std::string& name, const List& arguments) {
  const auto call = std::ranges::find(kCalls, name, &Call::name);
  if (call == kCalls.end()) {
    host_.log("The game called an unknown function: " + name, 2);
    return {};
  }
  // The count has to be checked before the loop, which indexes the entry's letters by argument.
  // Three texts for showAdvertisement ("tt", 0) fail at 3 <= 2, so `right` is false, the loop
  // doesn't start and no third letter is read. Within the loop the first misfit ends it.
  bool right = arguments.size() >= call->required && arguments.size() <= call->arguments.size();
  for (std::size_t i = 0; right && i < arguments.size(); ++i) right = fits(call->arguments[i], arguments[i]);
  if (!right) {
    host_.log(fmt::format("The game called {} with the wrong arguments: {}", name, platform::toJson(Value(arguments))),
              2);
    return {};
  }
  // From here an entry may index its required arguments directly, as submitScore does with a[1];
  // optional ones still go through `text`.
  return call->run(host_, arguments);
}

// The callbacks keep `this`, so this object must outlive `scope`. Each also owns a copy of its
// name and goes back through call(), which gives calls through the API the same checks and logging
// as direct ones.
Value HostCalls::api(platform::Scope& scope) {
  Value::Map functions;
  for (const Call& call : kCalls) {
    functions.emplace(std::string(call.name),
                      Value::callback(scope, [this, name = std::string(call.name)](const List& arguments) {
                        // The `this->` is needed: a bare `call` would name the loop's table entry
                        // instead of the method.
                        return this->call(name, arguments);
                      }));
  }
  return functions;
}

}  // namespace shell
