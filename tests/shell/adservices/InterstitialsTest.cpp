#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/InterstitialAdManager.h"
#include "shell/adservices/Utility.h"
#include "tests/shell/adservices/FakeNetwork.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using shell::adservices::InterstitialAdManager;
using support::FakeNetwork;
using testing::ElementsAre;
using namespace std::chrono_literals;

/// The shell with a game-data server that answers the weights request with `reply`, and fake networks that register
/// before the reply is taken in.
struct Interstitials : testing::Test {
  support::LoopbackServer server;
  std::string reply = R"({"network": "admob"})";
  std::string query;
  std::optional<support::ShellApp> app;
  std::map<std::string, std::shared_ptr<FakeNetwork>> networks;

  Interstitials() {
    server.handlers().Get("/api/network", [this](const httplib::Request& request, httplib::Response& response) {
      std::string raw = request.target;
      query = raw.substr(raw.find('?') + 1);
      response.set_content(reply, "application/json");
    });
  }

  void launch(std::map<std::string, std::string> settings, const std::vector<std::pair<std::string, bool>>& fakes) {
    support::ShellOptions options;
    settings.try_emplace("ctx", "googleplay");
    options.settings = std::move(settings);
    options.config = platform::Value::Map{{"servers", platform::Value::Map{{"gameData", server.url("")}}}};
    app.emplace(std::move(options));
    shell::hooks().deviceId = [] { return "device 7&o=x"; };
    shell::hooks().createRatingPrompt = [](int) { return true; };
    app->start();
    for (const auto& [name, fills] : fakes) {
      auto network = std::make_shared<FakeNetwork>(name, fills);
      manager().includeAdProvider(network);
      networks[name] = network;
    }
    ASSERT_TRUE(app->stage().waitUntil([this] { return !query.empty(); }, 5s));
    app->stage().wait(shell::QVGameWrapper::kDelayedStartup);
    app->stage().step();
  }

  static InterstitialAdManager& manager() {
    return dynamic_cast<InterstitialAdManager&>(*shell::context().interstitialAdManager);
  }
  int shows(const std::string& name) { return static_cast<int>(networks[name]->shown.size()); }
  int allShows() {
    int all = 0;
    for (const auto& [name, network] : networks) all += shows(name);
    return all;
  }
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
  EXPECT_EQ(query, "c=googleplay&o=landscape&p=com.quorvel.testapp&d=device%207%26o%3Dx");
  EXPECT_TRUE(manager().weights().weightsReady);
}

TEST_F(Interstitials, FollowTheServersWeightsOverManyRequests) {
  reply = R"({"network": "admob", "packageNetworkWeights": [
      {"network": "chartboost", "weight": 3}, {"network": "heyzap", "weight": 1},
      {"network": "applovin", "weight": 0}, {"network": "nowhere", "weight": 50}]})";
  launch({}, {{"chartboost", true}, {"heyzap", true}, {"applovin", true}});
  const auto counts = choices(4000);
  EXPECT_NEAR(counts.at("chartboost"), 3000, 120);
  EXPECT_NEAR(counts.at("heyzap"), 1000, 120);
  EXPECT_EQ(counts.at("applovin"), 0) << "a weight of 0 is never drawn";
  EXPECT_EQ(manager().weights().privateWeights.size(), 4u) << "a network without an adapter is dropped";
}

TEST_F(Interstitials, ChooseAsTheReplySaysOrFallBackWhenItIsMalformed) {
  struct Case {
    const char* reply;
    std::map<std::string, int> share;  ///< In percent of 3000 requests.
    bool ready;
  };
  const Case cases[] = {
      {R"({"network": "all"})", {{"admob", 33}, {"heyzap", 33}, {"vungle", 33}}, true},
      {R"({"network": "x", "packageNetworkWeights": [{"network": "inmobi", "weight": 9}],
           "defaultNetworkWeights": [{"network": "vungle", "weight": 1}, {"network": "heyzap", "weight": 1}]})",
       {{"vungle", 50}, {"heyzap", 50}},
       true},
      {"not json", {{"admob", 100}}, false},
      {R"({"network": "heyzap", "packageNetworkWeights": "many"})", {{"heyzap", 100}}, false},
      {R"({"network": 4})", {{"admob", 100}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    reply = c.reply;
    query.clear();
    networks.clear();
    app.reset();
    launch({}, {{"admob", true}, {"heyzap", true}, {"vungle", true}});
    EXPECT_EQ(manager().weights().weightsReady, c.ready);
    auto counts = choices(3000);
    for (const auto& [name, count] : counts) {
      const int share = c.share.contains(name) ? c.share.at(name) : 0;
      EXPECT_NEAR(count, share * 30, 150) << name;
    }
  }
}

TEST_F(Interstitials, ServeANameWithoutAnAdapterByTheFirstRegistered) {
  reply = R"({"network": "admob", "packageNetworkWeights": [{"network": "default", "weight": 1}]})";
  launch({}, {{"heyzap", true}, {"vungle", true}});
  const auto counts = choices(50);
  EXPECT_EQ(counts.at("heyzap"), 50) << "the default provider serves \"default\"";
}

TEST(DrawLists, HoldEachNetworkAsOftenAsItsWeight) {
  const platform::Value entries = platform::Value::List{
      platform::Value::Map{{"network", "a"}, {"weight", 250}},
      platform::Value::Map{{"network", "b"}, {"weight", 0.5}},
      platform::Value::Map{{"network", "c"}},
      platform::Value::Map{{"network", "d"}, {"weight", 2.5}},
      platform::Value::Map{{"network", "e"}, {"weight", -4}},
      platform::Value::Map{{"network", "f"}, {"weight", "7"}},
  };
  const auto draws =
      shell::adservices::NetworkWeights::buildWeightArray(entries, [](const std::string&) { return true; });
  std::map<std::string, int> copies;
  for (const std::string& name : draws) ++copies[name];
  EXPECT_EQ(copies, (std::map<std::string, int>{{"a", 100}, {"b", 1}, {"d", 3}}));
}

TEST_F(Interstitials, SkipTheFirstRequestsAsTheSettingsSay) {
  struct Case {
    const char* ask;
    const char* qui;
    int skipped;
  };
  const Case cases[] = {{"2", "-", 2},    {"-", "true", 1},    {"0", "true", 1},
                        {"3", "true", 3}, {"many", "true", 1}, {"-", "false", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ask) + " " + c.qui);
    query.clear();
    networks.clear();
    app.reset();
    launch({{"ask", c.ask}, {"qui", c.qui}}, {{"admob", true}});
    for (int i = 0; i < 5; ++i) manager().showAd("Main Menu");
    EXPECT_EQ(shows("admob"), 5 - c.skipped);
    EXPECT_EQ(manager().adCount(), 5 - c.skipped) << "skipped requests are not counted";
  }
}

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
  launch({}, {{"admob", true}});
  auto services = std::make_shared<Vetoing>();
  app->host().gameServicesAPI = services;
  manager().showAd("Main Menu");
  EXPECT_EQ(shows("admob"), 0);
  manager().showAd("main_menu", true);
  EXPECT_THAT(networks["admob"]->shown, ElementsAre("main_menu"));
  EXPECT_EQ(manager().adCount(), 2) << "a vetoed request still counts";
}

TEST_F(Interstitials, OfferTheNewsletterOnTheEighthCountedRequestOnly) {
  launch({}, {{"admob", true}});
  int offers = 0;
  shell::hooks().showEmailSignUpAd = [&] { return ++offers == 1; };
  for (int i = 0; i < 10; ++i) manager().showAd("Game Arcade");
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(shows("admob"), 9) << "the eighth gave way to the sign-up";
}

TEST_F(Interstitials, ObeyTheDevicesSwitchOnlyWhenItIsExactlyTrue) {
  for (const char* value : {"true", "TRUE", "false", "yes"}) {
    SCOPED_TRACE(value);
    query.clear();
    networks.clear();
    app.reset();
    launch({}, {{"admob", true}});
    shell::hooks().readDeviceRecord = [value](const std::string& name) {
      return name == "air.com.quorvel.testapp_disableAds" ? platform::Value(value) : platform::Value();
    };
    for (int i = 0; i < 3; ++i) manager().showAd("Game Arcade");
    EXPECT_EQ(shows("admob"), std::string(value) == "true" ? 0 : 3);
    EXPECT_EQ(manager().adCount(), 3);
  }
}

TEST_F(Interstitials, GiveWayToTheRatingPromptWhenItsConditionsAreJustMet) {
  launch({{"rat", "5"}}, {{"admob", true}});
  int counted = 0;
  shell::hooks().countRatingEvent = [&] { ++counted; };
  shell::hooks().ratingConditionsMet = [&] { return counted >= 2; };
  for (int i = 0; i < 4; ++i) manager().showAd("Game Arcade");
  EXPECT_EQ(counted, 4);
  EXPECT_EQ(shows("admob"), 3) << "only the request that met the conditions gave way";
}

TEST_F(Interstitials, TryUpToFiveBackupsThatHaveNotFailed) {
  reply = R"({"network": "admob", "packageNetworkWeights": [
      {"network": "admob", "weight": 1}, {"network": "heyzap", "weight": 1}, {"network": "vungle", "weight": 1}]})";
  launch({}, {{"admob", false}, {"heyzap", false}, {"vungle", true}});
  for (int i = 0; i < 200; ++i) {
    for (auto& [name, network] : networks) network->shown.clear();
    manager().showAd("Game Arcade");
    ASSERT_EQ(shows("vungle"), 1) << "the one that fills is reached in every request";
    EXPECT_LE(shows("admob"), 1);
    EXPECT_LE(shows("heyzap"), 1) << "a failed network is not asked again in one request";
  }
}

TEST_F(Interstitials, StopAfterFiveBackupsWhenNothingFills) {
  launch({}, {{"heyzap", false}});
  manager().showAd("Game Arcade");
  EXPECT_EQ(shows("heyzap"), 6) << "served by the default provider each time, once and then five backups";
  EXPECT_TRUE(app->logged("Unable to show an ad"));
}

TEST_F(Interstitials, FallBackOnTheOrderWhenEveryDrawHasFailed) {
  reply = R"({"network": "admob", "packageNetworkWeights": [{"network": "admob", "weight": 1}]})";
  launch({}, {{"admob", false}, {"heyzap", false}, {"vungle", false}, {"chartboost", false}, {"fusebox", false}});
  manager().showAd("Game Arcade");
  EXPECT_EQ(shows("admob"), 1);
  EXPECT_GT(allShows(), 1) << "another adapter is reached by its position";
  for (const auto& [name, network] : networks) EXPECT_LE(shows(name), 1) << name;
  EXPECT_TRUE(app->logged("no more backup ad providers."));
}

TEST_F(Interstitials, IgnoreABackupBeforeAnyRequest) {
  launch({}, {{"admob", true}});
  manager().showBackupAd();
  EXPECT_EQ(shows("admob"), 0);
  EXPECT_TRUE(manager().failedNetworks.empty());
}

TEST_F(Interstitials, ShowAutomaticAdvertsOnListedStatesBeforeTheAdaptersHearThem) {
  launch({{"gta", "main_menu,level_end"}}, {{"admob", true}});
  manager().receiveGameState("level_end");
  manager().receiveGameState("level_select");
  manager().receiveGameState("Main_menu");
  EXPECT_THAT(networks["admob"]->shown, ElementsAre("level_end_autoAd"));
  EXPECT_THAT(networks["admob"]->states, ElementsAre("level_end", "level_select", "Main_menu"));
  manager().gameEnd();
  EXPECT_EQ(manager().adCount(), 1);
}

TEST(Shuffle, MovesEveryEntryOffItsPlace) {
  platform::Random random(11);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> list{0, 1, 2, 3, 4};
    shell::adservices::Utility::shuffleKnuth(list, random);
    for (int i = 0; i < 5; ++i) ASSERT_NE(list[i], i);
    // One cycle: following the permutation from 0 visits all five.
    int at = 0;
    for (int step = 1; step < 5; ++step) {
      at = list[at];
      ASSERT_NE(at, 0);
    }
  }
}

}  // namespace
