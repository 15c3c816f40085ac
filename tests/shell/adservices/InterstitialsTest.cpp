/*
 * Checks how the interstitial manager picks a network for each request, when a request gives way
 * to something else, and what happens when the chosen network can't fill it. The fixture starts a
 * shell whose game-data server is a loopback one, registers fake networks, and lets the server's
 * weights be taken in before a test asks for adverts. A fake records the location it is given and,
 * if it doesn't fill, asks for a backup at once, so a whole chain of backups has run by the time
 * showAd() returns and the counts can be read directly. The draw lists and the shuffle are tested
 * on their own, without a shell.
 */
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/InterstitialAdManager.h"
#include "shell/adservices/Utility.h"
#include "tests/shell/adservices/FakeNetwork.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using shell::adservices::adNetwork;
using shell::adservices::InterstitialAdManager;
using shell::adservices::kNetworkWithoutAdapter;
using support::FakeNetwork;
using testing::ElementsAre;
using namespace std::chrono_literals;

// The networks that the tests register, by the names that the table gives them and that the server's replies use.
// The first is the primary network until a reply names another.
const std::string kAdmob(adNetwork("adm").network);
const std::string kHeyzap(adNetwork("zap").network);
const std::string kVungle(adNetwork("vun").network);
const std::string kChartboost(adNetwork("cbi").network);
const std::string kAppLovin(adNetwork("lov").network);
const std::string kFusebox(adNetwork("fus").network);

/// A reply's list of networks and their weights, as the server spells it.
std::string weightList(std::initializer_list<std::pair<std::string_view, int>> entries) {
  std::string list;
  for (const auto& [network, weight] : entries) {
    if (!list.empty()) list += ", ";
    // The doubled braces are fmt's escape for single ones. An entry {"a", 3} comes out as
    // {"network": "a", "weight": 3}.
    list += fmt::format(R"({{"network": "{}", "weight": {}}})", network, weight);
  }
  return "[" + list + "]";
}

/// A reply that names `primary` as the network and gives the package's networks these weights.
std::string weightsReply(std::string_view primary, std::initializer_list<std::pair<std::string_view, int>> package) {
  return fmt::format(R"({{"network": "{}", "packageNetworkWeights": {}}})", primary, weightList(package));
}

/// The shell with a game-data server that answers the weights request with `reply`, and fake networks that register
/// before the reply is taken in.
struct Interstitials : testing::Test {
  support::LoopbackServer server;
  // Read when the request arrives, so a test has to change it before launch(). As it stands it
  // names a primary network and gives no weights.
  std::string reply = fmt::format(R"({{"network": "{}"}})", kAdmob);
  // The query of the last weights request, still encoded. Empty means that none has arrived, which
  // is what launch() waits on.
  std::string query;
  // Declared after the server and therefore destroyed before it.
  std::optional<support::ShellApp> app;
  // Shared with the manager, so that a test can read what each fake recorded. launch() adds to it
  // without clearing it.
  std::map<std::string, std::shared_ptr<FakeNetwork>> networks;

  Interstitials() {
    server.handlers().Get("/api/network", [this](const httplib::Request& request, httplib::Response& response) {
      // The raw target keeps the percent-encoding that the encoding test compares; the parsed
      // parameters would already be decoded.
      std::string raw = request.target;
      query = raw.substr(raw.find('?') + 1);
      response.set_content(reply, "application/json");
    });
  }

  // The order matters. The fakes register between the start and the delayed startup, because
  // weights for a network without an adapter are dropped when the reply is taken in.
  void launch(std::map<std::string, std::string> settings, const std::vector<std::pair<std::string, bool>>& fakes) {
    support::ShellOptions options;
    settings.try_emplace("ctx", "googleplay");
    options.settings = std::move(settings);
    options.config = platform::Value::Map{{"servers", platform::Value::Map{{"gameData", server.url("")}}}};
    app.emplace(std::move(options));
    // Contains a space, an ampersand and an equals sign, each of which must be encoded in a query.
    shell::hooks().deviceId = [] { return "device 7&o=x"; };
    shell::hooks().createRatingPrompt = [](int) { return true; };
    app->start();
    // Registered in the given order, and the first one serves names that have no adapter.
    for (const auto& [name, fills] : fakes) {
      auto network = std::make_shared<FakeNetwork>(name, fills);
      manager().includeAdProvider(network);
      networks[name] = network;
    }
    // A failed ASSERT leaves only this function, so the test that called launch() still runs on.
    ASSERT_TRUE(app->stage().waitUntil([this] { return !query.empty(); }, 5s));
    // The request's arrival doesn't mean that its reply has been handled, so the delay is waited
    // out and the stage stepped once more.
    app->stage().wait(shell::QVGameWrapper::kDelayedStartup);
    app->stage().step();
  }

  static InterstitialAdManager& manager() {
    return dynamic_cast<InterstitialAdManager&>(*shell::context().interstitialAdManager);
  }
  // The name must be registered: operator[] would add a null pointer for an unknown one, and this
  // would dereference it.
  int shows(const std::string& name) { return static_cast<int>(networks[name]->shown.size()); }
  int allShows() {
    int all = 0;
    for (const auto& [name, network] : networks) all += shows(name);
    return all;
  }
  // Earlier shows are wiped first, so the counts cover these requests alone. Registered networks
  // that weren't chosen are listed with 0.
  std::map<std::string, int> choices(int requests) {
    for (auto& [name, network] : networks) network->shown.clear();
    for (int i = 0; i < requests; ++i) manager().showAd("Game Arcade");
    std::map<std::string, int> counts;
    for (const auto& [name, network] : networks) counts[name] = shows(name);
    return counts;
  }
};

TEST_F(Interstitials, AskForTheWeightsWithEncodedValues) {
  launch({}, {});
  // The space becomes %20, & becomes %26 and = becomes %3D. Unencoded, the end of the id would
  // read as a second "o" parameter.
  EXPECT_EQ(query, "c=googleplay&o=landscape&p=com.quorvel.testapp&d=device%207%26o%3Dx");
  // The default reply has no weights at all and still counts as a complete one.
  EXPECT_TRUE(manager().weights().weightsReady);
}

TEST_F(Interstitials, FollowTheServersWeightsOverManyRequests) {
  reply = weightsReply(kAdmob, {{kChartboost, 3}, {kHeyzap, 1}, {kAppLovin, 0}, {kNetworkWithoutAdapter, 50}});
  launch({}, {{kChartboost, true}, {kHeyzap, true}, {kAppLovin, true}});
  const auto counts = choices(4000);
  // Weights of 3 and 1 give 3/4 and 1/4 of 4000 requests. The standard deviation is about 27, so a
  // margin of 120 leaves chance failures very rare.
  EXPECT_NEAR(counts.at(kChartboost), 3000, 120);
  EXPECT_NEAR(counts.at(kHeyzap), 1000, 120);
  EXPECT_EQ(counts.at(kAppLovin), 0) << "a weight of 0 is never drawn";
  // The list holds a network once for each unit of its weight: 3 + 1 + 0 makes 4, and the 50 of
  // the network without an adapter are gone.
  EXPECT_EQ(manager().weights().privateWeights.size(), 4u) << "a network without an adapter is dropped";
}

TEST_F(Interstitials, ChooseAsTheReplySaysOrFallBackWhenItIsMalformed) {
  struct Case {
    std::string reply;
    std::map<std::string, int> share;  ///< In percent of 3000 requests.
    bool ready;
  };
  // In the second case the package weights name just a network without an adapter, so the default
  // weights decide, half and half. The last three are malformed. Text that isn't JSON, or a
  // network that isn't a string, leaves the primary as it was, while a readable network name is
  // still adopted when the weights beside it are unusable.
  const Case cases[] = {
      // "all" is the server's own word for drawing among every network alike.
      {R"({"network": "all"})", {{kAdmob, 33}, {kHeyzap, 33}, {kVungle, 33}}, true},
      {fmt::format(R"({{"network": "x", "packageNetworkWeights": {}, "defaultNetworkWeights": {}}})",
                   weightList({{kNetworkWithoutAdapter, 9}}), weightList({{kVungle, 1}, {kHeyzap, 1}})),
       {{kVungle, 50}, {kHeyzap, 50}},
       true},
      {"not json", {{kAdmob, 100}}, false},
      {fmt::format(R"({{"network": "{}", "packageNetworkWeights": "many"}})", kHeyzap), {{kHeyzap, 100}}, false},
      {R"({"network": 4})", {{kAdmob, 100}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    reply = c.reply;
    // If the old query stayed, launch() would stop waiting at once, before the new shell had
    // asked.
    query.clear();
    networks.clear();
    app.reset();
    launch({}, {{kAdmob, true}, {kHeyzap, true}, {kVungle, true}});
    EXPECT_EQ(manager().weights().weightsReady, c.ready);
    auto counts = choices(3000);
    for (const auto& [name, count] : counts) {
      const int share = c.share.contains(name) ? c.share.at(name) : 0;
      // One percent of 3000 requests is 30, so a share of 33 expects 990, close enough to an even
      // third for the margin of 150.
      EXPECT_NEAR(count, share * 30, 150) << name;
    }
  }
}

TEST_F(Interstitials, ServeANameWithoutAnAdapterByTheFirstRegistered) {
  // "default" is the server's own word for whichever provider the app has first.
  reply = weightsReply(kAdmob, {{"default", 1}});
  // The primary that the reply names isn't registered here, so "default" can't be served by it.
  launch({}, {{kHeyzap, true}, {kVungle, true}});
  const auto counts = choices(50);
  EXPECT_EQ(counts.at(kHeyzap), 50) << "the default provider serves \"default\"";
}

TEST(DrawLists, HoldEachNetworkAsOftenAsItsWeight) {
  // A weight of 250 is capped at 100 copies, and fractions count up to the next whole number: 0.5
  // gives 1 and 2.5 gives 3. A missing, negative or textual weight gives no copies.
  const platform::Value entries = platform::Value::List{
      platform::Value::Map{{"network", "a"}, {"weight", 250}},
      platform::Value::Map{{"network", "b"}, {"weight", 0.5}},
      platform::Value::Map{{"network", "c"}},
      platform::Value::Map{{"network", "d"}, {"weight", 2.5}},
      platform::Value::Map{{"network", "e"}, {"weight", -4}},
      platform::Value::Map{{"network", "f"}, {"weight", "7"}},
  };
  // The predicate accepts each name, so that the weight alone decides what is left out.
  const auto draws =
      shell::adservices::NetworkWeights::buildWeightArray(entries, [](const std::string&) { return true; });
  std::map<std::string, int> copies;
  for (const std::string& name : draws) ++copies[name];
  // A name that was not drawn has no key in the map, so equality also proves that "c", "e" and "f"
  // are absent.
  EXPECT_EQ(copies, (std::map<std::string, int>{{"a", 100}, {"b", 1}, {"d", 3}}));
}

TEST_F(Interstitials, SkipTheFirstRequestsAsTheSettingsSay) {
  struct Case {
    const char* ask;
    const char* qui;
    int skipped;
  };
  // "ask" gives the number to skip, and anything that isn't a number counts as 0. "qui" set to
  // true raises the number to at least 1, so "0" with "true" skips one and "3" with "true" still
  // skips three.
  const Case cases[] = {{"2", "-", 2},    {"-", "true", 1},    {"0", "true", 1},
                        {"3", "true", 3}, {"many", "true", 1}, {"-", "false", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ask) + " " + c.qui);
    query.clear();
    networks.clear();
    app.reset();
    launch({{"ask", c.ask}, {"qui", c.qui}}, {{kAdmob, true}});
    for (int i = 0; i < 5; ++i) manager().showAd("Main Menu");
    EXPECT_EQ(shows(kAdmob), 5 - c.skipped);
    EXPECT_EQ(manager().adCount(), 5 - c.skipped) << "skipped requests are not counted";
  }
}

// Only disableAds() matters here; the other members are there because the interface requires them.
struct Vetoing : shell::services::IGameServicesAPI {
  bool veto = true;
  void initialize() override {}
  std::string getName() const override { return "vetoing"; }
  void openOverlay() override {}
  void displayScoreboard(const std::string&) override {}
  void hideScoreboard() override {}
  void submitScore(const std::string&, double, const std::string&) override {}
  void grantAchievement(const std::string&) override {}
  void displayAchievements() override {}
  bool hasAchievement(const std::string&) override { return false; }
  void receiveGameState(const std::string&) override {}
  bool disableAds() override { return veto; }
};

TEST_F(Interstitials, GiveWayToTheGameServicesUnlessForced) {
  launch({}, {{kAdmob, true}});
  auto services = std::make_shared<Vetoing>();
  // Installed after the launch, so the manager must consult the host's services when an advert is
  // requested.
  app->host().gameServicesAPI = services;
  manager().showAd("Main Menu");
  EXPECT_EQ(shows(kAdmob), 0);
  manager().showAd("main_menu", true);
  EXPECT_THAT(networks[kAdmob]->shown, ElementsAre("main_menu"));
  EXPECT_EQ(manager().adCount(), 2) << "a vetoed request still counts";
}

TEST_F(Interstitials, OfferTheNewsletterOnTheEighthCountedRequestOnly) {
  launch({}, {{kAdmob, true}});
  int offers = 0;
  // True tells the manager that the sign-up took the advert's place. A further call would answer
  // false but still raise the count, so the check for exactly one offer would catch it.
  shell::hooks().showEmailSignUpAd = [&] { return ++offers == 1; };
  for (int i = 0; i < 10; ++i) manager().showAd("Game Arcade");
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(shows(kAdmob), 9) << "the eighth gave way to the sign-up";
}

TEST_F(Interstitials, ObeyTheDevicesSwitchOnlyWhenItIsExactlyTrue) {
  for (const char* value : {"true", "TRUE", "false", "yes"}) {
    SCOPED_TRACE(value);
    query.clear();
    networks.clear();
    app.reset();
    launch({}, {{kAdmob, true}});
    // Set after the launch, so the record has to be read at request time. Other record names get
    // an empty value.
    shell::hooks().readDeviceRecord = [value](const std::string& name) {
      return name == "air.com.quorvel.testapp_disableAds" ? platform::Value(value) : platform::Value();
    };
    for (int i = 0; i < 3; ++i) manager().showAd("Game Arcade");
    EXPECT_EQ(shows(kAdmob), std::string(value) == "true" ? 0 : 3);
    // Requests that the switch suppresses are counted like the rest.
    EXPECT_EQ(manager().adCount(), 3);
  }
}

TEST_F(Interstitials, GiveWayToTheRatingPromptWhenItsConditionsAreJustMet) {
  launch({{"rat", "5"}}, {{kAdmob, true}});
  int counted = 0;
  shell::hooks().countRatingEvent = [&] { ++counted; };
  // Met from the second request onwards and still met for the third and fourth. Only the change
  // from unmet to met brings the prompt, so those two show adverts again: 4 - 1 = 3.
  shell::hooks().ratingConditionsMet = [&] { return counted >= 2; };
  for (int i = 0; i < 4; ++i) manager().showAd("Game Arcade");
  EXPECT_EQ(counted, 4);
  EXPECT_EQ(shows(kAdmob), 3) << "only the request that met the conditions gave way";
}

TEST_F(Interstitials, TryUpToFiveBackupsThatHaveNotFailed) {
  reply = weightsReply(kAdmob, {{kAdmob, 1}, {kHeyzap, 1}, {kVungle, 1}});
  launch({}, {{kAdmob, false}, {kHeyzap, false}, {kVungle, true}});
  // The draw is random, so the request is repeated to start from different networks and take the
  // backups in different orders.
  for (int i = 0; i < 200; ++i) {
    for (auto& [name, network] : networks) network->shown.clear();
    manager().showAd("Game Arcade");
    ASSERT_EQ(shows(kVungle), 1) << "the one that fills is reached in every request";
    EXPECT_LE(shows(kAdmob), 1);
    EXPECT_LE(shows(kHeyzap), 1) << "a failed network is not asked again in one request";
  }
}

TEST_F(Interstitials, StopAfterFiveBackupsWhenNothingFills) {
  // This is the only fake, and it doesn't fill, so nothing but the limit on backups ends the
  // chain: 1 + 5 = 6 shows.
  launch({}, {{kHeyzap, false}});
  manager().showAd("Game Arcade");
  EXPECT_EQ(shows(kHeyzap), 6) << "served by the default provider each time, once and then five backups";
  EXPECT_TRUE(app->logged("Unable to show an ad"));
}

TEST_F(Interstitials, FallBackOnTheOrderWhenEveryDrawHasFailed) {
  // The draw list holds one name. Once that network has failed, no draw can give another, and the
  // manager has to go by the order of networks instead.
  reply = weightsReply(kAdmob, {{kAdmob, 1}});
  launch({}, {{kAdmob, false}, {kHeyzap, false}, {kVungle, false}, {kChartboost, false}, {kFusebox, false}});
  manager().showAd("Game Arcade");
  EXPECT_EQ(shows(kAdmob), 1);
  EXPECT_GT(allShows(), 1) << "another adapter is reached by its position";
  for (const auto& [name, network] : networks) EXPECT_LE(shows(name), 1) << name;
  EXPECT_TRUE(app->logged("no more backup ad providers."));
}

TEST_F(Interstitials, IgnoreABackupBeforeAnyRequest) {
  launch({}, {{kAdmob, true}});
  // With no request under way there is nothing to back up, so no advert is shown and no network is
  // marked as failed.
  manager().showBackupAd();
  EXPECT_EQ(shows(kAdmob), 0);
  EXPECT_TRUE(manager().failedNetworks.empty());
}

TEST_F(Interstitials, ShowAutomaticAdvertsOnListedStatesBeforeTheAdaptersHearThem) {
  // The setting lists states parted by commas. A state must match in full and in case:
  // "level_select" isn't listed, and "Main_menu" differs from "main_menu" by its capital.
  launch({{"gta", "main_menu,level_end"}}, {{kAdmob, true}});
  manager().receiveGameState("level_end");
  manager().receiveGameState("level_select");
  manager().receiveGameState("Main_menu");
  // An automatic advert's location is the state's name with "_autoAd" added. The adapters below
  // hear the bare states, listed or not.
  EXPECT_THAT(networks[kAdmob]->shown, ElementsAre("level_end_autoAd"));
  EXPECT_THAT(networks[kAdmob]->states, ElementsAre("level_end", "level_select", "Main_menu"));
  // The end of the game brings no advert, so the count stays at the single automatic one.
  manager().gameEnd();
  EXPECT_EQ(manager().adCount(), 1);
}

TEST(Shuffle, MovesEveryEntryOffItsPlace) {
  // A fixed seed makes the rounds repeatable.
  platform::Random random(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> list{0, 1, 2, 3, 4};
    shell::adservices::Utility::shuffleKnuth(list, random);
    for (int i = 0; i < 5; ++i) ASSERT_NE(list[i], i);
    // One cycle: following the permutation from 0 visits all five.
    int at = 0;
    // With five entries in one cycle, four steps from 0 must not return to it. The list 1, 2, 3,
    // 4, 0 passes. The list 1, 0, 3, 4, 2 also moves each entry, but it is back at 0 after two
    // steps and fails.
    for (int step = 1; step < 5; ++step) {
      at = list[at];
      ASSERT_NE(at, 0);
    }
  }
}

}  // namespace
