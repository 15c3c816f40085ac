/*
 * Runs the Kestrum connector, and the reward and interstitial managers that use it, against a
 * scripted native extension that records the calls it gets and raises events on request. A test
 * launches a whole shell with settings, acts through the connector's single instance, the managers
 * in the shell's context or the host, and then compares the recorded calls, the tracked events and
 * the notices that the game heard. The launch has to come first, because the extension and the
 * managers are looked up in the running shell. Many checks read just the last recorded call, so an
 * extra native call after the expected one makes them fail.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/native/Extension.h"
#include "platform/native/Protocol.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/InterstitialAdManagerKestrum.h"
#include "shell/adservices/Kestrum.h"
#include "shell/adservices/RewardAdManagerKestrum.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::Value;
using shell::adservices::adNetwork;
using shell::adservices::Kestrum;
using shell::adservices::KestrumEvent;
using shell::adservices::KestrumEventDispatcher;
using shell::adservices::RewardAdManagerKestrum;
using testing::ElementsAre;
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// launch() scripts the extension under this id and native() looks it up by the same id, so the two
// must agree.
constexpr const char* kConnector = "com.vyk.airconnector";

/// The shell with the connector's native side scripted: its network names and own-opt-in answers as `calls` say.
struct Connector : testing::Test {
  // Optional, so that a test which loops over cases can destroy one shell before it launches the
  // next.
  std::optional<support::ShellApp> app;
  // Names given to the trackEvent hook, in order. launch() doesn't empty it, so a test that
  // launches repeatedly clears it itself.
  Strings tracked;

  // "ctx" is filled in only when the test gives none. `calls` maps a native call's name to its
  // scripted answer, such as {"doesSuccessAdProvideGUI", {"result", false}}.
  void launch(std::map<std::string, std::string> settings, Value::Map calls = {}) {
    support::ShellOptions options;
    settings.try_emplace("ctx", "googleplay");
    options.settings = std::move(settings);
    options.config = Value::Map{{"extensions", Value::Map{{kConnector, Value::Map{{"calls", std::move(calls)}}}}}};
    app.emplace(std::move(options));
    // Set before the start, so that events tracked while the shell starts and loads are recorded
    // too.
    shell::hooks().trackEvent = [this](const std::string& event) { tracked.push_back(event); };
    app->startAndLoad();
  }
  // The cast is to a reference, so a context of another type throws std::bad_cast and fails the
  // test.
  static platform::ScriptedExtension& native() {
    return dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(kConnector));
  }
  Strings callsNamed() {
    Strings names;
    for (const auto& call : native().calls) names.push_back(call.name);
    return names;
  }
  // `level` reaches listeners as the event's param. The step after raising lets the shell handle
  // the event before the caller makes its checks.
  void raise(const std::string& code, const std::string& level = {}) {
    native().raise({code, level});
    app->stage().step();
  }
  // Looked up afresh at each call, because a new launch brings a new manager. A reference kept
  // across launches would dangle.
  static RewardAdManagerKestrum& rewards() {
    return dynamic_cast<RewardAdManagerKestrum&>(*shell::context().rewardAdManager);
  }
  // The notices about rewarded videos in the order the game heard them, leaving out whatever else
  // the shell sent.
  Strings rewardNotices() {
    Strings found;
    for (const std::string& notice : app->heard()) {
      if (notice.starts_with("rewardVideo")) found.push_back(notice);
    }
    return found;
  }
};

// The setting is a list of "name,value" pairs parted by semicolons. The helper kind is given no
// filter and the second neutral set nothing but a filter, so the set-up test can see what is left
// out and what is filled in by default.
const std::map<std::string, std::string> kAllKinds = {
    {"vyk",
     "includeSuccess,true;successFilter,big;successTitle,Well done;successText,Triple;includeHelper,true;"
     "helperTitle,Stuck?;helperText,A hint;includeNeutral,true;neutralFilter,short;neutralTitle,Watch;"
     "neutralText,Body;includeSecondNeutral,true;secondNeutralFilter,long"}};

TEST_F(Connector, ForwardsEachOfItsCallsByName) {
  launch({});
  ASSERT_EQ(Kestrum::callNames().size(), 58u);
  Kestrum& kestrum = Kestrum::getInstance();
  EXPECT_EQ(&Kestrum::getInstance(), &kestrum);
  // The launch has already created the instance, so the getInstance() calls above must not have
  // initialized the extension again.
  EXPECT_EQ(std::ranges::count(callsNamed(), "initialize"), 1) << "one connector, started once";
  EXPECT_THROW(Kestrum(), platform::Error);

  kestrum.send("showSuccessAd", {"success", Value()});
  EXPECT_EQ(native().calls.back().arguments, (Value::List{"success", Value()})) << "no filter goes as none";
  // A fraction is accepted for this call's first argument, while suspendAdsForHours refuses one
  // below: arguments are checked against the call that is named.
  kestrum.send("showAdOverlay", {1.5, 2, 3, 4, 250, true});
  EXPECT_EQ(native().calls.back().name, "showAdOverlay");
  // No answers are scripted in this launch, so a text call gives nullopt and a query gives false.
  EXPECT_EQ(kestrum.text("getHelperAdNetworkName", {Value()}), std::nullopt);
  EXPECT_FALSE(kestrum.query("arePushNotificationsEnabled"));
  EXPECT_THROW(kestrum.send("showNothing"), std::logic_error);
  EXPECT_THROW(kestrum.send("suspendAdsForHours", {1.5}), std::logic_error) << "hours are whole";
  EXPECT_THROW(static_cast<void>(kestrum.query("reportGameEvent", {"x"})), std::logic_error);
}

TEST_F(Connector, DeliversEventsOnlyToTheDispatcherSetNow) {
  launch({});
  Kestrum& kestrum = Kestrum::getInstance();
  Strings first;
  Strings second;
  auto one = std::make_shared<KestrumEventDispatcher>();
  auto two = std::make_shared<KestrumEventDispatcher>();
  one->addEventListener("somethingNew", [&](const KestrumEvent& event) { first.push_back(event.param); });
  two->addEventListener("somethingNew", [&](const KestrumEvent& event) { second.push_back(event.param); });
  // `one` already has its listener but isn't set as the dispatcher, so "before" must reach neither
  // list.
  raise("somethingNew", "before");
  kestrum.setEventDispatcher(one);
  raise("somethingNew", "a");
  // The dispatcher that is set has no listener for this code, so `first` stays at "a".
  raise("unheardOf", "b");
  kestrum.setEventDispatcher(two);
  raise("somethingNew", "c");
  // An empty pointer takes the dispatcher away, and "d" is dropped just as "before" was.
  kestrum.setEventDispatcher({});
  raise("somethingNew", "d");
  EXPECT_THAT(first, ElementsAre("a")) << "an event before any dispatcher is dropped";
  EXPECT_THAT(second, ElementsAre("c"));
}

// No extension is configured. The app still starts, and the error comes only when the connector is
// asked for.
TEST_F(Connector, IsMissingWithoutItsExtension) {
  support::ShellOptions options;
  app.emplace(std::move(options));
  app->start();
  EXPECT_THROW(static_cast<void>(Kestrum::getInstance()), platform::Error);
  EXPECT_THROW(static_cast<void>(Kestrum::getInstance()), platform::Error) << "each call tries again";
}

TEST_F(Connector, ManagersSetUpTheKindsTheSettingInclude) {
  launch(kAllKinds);
  // A copy, so that the indexes used below refer to the calls made by the end of the launch.
  const auto calls = native().calls;
  Strings names;
  for (const auto& call : calls) names.push_back(call.name);
  // The whole sequence is compared, order included: a kind's filter goes out before its auto mode,
  // the helper kind has no filter call, the second neutral set has nothing but one, and the
  // completion call comes last.
  EXPECT_THAT(names,
              ElementsAre("initialize", "filterSuccessAds", "setSuccessAdsAutoMode", "setHelperAdsAutoMode",
                          "filterNeutralAds", "setNeutralAdsAutoMode", "filterNeutralAds", "rewardedAdSetupComplete"));
  EXPECT_EQ(calls[1].arguments, (Value::List{Value(), "big"}));
  EXPECT_EQ(calls[2].arguments, (Value::List{"Well done", "Triple", false}));
  // kAllKinds has no "Reward:" or "OK"; they are the defaults for texts that the setting leaves
  // out.
  EXPECT_EQ(calls[3].arguments, (Value::List{"Stuck?", "Reward:", "A hint", "OK", false}));
  EXPECT_EQ(calls[4].arguments, (Value::List{"firstNeutral", "short"}));
  EXPECT_EQ(calls[6].arguments, (Value::List{"secondNeutral", "long"}));
}

TEST_F(Connector, AnswersFromTheReadinessItHeard) {
  launch(kAllKinds);
  RewardAdManagerKestrum& manager = rewards();
  // Including a kind in the setting doesn't make it available; the extension must first report it
  // ready.
  EXPECT_FALSE(manager.isRewardedVideoAvailable("achievement", "t", "", ""));
  raise("onSuccessRewardedAdReady");
  // For neutral adverts the event's level names the set that is ready, so the first set remains
  // unready here.
  raise("onNeutralRewardedAdReady", "secondNeutral");
  EXPECT_TRUE(manager.isRewardedVideoAvailable("achievement", "t", "", ""));
  EXPECT_FALSE(manager.isRewardedVideoAvailable("replace", "replace", "replace", "replace"))
      << "the host's default type is of no kind";
  EXPECT_FALSE(manager.isRewardedVideoAvailableFiltered("standard", "firstNeutral"));
  EXPECT_TRUE(manager.isRewardedVideoAvailableFiltered("standard", "secondNeutral"));
  raise("onNeutralRewardedAdReady", "firstNeutral");
  manager.requestRewardedVideoFiltered("standard", "secondNeutral");
  EXPECT_FALSE(manager.readyStandard) << "any neutral show clears the first set";
  EXPECT_TRUE(manager.readyStandard2);
  // Readiness can be withdrawn: the same question that was answered with true above now gets
  // false.
  raise("onSuccessRewardedAdUnavailable");
  EXPECT_FALSE(manager.isRewardedVideoAvailable("achievement", "t", "", ""));
}

TEST_F(Connector, ShowsEachKindWithItsOwnArguments) {
  struct Case {
    std::function<void(RewardAdManagerKestrum&)> request;
    // Empty when the request must not show anything.
    std::string show;
    Value::List arguments;
    // The method's name and the type, joined by a hyphen. A filtered request adds its filter, or
    // "null" when there is none.
    std::string trackedRequest;
  };
  // requestRewardedVideo() takes no type and uses the one from the last isRewardedVideoAvailable()
  // call, which is why most lambdas ask first and ignore the answer. The first case doesn't ask,
  // so its type is empty and its tracked name ends in the hyphen. A neutral request without a
  // filter falls back on "firstNeutral".
  const Case cases[] = {
      {[](auto& m) { m.requestRewardedVideo(); }, "", {}, "requestRewardedVideo-"},
      {[](auto& m) {
         static_cast<void>(m.isRewardedVideoAvailable("achievement", "t", "", ""));
         m.requestRewardedVideo();
       },
       "showSuccessAd",
       {"success", Value()},
       "requestRewardedVideo-achievement"},
      {[](auto& m) {
         static_cast<void>(m.isRewardedVideoAvailable("help", "t", "", ""));
         m.requestRewardedVideo();
       },
       "showHelperAd",
       {"helper", Value()},
       "requestRewardedVideo-help"},
      {[](auto& m) {
         static_cast<void>(m.isRewardedVideoAvailable("standard", "t", "", ""));
         m.requestRewardedVideo();
       },
       "showNeutralAd",
       {"neutral", "firstNeutral"},
       "requestRewardedVideo-standard"},
      {[](auto& m) { m.requestRewardedVideoFiltered("standard", std::nullopt); },
       "showNeutralAd",
       {"neutral", "firstNeutral"},
       "requestRewardedVideoFiltered-standard-null"},
      {[](auto& m) { m.requestRewardedVideoFiltered("achievement", "big"); },
       "showSuccessAd",
       {"success", "big"},
       "requestRewardedVideoFiltered-achievement-big"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trackedRequest);
    tracked.clear();
    app.reset();
    // Only the success kind is included and no readiness is raised, yet the helper and neutral
    // cases expect their show call: a request doesn't check either.
    launch({{"vyk", "includeSuccess,true"}});
    // Calls made during startup are left out of the count below by starting from here.
    const std::size_t before = native().calls.size();
    // Set by hand, so that the check after the request proves that the request itself clears it.
    rewards().rewardGranted = true;
    c.request(rewards());
    EXPECT_FALSE(rewards().rewardGranted) << "each request starts ungranted";
    EXPECT_THAT(tracked, testing::Contains(c.trackedRequest));
    const auto shows = std::ranges::count_if(native().calls.begin() + static_cast<long>(before), native().calls.end(),
                                             [](const auto& call) { return call.name.starts_with("show"); });
    if (c.show.empty()) {
      EXPECT_EQ(shows, 0) << "a type of no kind shows nothing";
      continue;
    }
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(native().calls.back().name, c.show);
    EXPECT_EQ(native().calls.back().arguments, c.arguments);
  }
}

TEST_F(Connector, TellsTheGameWhatBecameOfEachVideo) {
  struct Case {
    Strings events;
    Strings notices;
  };
  // A grant sends COMPLETE at once, and a later dismissal or failure then sends DISMISSED. Without
  // a grant either one sends FAIL. A second grant adds no second COMPLETE, whereas a second
  // dismissal does send another DISMISSED. Events of the helper and neutral kinds are treated
  // alike, though the request below is for the success kind.
  const Case cases[] = {
      {{"onSuccessRewardGranted", "onSuccessRewardedAdDismissed"},
       {protocol::CMD_REWARD_VIDEO_COMPLETE, protocol::CMD_REWARD_VIDEO_DISMISSED}},
      {{"onHelperRewardedAdDismissed"}, {protocol::CMD_REWARD_VIDEO_FAIL}},
      {{"onNeutralRewardGranted", "onNeutralRewardedAdFailed"},
       {protocol::CMD_REWARD_VIDEO_COMPLETE, protocol::CMD_REWARD_VIDEO_DISMISSED}},
      {{"onSuccessRewardedAdFailed"}, {protocol::CMD_REWARD_VIDEO_FAIL}},
      {{"onHelperRewardGranted", "onHelperRewardGranted"}, {protocol::CMD_REWARD_VIDEO_COMPLETE}},
      {{"onSuccessRewardGranted", "onSuccessRewardedAdDismissed", "onSuccessRewardedAdDismissed"},
       {protocol::CMD_REWARD_VIDEO_COMPLETE, protocol::CMD_REWARD_VIDEO_DISMISSED,
        protocol::CMD_REWARD_VIDEO_DISMISSED}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events.front());
    app.reset();
    launch({{"vyk", "includeSuccess,true"}});
    static_cast<void>(rewards().isRewardedVideoAvailable("achievement", "t", "", ""));
    rewards().requestRewardedVideo();
    for (const std::string& event : c.events) raise(event);
    Strings heard;
    for (const std::string& notice : app->heard()) {
      if (notice.starts_with("rewardVideo")) heard.push_back(notice);
    }
    EXPECT_EQ(heard, c.notices);
  }
}

TEST_F(Connector, OffersTheGamesOwnScreenWhenTheAdvertBringsNone) {
  // The advert's network is scripted as netA, and it says that it brings no opt-in screen, which
  // makes the manager turn to the game's callback.
  launch({{"vyk", "includeSuccess,true"}}, {{"getSuccessAdNetworkName", Value::Map{{"result", "netA"}}},
                                            {"doesSuccessAdProvideGUI", Value::Map{{"result", false}}}});
  Strings asked;
  rewards().supplyRewardUI([&](const std::string& type, const std::string& title) { asked = {type, title}; });
  static_cast<void>(rewards().isRewardedVideoAvailable("achievement", "Level 9", "", ""));
  rewards().requestRewardedVideo();
  EXPECT_THAT(asked, ElementsAre("achievement", "Level 9"));
  // The statistic is tracked twice, once by network and once by type and network.
  EXPECT_THAT(tracked, testing::IsSupersetOf(
                           {"rewardStats-showCustomOptIn-netA", "rewardStats-showCustomOptIn-achievement-netA"}));
  rewards().customOptIn(false);
  EXPECT_TRUE(rewardNotices().empty()) << "a declined opt-in sends nothing";
  EXPECT_NE(native().calls.back().name, "showSuccessAd");
  // Declining doesn't discard the request, so accepting afterwards still shows the advert.
  rewards().customOptIn(true);
  EXPECT_EQ(native().calls.back().name, "showSuccessAd");
  EXPECT_THAT(tracked, testing::Contains("rewardStats-customOptIn-achievement-netA"));
}

TEST_F(Connector, PassesGrantsZonesStatesAndInterstitials) {
  launch({{"vyk", "includeHelper,true"}});
  int granted = 0;
  rewards().listenForCurrencyEvent([&](int amount) { granted += amount; });
  // The amount arrives as text. "25" is added, while "lots" is no number and leaves the total at
  // 25.
  raise("onVirtualCurrencyGranted", "25");
  raise("onVirtualCurrencyGranted", "lots");
  EXPECT_EQ(granted, 25);

  // The "standard" type must not lead to this call, whereas "achievement" does.
  rewards().changeMediabrixZone("standard", "T", "R", true, "7");
  EXPECT_NE(native().calls.back().name, "setSuccessAdsVars");
  rewards().changeMediabrixZone("achievement", "T", "R", true, "7");
  EXPECT_EQ(native().calls.back().name, "setSuccessAdsVars");
  // The zone is written into the text as a bare number, and the string is compared exactly, with
  // its spaces.
  EXPECT_EQ(native().calls.back().arguments, (Value::List{adNetwork("mbr").network, "{ \"zone\": 7 } "}));

  app->host().reportGameState("playing");
  EXPECT_EQ(native().calls.back().name, "enterGameScreen");
  EXPECT_EQ(native().calls.back().arguments, (Value::List{"playing", true}));

  const std::size_t before = native().calls.size();
  shell::context().interstitialAdManager->showAd("Main Menu", true);
  // One request makes exactly one native call, so no other call slips in before the show.
  EXPECT_EQ(native().calls.size(), before + 1);
  EXPECT_EQ(native().calls.back().name, "showInterstitialAd");
  raise("onInterstitialAdDismissed");
  raise("onInterstitialAdFailed");
  const Strings heard = app->heard();
  EXPECT_THAT(heard, testing::IsSupersetOf({protocol::CMD_INTERSTITIAL_DISMISSED, protocol::CMD_INTERSTITIAL_FAILED}));

  app->host().callByName(protocol::calls::scheduleLocalNotification, {90.7, "Back?", "Come on"});
  EXPECT_EQ(native().calls.back().name, "enableLocalNotificationWithDelay");
  // The delay comes first in the game's call and last in the connector's. It is cut to whole
  // seconds, not rounded: 90.7 becomes 90.
  EXPECT_EQ(native().calls.back().arguments, (Value::List{"Back?", "Come on", 90}));
}

TEST_F(Connector, LeavesTheStartupsTestNotificationToTheDevice) {
  support::ShellOptions options;
  options.settings = {{"ctx", "googleplay"}, {"vyk", "includeSuccess,true"}, {"loc", "true"}};
  // The device's own notification extension reports itself as supported, so both it and the
  // connector are present to choose between.
  const Value supported = Value::Map{{"calls", Value::Map{{"isSupported", Value::Map{{"result", true}}}}}};
  options.config =
      Value::Map{{"extensions", Value::Map{{kConnector, Value::Map{}}, {"device.localNotifications", supported}}}};
  options.withServices = true;
  app.emplace(std::move(options));
  app->startAndLoad();
  const auto& device =
      dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context("device.localNotifications"));
  ASSERT_EQ(device.callsOf("schedule").size(), 1U);
  EXPECT_EQ(device.callsOf("schedule")[0].at(0).asInt(), 100);
  // The startup's notification went to the device, so the connector must not have received it as
  // well.
  EXPECT_THAT(callsNamed(), testing::Not(testing::Contains("enableLocalNotificationWithDelay")));

  // The game's own notice is the connector's.
  app->host().callByName(protocol::calls::scheduleLocalNotification, {60, "Back?", "Come on"});
  EXPECT_EQ(native().calls.back().name, "enableLocalNotificationWithDelay");
  // Still the one from the startup: the game's notice wasn't scheduled on the device too.
  EXPECT_EQ(device.callsOf("schedule").size(), 1U);
}

}  // namespace
