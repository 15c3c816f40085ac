// What sets some networks apart, played against a scripted SDK whose answers and events each test gives.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Keyboard.h"
#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/Protocol.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/InterstitialAdManager.h"
#include "shell/adservices/MediaBrixAd.h"
#include "shell/adservices/RewardAdManager.h"
#include "tests/shell/adservices/FakeNetwork.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using platform::Value;
namespace protocol = shell::protocol;
using shell::adservices::adNetwork;
using shell::adservices::AdNetworkBase;
using shell::adservices::AdNetworkRow;
using shell::adservices::InterstitialAdManager;
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// Fixture around one running shell. launch starts it with a single network switched on and that
// network's SDK scripted, raise plays SDK events into it, and asked, heard, logged and tracked
// show what came of them.
struct Quirks : testing::Test {
  std::optional<support::ShellApp> app;
  // Filled by the trackEvent hook that launch sets. A second launch in the same test doesn't empty
  // it.
  Strings tracked;
  // Set by launch and used by sdk() to find the extension, so sdk(), asked and raise work only
  // after a launch.
  std::string sdkId;

  /// The shell with one network's setting and its SDK scripted: `calls` gives the answers of its calls.
  void launch(const AdNetworkRow& network, const std::string& value, Value::Map calls = {}, Value::Map others = {}) {
    sdkId = network.sdk;
    // This overwrites an entry for the same SDK in `others`, which is there to script further SDKs
    // beside the one under test.
    others[sdkId] = Value::Map{{"calls", std::move(calls)}};
    support::ShellOptions options;
    options.settings = {{"ctx", "googleplay"}, {std::string(network.key), value}};
    options.config = Value::Map{{"extensions", std::move(others)}};
    // emplace destroys a shell that is still held before it builds the new one, which the rule of
    // one context at a time requires.
    app.emplace(std::move(options));
    // The hooks are set before the start because adapters use them while starting: HyprMX builds
    // its user id from packageName and deviceId.
    shell::hooks().trackEvent = [this](const std::string& event) { tracked.push_back(event); };
    shell::hooks().packageName = [] { return "com.quorvel.testapp"; };
    shell::hooks().deviceId = [] { return "device-1"; };
    app->startAndLoad();
  }
  platform::ScriptedExtension& sdk() const {
    // The cast to a reference throws std::bad_cast if the extension isn't a scripted one, so the
    // test fails instead of going on with a wrong type.
    return dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(sdkId));
  }
  std::size_t asked(std::string_view call) const { return sdk().callsOf(call).size(); }
  // The step after the event lets the shell act on it before the test looks at the result.
  void raise(const std::string& code, const std::string& level = {}) {
    sdk().raise({code, level});
    app->stage().step();
  }
  static InterstitialAdManager& interstitials() {
    return dynamic_cast<InterstitialAdManager&>(*shell::context().interstitialAdManager);
  }
  static shell::adservices::RewardAdManager& rewards() {
    return dynamic_cast<shell::adservices::RewardAdManager&>(*shell::context().rewardAdManager);
  }
  // Searches the interstitial manager's providers only, and throws when the name isn't among them.
  static AdNetworkBase& adapter(const AdNetworkRow& network) {
    for (const auto& provider : interstitials().adProviders()) {
      if (provider->networkName == network.network) return *provider;
    }
    throw std::runtime_error("no adapter " + std::string(network.network));
  }
  /// A network that stands behind the one under test, so that its backups are seen.
  std::shared_ptr<support::FakeNetwork> backstop() {
    // The fake takes the name of the adm network, which the tests using it leave switched off, so
    // the name isn't held twice. The shared pointer lets a test change its answers and read what
    // it was asked to show.
    auto fake = std::make_shared<support::FakeNetwork>(std::string(adNetwork("adm").network));
    interstitials().includeAdProvider(fake);
    return fake;
  }
  // The list belongs to the running shell, so the count begins at zero after each launch.
  int heard(const std::string& notice) { return static_cast<int>(std::ranges::count(app->heard(), notice)); }
  /// Lines of the log that hold `text`.
  int logged(const std::string& text) const {
    const auto lines = app->lines();
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
};

TEST_F(Quirks, FuseBacksUpOnceForANoThatComesTwice) {
  launch(adNetwork("fus"), "key");
  // The primary network fails, so that each request reaches Fuse as a backup, and Fuse's own backups go nowhere.
  auto primary = backstop();
  primary->fills = false;
  interstitials().showAd("Game Arcade");
  EXPECT_EQ(asked("checkAdAvailable"), 0u) << "before its SDK has started it hands on at once";
  // The fake is tried first and fills nothing, then Fuse fails without asking its SDK. Both names
  // are noted, in the order they were tried.
  EXPECT_EQ(interstitials().failedNetworks,
            (Strings{std::string(adNetwork("adm").network), std::string(adNetwork("fus").network)}));

  raise("sessionStarted");
  interstitials().showAd("Game Arcade");
  ASSERT_EQ(asked("checkAdAvailable"), 1u);
  const auto backups = [this] { return logged("showing backup ad. provider count:"); };
  // The log already holds backup lines from the requests above, so only the difference across the
  // two events counts.
  const int before = backups();
  // The first number says whether there is an advert. This no already starts the backup, so the
  // event after it must not start a second one.
  raise("adAvailabilityResponse", "0,0");
  raise("adNotAvailable");
  EXPECT_EQ(backups() - before, 1) << "the answer and the event are one no";

  interstitials().showAd("Game Arcade");
  // With 1 in the first place the SDK is told to show. It is the first showAd of the test, as the
  // earlier requests ended in a no.
  raise("adAvailabilityResponse", "1,0");
  EXPECT_EQ(asked("showAd"), 1u);
  EXPECT_TRUE(
      app->logged("Showing ad in location:fuseCallBack using provider:" + std::string(adNetwork("fus").network)));
}

TEST_F(Quirks, HualeTakesTheBackKeyForItsSdk) {
  launch(adNetwork("hua"), "on");
  // pressKey gives false when the key's usual action has been suppressed. Escape gives true and
  // leaves the number of quit calls at one, so only the back key is taken.
  EXPECT_FALSE(platform::stage().pressKey(platform::Key::Back)) << "the back key does nothing else";
  EXPECT_EQ(asked("quit"), 1u);
  EXPECT_TRUE(platform::stage().pressKey(platform::Key::Escape));
  EXPECT_EQ(asked("quit"), 1u);
}

TEST_F(Quirks, MobileCoreShowsItsStickyAdvertAtTheEndAndHidesItAfter) {
  // The scripted answer says the sticky advert is showing, because the adapter asks for that
  // before it hides anything.
  launch(adNetwork("mco"), "on", {{"isStickeeShowing", Value::Map{{"result", true}}}});
  app->host().reportGameState("game_end");
  EXPECT_EQ(asked("showStickee"), 1u);
  app->host().reportGameState("main_menu");
  EXPECT_EQ(asked("hideStickee"), 1u);
  // The script is replaced in mid-run, so the same question now gets false and the next change of
  // state must not hide again.
  sdk().script = Value::Map{{"calls", Value::Map{{"isStickeeShowing", Value::Map{{"result", false}}}}}};
  app->host().reportGameState("playing");
  EXPECT_EQ(asked("hideStickee"), 1u) << "nothing to hide";
  EXPECT_FALSE(app->logged("Stickeez is enabled, checking game state")) << "only \"both\" or \"stickeez\" say so";
}

TEST_F(Quirks, GameHouseHandsOnWhatItDidNotPresent) {
  // The refusal comes as the return value of the call and not as an event, so showAd alone must
  // lead to the backup and no raise is needed.
  launch(adNetwork("gho"), "app", {{"presentInterstitial", Value::Map{{"result", "NotPresented"}}}});
  auto behind = backstop();
  interstitials().showAd("Game Arcade");
  EXPECT_EQ(behind->shown.size(), 1u);
}

TEST_F(Quirks, VunglePaysForMoreThanNineTenthsWatched) {
  // The level is watched|length. 27 of 30 is exactly nine tenths and doesn't pay, while 28 of 30
  // does. The results fit watched > 0.9 * length, which also settles a length of zero without a
  // division: 5 > 0 pays and 0 > 0 doesn't.
  const std::pair<const char*, bool> cases[] = {{"27|30", false}, {"28|30", true}, {"5|0", true}, {"0|0", false}};
  for (const auto& [viewed, pays] : cases) {
    SCOPED_TRACE(viewed);
    app.reset();
    launch(adNetwork("vun"), "app", {{"isAdAvailable", Value::Map{{"result", true}}}});
    // The video has to be requested before the event, since adViewed brings a reward or a failure
    // only for a rewarded video.
    adapter(adNetwork("vun")).showRewardedVideo();
    raise("adViewed", viewed);
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), pays ? 1 : 0);
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), pays ? 0 : 1);
  }
  app.reset();
  launch(adNetwork("vun"), "app", {{"isAdAvailable", Value::Map{{"result", true}}}});
  adapter(adNetwork("vun")).showAd("Game Arcade");
  // 1 of 30 would fail a rewarded video, so hearing no failure shows that the adapter remembers
  // which kind of advert was on.
  raise("adViewed", "1|30");
  EXPECT_TRUE(app->heard().empty() || heard(protocol::CMD_REWARD_VIDEO_FAIL) == 0)
      << "a plain advert pays and fails nothing";
}

TEST_F(Quirks, AdColonyReadsTheRewardFromItsStatus) {
  launch(adNetwork("adc"), "appID,a;rewardZone,z", {{"isVideoAvailable", Value::Map{{"result", true}}}});
  // The event's code carries its data after bars. Only "true" in the second field pays; a code
  // without that field counts as a failure.
  const std::pair<const char*, bool> cases[] = {
      {"AdColonyV4VCReward|true|10", true}, {"AdColonyV4VCReward|false", false}, {"AdColonyV4VCReward", false}};
  // One shell serves all the rounds and its notices add up, so the expected counts run along and
  // end at one paid and two failed.
  int complete = 0;
  int failed = 0;
  for (const auto& [code, pays] : cases) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(rewards().isRewardedVideoAvailable("replace", "replace", "replace", "replace"));
    rewards().customOptIn(true);
    raise(code);
    (pays ? complete : failed) += 1;
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), complete);
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), failed);
  }
  // The zone is the z of the rewardZone sub-setting, passed on as the second argument.
  EXPECT_EQ(sdk().callsOf("showV4VC").back(), (Value::List{false, "z"}));
}

TEST_F(Quirks, AppLovinBacksUpOnlyForARequestedInterstitial) {
  launch(adNetwork("lov"), "on");
  auto behind = backstop();
  // The level is kind|code. A load that fails while nobody waits for an advert must not set off a
  // backup.
  raise("adLoadFailed", "interstitial|204");
  EXPECT_TRUE(behind->shown.empty()) << "no request was waiting";
  raise("adLoaded", "rewarded");
  auto& applovin = adapter(adNetwork("lov"));
  EXPECT_TRUE(applovin.isRewardedVideoAvailable("", "", "", ""));
  applovin.showRewardedVideo();
  raise("reward", "DECLINED_TO_VIEW");
  EXPECT_FALSE(applovin.isRewardedVideoAvailable("", "", "", "")) << "no new video until one is loaded";
  // The one preload is the one made at the start; declining the video uses it up without asking
  // for another.
  EXPECT_EQ(asked("preloadRewardedVideo"), 1u);
}

TEST_F(Quirks, HyprMXStartsOnTheFirstIdentifierAndAsksAgainAfterAResume) {
  // The adm SDK is scripted as well, because this adapter asks it for the advertising identifier.
  // It answers "limited", and the user id then comes from the package name and device id, joined
  // by "::".
  launch(
      adNetwork("hyp"), "distributorId,d;propertyId,p", {},
      {{std::string(adNetwork("adm").sdk),
        Value::Map{{"calls", Value::Map{{"requestAdvertisingId",
                                         Value::Map{{"events", Value::List{Value::Map{{"code", "advertisingId"},
                                                                                      {"level", "limited"}}}}}}}}}}});
  app->stage().step(2);
  ASSERT_EQ(asked("overrideFunctionKey"), 1u);
  EXPECT_EQ(sdk().callsOf("overrideFunctionKey")[0], (Value::List{"com.quorvel.testapp::device-1"}));
  EXPECT_EQ(asked("prepareFunctionKey"), 1u);
  raise("offersAvailable");
  EXPECT_TRUE(rewards().isRewardedVideoAvailable("replace", "replace", "replace", "replace"));
  rewards().pause();
  rewards().resume();
  app->stage().wait(121s);
  EXPECT_EQ(asked("prepareFunctionKey"), 2u) << "asked again 120 s after the resume";
  // The offer from before the pause doesn't count any more: asking again takes it back until a new
  // offersAvailable arrives.
  EXPECT_FALSE(rewards().isRewardedVideoAvailable("replace", "replace", "replace", "replace"))
      << "not ready until the answer";
}

TEST_F(Quirks, MediaBrixAnswersOnlyForTheZonesItKeeps) {
  launch(adNetwork("mbr"), "appID,a;achievementText,Done");
  raise("onStarted");
  EXPECT_EQ(asked("load"), 0u) << "without a mode no zone is loaded";
  // "replace" stands for a type that isn't given, which is why one of the tracked events ends in a
  // blank.
  for (const char* type : {"replace", "standard", "help"}) {
    EXPECT_FALSE(rewards().isRewardedVideoAvailable(type, "replace", "replace", "replace")) << type;
  }
  EXPECT_THAT(tracked, testing::IsSupersetOf({"rewardStats-mediabrix-fail-unsupported-type: ",
                                              "rewardStats-mediabrix-fail-unsupported-type: standard"}));
}

TEST_F(Quirks, MediaBrixTellsTheGameOnceForEachVideoItShowed) {
  using shell::adservices::MediaBrixAd;
  launch(adNetwork("mbr"), "appID,a;mode,rewards");
  raise("onStarted");
  // No video has been shown yet, so this close must not reach the game as a failure.
  raise("onAdClosed", MediaBrixAd::kRewardsZone);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "a close without a video shown is no outcome";

  // The zone becomes available only through this event; loading it isn't enough.
  raise("onAdReady", MediaBrixAd::kRewardsZone);
  ASSERT_TRUE(rewards().isRewardedVideoAvailable("replace", "replace", "replace", "replace"));
  rewards().requestRewardedVideo();
  EXPECT_EQ(asked("show"), 1u);
  // The confirmation settles the video. Both closes after it must stay silent, or the game would
  // hear a failure for a video it has already paid.
  raise("onAdRewardConfirmation", MediaBrixAd::kRewardsZone);
  raise("onAdClosed", MediaBrixAd::kRewardsZone);
  raise("onAdClosed", MediaBrixAd::kRewardsZone);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 1);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "the watched video pays once";
}

}  // namespace
