// Every ad network's adapter, played against the simulated SDK: what its SDK is asked, what is tracked, and how a
// success and a failure of the network end for the managers and the game.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Movie.h"
#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/Protocol.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/AdNetworkBase.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/InterstitialAdManager.h"
#include "shell/adservices/RewardAdManager.h"
#include "shell/adservices/SimulatedSdk.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = shell::protocol;
using shell::adservices::adNetwork;
using shell::adservices::AdNetworkRow;
using shell::adservices::AdOutcome;
using shell::adservices::InterstitialAdManager;
using shell::adservices::RewardAdManager;
using shell::adservices::RewardMovies;
using shell::adservices::SimulatedSdk;
using testing::IsSupersetOf;
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// Decides which parts of the two tests run for a network. Both also means that its videos are
// requested from the adapter itself and not through the reward manager.
enum class Serves { Interstitials, RewardedVideo, Both };

// One network's expectations for both tests. The rows are filled by position, so a new field
// belongs at the end with a default, or each row has to change.
struct AdapterCase {
  /// The network's row of the table: the setting that switches it on, its name and its SDK.
  const AdNetworkRow* row;
  // The text of the setting. Some networks need a list of sub-settings here, such as
  // "appID,app;rewardZone,zone".
  const char* value;
  Serves serves;
  /// The SDK's first calls, in order.
  Strings starts;
  /// What the SDK is asked when it shows.
  Strings shows;
  // These events must be among the tracked ones, but others may occur too. An empty list asks for
  // nothing.
  Strings trackedOnSuccess;
  // Checked after a no-fill for interstitials and after an early close for videos, so a network
  // that serves both is checked twice against the same list.
  Strings trackedOnFailure;
  /// Whether the network's failure reaches the interstitial manager's backups; some report none.
  bool failureBacksUp = true;
};

// clang-format off
const AdapterCase kAdapters[] = {
  {&adNetwork("zap"), "pub", Serves::Interstitials, {"start"}, {"showInterstitial"}, {"AdCalled-heyzap"}, {}},
  {&adNetwork("adb"), "on", Serves::Interstitials, {"cacheAds", "setAndroidPublisherKey"}, {"showAd"}, {}, {}},
  {&adNetwork("cbi"), "app", Serves::Interstitials, {"init"}, {"showInterstitial"}, {}, {}},
  {&adNetwork("aps"), "zone", Serves::Interstitials, {"createInterstitial", "load"}, {"isReady", "presentAd"}, {}, {}},
  {&adNetwork("apn"), "key", Serves::Interstitials, {"init", "setShowEmailSignUp"}, {"showPopup"}, {}, {}, false},
  {&adNetwork("loo"), "key", Serves::Interstitials, {"createInterstitial", "load"}, {"isReady", "show"}, {}, {}},
  {&adNetwork("fus"), "key", Serves::Interstitials, {"startSession"}, {"checkAdAvailable", "showAd"}, {}, {}},
  {&adNetwork("adm"), "unit", Serves::Interstitials, {"init"}, {"loadInterstitial"}, {"AdCalled-admob"}, {"adFailed-admob", "adFailed-admob-NO_FILL"}},
  {&adNetwork("hua"), "on", Serves::Interstitials, {}, {"showAd"}, {}, {}, false},
  {&adNetwork("xpl"), "appHandle,h;appSecret,s", Serves::Interstitials, {"init"}, {"presentPromotion"}, {}, {}, false},
  {&adNetwork("mco"), "both", Serves::Interstitials, {"init"}, {"showOfferWall"}, {}, {}},
  {&adNetwork("gho"), "app", Serves::Interstitials, {"create", "startRequestingInterstitials"}, {"presentInterstitial"}, {}, {}},
  {&adNetwork("vun"), "app", Serves::Both, {"init", "allowBackKeyInIncentivizedAds"}, {"isAdAvailable", "displayIncentivizedAd"}, {}, {}},
  {&adNetwork("lov"), "on", Serves::Both, {"setSdkKey", "setVerboseLogging", "initialize", "preloadRewardedVideo"}, {"showRewardedVideo"}, {}, {}},
  {&adNetwork("mbr"), "appID,app;mode,rewards", Serves::RewardedVideo, {"initialize", "load"}, {"show"}, {"rewardVideoReady-mediabrix", "showingRewardVideo-mediabrix", "rewardSuccess-mediabrix"}, {"rewardDeclined-mediabrix"}},
  {&adNetwork("hyp"), "distributorId,d;propertyId,p", Serves::RewardedVideo, {"overrideFunctionKey", "initFunctionKey", "prepareFunctionKey"}, {"showFunctionKey"}, {"onOffersAvailable-hyprmx", "showingRewardVideo-hyprmx", "rewardComplete-hyprmx"}, {"rewardFail-hyprmx-onOfferCancelled"}},
  {&adNetwork("ssa"), "applicationKey,k", Serves::RewardedVideo, {"initialize", "initRewardedVideo"}, {"showRewardedVideo"}, {"onOffersAvailable-supersonic", "rewardComplete-supersonic"}, {"rewardFail-supersonic"}},
  {&adNetwork("adc"), "appID,app;rewardZone,zone", Serves::RewardedVideo, {"configure"}, {"isVideoAvailable", "showV4VC"}, {"ShowRewardedVideoCalled-adcolony"}, {}},
};
// clang-format on

struct Adapters : testing::TestWithParam<AdapterCase> {
  std::optional<support::ShellApp> app;
  // Not emptied by launch, so in a test that launches twice it holds the events of both runs.
  Strings tracked;

  // Starts the shell with the case's network on and its simulated SDK set to the given outcome.
  // Each call begins a new run with its own SDK calls and notices.
  void launch(AdOutcome outcome) {
    const AdapterCase& adapter = GetParam();
    // Indexed by the value of AdOutcome, so the names must stay in the order of that enum.
    static constexpr const char* kOutcomes[] = {"complete", "noFill", "fail", "closeEarly", "stall"};
    const auto simulated = [](const char* name) {
      // Adverts are set to last one second, which the waits of 2.5 s further down outlast, so an
      // advert is over when its result is read.
      return platform::Value::Map{{"simulation", "advert"}, {"outcome", name}, {"seconds", 1}};
    };
    // For the adm row this entry has to stand. try_emplace below adds only a missing key; a plain
    // assignment there would turn the "noFill" under test into "complete".
    platform::Value::Map extensions{{std::string(adapter.row->sdk), simulated(kOutcomes[static_cast<int>(outcome)])}};
    // The networks that need a user id ask the AdMob SDK for the advertising identifier.
    extensions.try_emplace(std::string(adNetwork("adm").sdk), simulated("complete"));
    support::ShellOptions options;
    options.settings = {{"ctx", "googleplay"}, {std::string(adapter.row->key), adapter.value}, {"cbs", "signature"}};
    options.config = platform::Value::Map{{"extensions", extensions}};
    app.emplace(std::move(options));
    // Set before the start so that events tracked while adapters start are caught as well.
    shell::hooks().trackEvent = [this](const std::string& event) { tracked.push_back(event); };
    app->startAndLoad();
    // Some adapters start their SDK only after another SDK has answered with an identifier, so the
    // shell gets time for that before the calls are read.
    app->stage().wait(1s);
  }

  // The names of the SDK's calls so far, in order and without arguments. It is a copy, so later
  // calls appear only when it is asked for again.
  Strings sdkCalls() {
    auto& sdk = dynamic_cast<SimulatedSdk&>(*platform::extensions().context(std::string(GetParam().row->sdk)));
    Strings names;
    for (const auto& call : sdk.calls) names.push_back(call.name);
    return names;
  }
  // The case's adapter as the interstitial manager holds it, or null if it isn't registered there.
  // The first test asserts that it is before showing anything.
  static shell::adservices::AdNetworkBase* adapter() {
    auto& manager = dynamic_cast<InterstitialAdManager&>(*shell::context().interstitialAdManager);
    const auto& all = manager.adProviders();
    const auto found =
        std::ranges::find(all, std::string(GetParam().row->network), &shell::adservices::AdNetworkBase::networkName);
    return found == all.end() ? nullptr : found->get();
  }
  int heard(const std::string& notice) { return static_cast<int>(std::ranges::count(app->heard(), notice)); }

  /// Shows an interstitial and waits for the card to go; says whether the request reached the backups.
  bool showInterstitial() {
    shell::context().interstitialAdManager->showAd("Game Arcade");
    app->stage().wait(2500ms);
    // The log is searched from the start of the run, so the answer is clear only for the first
    // request after a launch.
    return app->logged("showing backup ad. provider count:0");
  }

  /// Asks for a video, claims it where the opt-in shows, and lets it run.
  void watchVideo() {
    auto& manager = dynamic_cast<RewardAdManager&>(*shell::context().rewardAdManager);
    // The opt-in is claimed only if a video was available and the opt-in is really on stage. The
    // request itself is made either way, so a network without a video still goes through the
    // manager.
    const bool available = manager.isRewardedVideoAvailable("replace", "replace", "replace", "replace");
    manager.requestRewardedVideo();
    if (available && manager.movies().onStage(RewardMovies::Which::OptIn)) {
      // The opt-in takes two taps in this order, first to agree and then to claim.
      app->stage().tap(*manager.movies().movie(RewardMovies::Which::OptIn)->getChildByName("sureButton"));
      app->stage().tap(*manager.movies().movie(RewardMovies::Which::OptIn)->getChildByName("btn_claimReward"));
    }
    app->stage().wait(2500ms);
  }
  /// Vungle and AppLovin serve rewarded video but stand in no priority list, so they are asked directly.
  void watchVideoDirectly() {
    // This relies on the adapter being registered for interstitials too, or the pointer would be
    // null. That holds for the networks marked Both, the only ones that come here.
    adapter()->showRewardedVideo();
    app->stage().wait(2500ms);
  }
  // Asked as "not only the other kind", so that Both gives true here and in servesVideos.
  bool servesInterstitials() { return GetParam().serves != Serves::RewardedVideo; }
  bool servesVideos() { return GetParam().serves != Serves::Interstitials; }
};

TEST_P(Adapters, StartTheirSdkAndShowWhatItHas) {
  const AdapterCase& c = GetParam();
  launch(AdOutcome::Complete);
  const Strings calls = sdkCalls();
  // Guards the line below, which would read past the end of the vector if the SDK had fewer calls
  // than the row lists.
  ASSERT_GE(calls.size(), c.starts.size());
  // Only the beginning is compared, since more calls may follow the start. A row with an empty
  // list, such as hua, passes whatever was called.
  EXPECT_EQ(Strings(calls.begin(), calls.begin() + static_cast<long>(c.starts.size())), c.starts);
  if (servesInterstitials()) {
    ASSERT_NE(adapter(), nullptr) << "registered for interstitials";
    // False means that the network served the request itself and no backup was tried.
    EXPECT_FALSE(showInterstitial());
    // This event is expected of each network that serves interstitials, so the rows needn't list
    // it.
    EXPECT_THAT(tracked, testing::Contains("AdCalled-" + std::string(c.row->network)));
  }
  if (c.serves == Serves::RewardedVideo) {
    watchVideo();
  } else if (c.serves == Serves::Both) {
    watchVideoDirectly();
  }
  if (servesVideos()) {
    // Exactly one notice: two would pay the player twice for one video.
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 1);
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0);
  }
  // The calls are read again because the copy above was taken before anything was shown. Order
  // doesn't matter here, only that the calls were made.
  EXPECT_THAT(sdkCalls(), IsSupersetOf(c.shows));
  EXPECT_THAT(tracked, IsSupersetOf(c.trackedOnSuccess));
}

TEST_P(Adapters, HandAFailureOnAndPayNothing) {
  const AdapterCase& c = GetParam();
  if (servesInterstitials()) {
    launch(AdOutcome::NoFill);
    // apn, hua and xpl are marked as reporting no failure, so for them the request must not reach
    // the backups.
    EXPECT_EQ(showInterstitial(), c.failureBacksUp);
    EXPECT_THAT(tracked, IsSupersetOf(c.trackedOnFailure));
  }
  if (servesVideos()) {
    // The player closes the video before its end.
    launch(AdOutcome::CloseEarly);
    c.serves == Serves::Both ? watchVideoDirectly() : watchVideo();
    // The second launch began a new run, so these counts leave out the interstitial part above.
    // Closing early must bring one failure and no reward.
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 1);
    EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 0);
    EXPECT_THAT(tracked, IsSupersetOf(c.trackedOnFailure));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryNetwork, Adapters, testing::ValuesIn(kAdapters),
                         [](const testing::TestParamInfo<AdapterCase>& info) {
                           // The network's name becomes part of the test's name. GoogleTest wants
                           // such names unique and made of letters, digits and underscores, which
                           // binds the names in the table.
                           return std::string(info.param.row->network);
                         });

}  // namespace

namespace {

TEST(AdapterKeys, AreSettingsThatNoLogLineHolds) {
  // lov and mco are merely switched on here; their keys come from the adverts part of the
  // configuration below. A key added to either place also needs its ending in the list that the
  // log is searched for.
  const std::map<std::string, std::string> secrets = {{"zap", "heyzap-key-417"},
                                                      {"fus", "fuse-key-902"},
                                                      {"xpl", "appHandle,xplode-handle-1;appSecret,xplode-secret-2"},
                                                      {"cbi", "chartboost-app-3"},
                                                      {"cbs", "chartboost-signature-4"},
                                                      {"lov", "on"},
                                                      {"mco", "both"},
                                                      {"ssa", "applicationKey,supersonic-key-5"},
                                                      {"hyp", "distributorId,hypr-dist-6;propertyId,hypr-prop-7"}};
  platform::Value::Map extensions;
  // The SDKs of the networks switched on above, and that of adm, which is asked for the
  // advertising identifier though its own setting is off.
  for (const AdNetworkRow* row :
       {&adNetwork("zap"), &adNetwork("fus"), &adNetwork("xpl"), &adNetwork("cbi"), &adNetwork("lov"),
        &adNetwork("mco"), &adNetwork("ssa"), &adNetwork("hyp"), &adNetwork("adm")}) {
    extensions[std::string(row->sdk)] = platform::Value::Map{{"simulation", "advert"}};
  }
  support::ShellOptions options;
  options.settings = secrets;
  options.settings["ctx"] = "googleplay";
  // Turns the debug log on, so that the adapters' own lines are written and can be searched.
  options.settings["dbg"] = "true";
  options.config = platform::Value::Map{
      {"extensions", extensions},
      {"adverts",
       platform::Value::Map{{"appLovinSdkKey", "applovin-sdk-key-8"}, {"mobileCoreDeveloperHash", "MOBILECOREHASH9"}}}};
  support::ShellApp app(std::move(options));
  app.startAndLoad();
  // Lines written in the two seconds after loading are searched too, not just those of the start.
  app.stage().wait(2s);
  auto& applovin =
      dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(std::string(adNetwork("lov").sdk)));
  // Shows that the key really reached the SDK, so that its absence from the log means it was kept
  // out and not that it was never read. at() throws if the call wasn't made, which also fails the
  // test.
  ASSERT_EQ(applovin.callsOf("setSdkKey").at(0).at(0), platform::Value("applovin-sdk-key-8"))
      << "read from the settings";
  // Without this check an empty log would pass the search below.
  ASSERT_TRUE(app.logged("Created Ad Provider:" + std::string(adNetwork("zap").network)))
      << "the adapters' lines are in the log";
  for (const std::string& line : app.lines()) {
    // Only the endings are searched for, so a line that shows just the last part of a key is
    // caught as well.
    for (const char* secret : {"key-417", "key-902", "handle-1", "secret-2", "app-3", "signature-4", "key-5", "dist-6",
                               "prop-7", "sdk-key-8", "HASH9"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

}  // namespace
