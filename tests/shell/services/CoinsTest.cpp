/*
 * Tests the coins service against a loopback server with canned JSON answers. The fixture
 * registers the answers, and logIn() sends the device login, after which the service asks for the
 * balance and the rewarded apps by itself. Replies end up in the shared QVCoinsAPI::state(), which
 * the tests read, while the server's list of received requests shows what was sent. Requests
 * finish only as the app runs, so each check waits or steps first. Calls that need an account must
 * come after logIn(), except where a test shows that they do nothing without it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "shell/ShellContext.h"
#include "shell/services/APICall.h"
#include "shell/services/QVCoinsAPI.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/LoopbackServer.h"

namespace {

using platform::Value;
using shell::services::QVCoinsAPI;
using support::Received;
using namespace std::chrono_literals;

constexpr const char* kAuth = "secret-hash-42";

// The order of the members matters: app is set up with options(), which asks server for its
// address, so server must be declared before it.
struct Coins : testing::Test {
  support::LoopbackServer server;
  support::HeadlessStage app{options()};
  shell::ShellContext shell;
  std::vector<std::string> lines;
  std::vector<std::string> heard;
  platform::Scope scope;

  Coins() {
    platform::logged().connect(scope, [this](platform::LogLevel, const std::string& line) { lines.push_back(line); });
    // The reply names another device, "dev-9", than the one that logs in, so a test can tell which
    // of the two later calls carry.
    server.answer("GET", "/api/loginFromDevice",
                  std::string(R"({"auth_hash":")") + kAuth + R"(","username":"Ada","device_id":"dev-9"})");
    server.answer("GET", "/api/balance", R"([{"currency_id":"gold","amount":40}])");
    server.answer("GET", "/api/getInstalledApps", R"([{"app_id":"com.quorvel.other"}])");
    // The apps include one that the login already listed, and the balance leaves gold out. This
    // lets the grant test check for duplicates and for lost currencies.
    server.answer(
        "GET", "/api/grantAppInstall",
        R"({"apps":[{"app_id":"com.quorvel.other"},{"app_id":"com.quorvel.testapp"}],"balance":[{"currency_id":"gems","amount":2}]})");
    server.answer("GET", "/api/getCurrencySchemas",
                  R"([{"currency":"gold","prefix":"$","suffix":" gold"},{"currency":"gems"}])");
    QVCoinsAPI::state().onBalanceChange = [this] { heard.push_back("balance"); };
    QVCoinsAPI::state().onAppsChange = [this] { heard.push_back("apps"); };
  }

  platform::RuntimeOptions options() {
    platform::RuntimeOptions given;
    given.config = Value::Map{{"servers", Value::Map{{"coins", server.url("")}}}};
    return given;
  }
  // The list of apps has no value until its reply arrives, which makes it the sign that login is
  // complete. The balance is asked for alongside and may still be on its way, so tests that need
  // it step a little longer.
  void logIn() {
    QVCoinsAPI::loginFromDevice("nidu-1", 12);
    ASSERT_TRUE(app.waitUntil([] { return QVCoinsAPI::state().apps.has_value(); }));
  }
  // In the order the server received them.
  std::vector<std::string> paths() {
    std::vector<std::string> all;
    for (const Received& request : server.received()) all.push_back(request.path);
    return all;
  }
};

TEST_F(Coins, LogsInByDeviceThenLearnsTheBalanceAndTheRewardedApps) {
  std::vector<std::string> order;
  // Set before logIn(), as the callback runs when the login reply comes in.
  QVCoinsAPI::state().onAuth = [&](const Value& reply) { order.push_back("auth " + reply["username"].asText()); };
  logIn();
  app.step(3);
  // The balance and the apps are asked for together, so either may reach the server first.
  const std::vector<std::string> sentPaths = paths();
  ASSERT_THAT(sentPaths, testing::SizeIs(3));
  EXPECT_EQ(sentPaths[0], "/api/loginFromDevice");
  // The first path is checked by itself because the login must come first; the remaining two are
  // compared without regard to order.
  EXPECT_THAT(std::vector(sentPaths.begin() + 1, sentPaths.end()),
              testing::UnorderedElementsAre("/api/balance", "/api/getInstalledApps"));
  EXPECT_EQ(server.received()[0].param("device"), "nidu-1");
  const auto balance = server.received("/api/balance");
  ASSERT_THAT(balance, testing::SizeIs(1));
  EXPECT_EQ(balance[0].param("device"), "dev-9") << "later calls go as the server's device";
  EXPECT_EQ(balance[0].param("auth"), kAuth);
  EXPECT_EQ(order, std::vector<std::string>{"auth Ada"});
  EXPECT_TRUE(QVCoinsAPI::state().loggedIn);
  EXPECT_EQ(QVCoinsAPI::state().username, "Ada");
  EXPECT_EQ(QVCoinsAPI::state().gameId, 12);
  EXPECT_EQ(QVCoinsAPI::state().balance.at("gold").asInt(), 40);
  EXPECT_EQ(*QVCoinsAPI::state().apps, std::vector<std::string>{"com.quorvel.other"});
  // An exact match, so each callback has run once and no more.
  EXPECT_THAT(heard, testing::UnorderedElementsAre("balance", "apps"));
  // The login hash must not show up in any line logged since the fixture was set up.
  for (const std::string& line : lines) EXPECT_THAT(line, testing::Not(testing::HasSubstr(kAuth)));
}

TEST_F(Coins, GrantsAnInstallOnceAndMergesTheReply) {
  logIn();
  // The login's list already holds this app, so the call ends without a request.
  QVCoinsAPI::grantAppInstall("com.quorvel.other");
  app.step(3);
  EXPECT_TRUE(server.received("/api/grantAppInstall").empty()) << "already rewarded";

  QVCoinsAPI::grantAppInstall("com.quorvel.testapp");
  ASSERT_TRUE(app.waitUntil([] { return QVCoinsAPI::state().balance.contains("gems"); }));
  const auto grant = server.received("/api/grantAppInstall").at(0);
  EXPECT_EQ(grant.param("app_id"), "com.quorvel.testapp");
  EXPECT_EQ(grant.param("game_id"), "12");
  EXPECT_EQ(grant.param("auth"), kAuth);
  // The reply repeats the app known from the login, and the list still has two entries, not three.
  EXPECT_EQ(QVCoinsAPI::state().apps->size(), 2u);
  EXPECT_EQ(QVCoinsAPI::state().balance.at("gold").asInt(), 40) << "currencies the reply leaves out stay";
}

TEST_F(Coins, AGrantAskedForAtLoginWaitsForTheListOfRewardedApps) {
  // Runs before the list of rewarded apps has arrived. A grant sent at once would reach the
  // server; one held back until the list is there finds this app already rewarded and is dropped.
  QVCoinsAPI::state().onAuth = [](const Value&) { QVCoinsAPI::grantAppInstall("com.quorvel.other"); };
  logIn();
  // Gives a request that should not be made the time to arrive, since an early check would pass
  // regardless.
  app.wait(1s);
  EXPECT_TRUE(server.received("/api/grantAppInstall").empty());
}

TEST_F(Coins, TransfersCurrencyAndAsksForTheBalanceAfterEither) {
  // An error of null counts as success. Any text there sends the whole reply to the failure
  // callback, which is how the test can read "not enough gold" from it.
  server.answer("GET", "/api/grantCurrency", R"({"error":null,"ok":true})");
  server.answer("GET", "/api/spendCurrency", R"({"error":"not enough gold"})");
  logIn();
  std::vector<std::string> results;
  QVCoinsAPI::grantCurrency(
      "gold", 5, "level won", "level_end", [&](const Value&) { results.push_back("granted"); },
      [&](const Value&) { results.push_back("grant failed"); });
  // Waiting for the grant before asking for the spend fixes the order of the results.
  ASSERT_TRUE(app.waitUntil([&] { return !results.empty(); }));
  QVCoinsAPI::spendCurrency(
      "gold", 500, "hint", "button", [&](const Value&) { results.push_back("spent"); },
      [&](const Value& error) { results.push_back(error["error"].asText()); });
  ASSERT_TRUE(app.waitUntil([&] { return results.size() == 2; }));
  app.step(3);
  EXPECT_THAT(results, testing::ElementsAre("granted", "not enough gold"));
  const auto grant = server.received("/api/grantCurrency").at(0);
  const std::multimap<std::string, std::string> fields{
      {"amount", "5"},   {"auth", kAuth},         {"currency", "gold"},    {"device", "dev-9"},
      {"game_id", "12"}, {"reason", "level won"}, {"trigger", "level_end"}};
  // Comparing the whole map also catches a parameter too many, which single lookups would miss.
  EXPECT_EQ(grant.params, fields);
  // One from the login, one after the grant and one after the refused spend: 1 + 1 + 1 = 3.
  EXPECT_EQ(server.received("/api/balance").size(), 3u) << "after the login, the grant and the spend";
}

TEST_F(Coins, DoesNothingForAPlayerWhoIsNotLoggedIn) {
  bool called = false;
  // The same function serves as success and failure callback, so neither may run when nobody is
  // logged in.
  const auto mark = [&](const Value&) { called = true; };
  QVCoinsAPI::grantCurrency("gold", 5, "r", "t", mark, mark);
  QVCoinsAPI::spendCurrency("gold", 5, "r", "t", mark, mark);
  QVCoinsAPI::requestBalance();
  QVCoinsAPI::getInstalledApps();
  QVCoinsAPI::grantAppInstall("com.quorvel.testapp");
  app.wait(1s);
  EXPECT_TRUE(server.received().empty());
  EXPECT_FALSE(called);
}

// Schemas are fetched without logging in. Gold puts its prefix and suffix around the number, "$" +
// "12" + " gold"; a currency with no schema, such as "stars", gives the bare number.
TEST_F(Coins, FormatsAmountsByTheirCurrencysSchema) {
  QVCoinsAPI::getCurrencySchemas();
  ASSERT_TRUE(app.waitUntil([] { return !QVCoinsAPI::state().currencies.empty(); }));
  EXPECT_EQ(server.received("/api/getCurrencySchemas").at(0).rawQuery, "");
  EXPECT_EQ(QVCoinsAPI::formatCurrency("gold", 12), "$12 gold");
  EXPECT_EQ(QVCoinsAPI::formatCurrency("gems", 3), "3") << "a schema without a prefix or suffix";
  EXPECT_EQ(QVCoinsAPI::formatCurrency("stars", 7.5), "7.5");
  // The question mark stays even when there are no parameters, and the server then sees an empty
  // query.
  EXPECT_EQ(shell::services::APICall::address("http://h", "getCurrencySchemas", {}),
            "http://h/api/getCurrencySchemas?");
}

TEST_F(Coins, StaysLoggedOutWhenTheServerFailsOrAnswersNonsense) {
  for (const auto how : {support::Misbehaviour::ServerError, support::Misbehaviour::Garbage,
                         support::Misbehaviour::EndlessBody, support::Misbehaviour::Stall}) {
    server.misbehave(how);
    QVCoinsAPI::loginFromDevice("nidu-1", 12);
    // Waits past the call's own time limit, so that the stalled and endless answers have been
    // given up by the time the state is checked. Each round begins logged out because the one
    // before it failed.
    app.wait(shell::services::APICall::kTimeout + 1s);
    EXPECT_FALSE(QVCoinsAPI::state().loggedIn);
    EXPECT_TRUE(QVCoinsAPI::state().auth.empty());
  }
  server.misbehave(support::Misbehaviour::None);
}

}  // namespace
