#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "shell/ShellContext.h"
#include "shell/services/APICall.h"
#include "shell/services/QVGameDataAPI.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/LoopbackServer.h"

namespace {

using platform::Value;
using shell::services::QVGameDataAPI;
using support::Misbehaviour;
using namespace std::chrono_literals;

struct GameData : testing::Test {
  support::LoopbackServer server;
  support::HeadlessStage app{options()};
  shell::ShellContext shell;
  std::vector<Value> successes;
  std::vector<Value> errors;

  platform::RuntimeOptions options() {
    platform::RuntimeOptions given;
    given.config = Value::Map{{"servers", Value::Map{{"gameData", server.url("")}}}};
    return given;
  }
  QVGameDataAPI::Callback onSuccess() {
    return [this](const Value& reply) { successes.push_back(reply); };
  }
  QVGameDataAPI::Callback onError() {
    return [this](const Value& reply) { errors.push_back(reply); };
  }
  void answerEveryCall() { server.answer("GET", "/api/.*", R"({"ok":true})"); }
  /// Waits for `count` requests and a frame for their replies.
  std::vector<support::Received> requests(std::size_t count) {
    EXPECT_TRUE(app.waitUntil([&] { return server.received().size() >= count; }));
    app.step(3);
    return server.received();
  }
};

TEST_F(GameData, SendsStatisticsAndSubscriptionsWithTheirFields) {
  answerEveryCall();
  QVGameDataAPI::init("air.com.quorvel.testapp", "x0000000-00000000", "googleplay");
  QVGameDataAPI::logStat(QVGameDataAPI::STAT_GAME_PLAY);
  QVGameDataAPI::logStat(QVGameDataAPI::STAT_HANDLE_URL, "market://details?id=a b!(c)", onSuccess());
  QVGameDataAPI::subscribe("ada@example.com");
  QVGameDataAPI::subscribe("ada@example.com", "Ada");
  std::vector<support::Received> sent = requests(4);
  ASSERT_EQ(sent.size(), 4u);
  // They travel side by side, so they may arrive in any order.
  std::ranges::sort(sent, {}, [](const support::Received& r) { return r.path + r.param("stat") + r.param("name"); });

  const std::multimap<std::string, std::string> play{{"context", "googleplay"},
                                                     {"device", "x0000000-00000000"},
                                                     {"game_id", "air.com.quorvel.testapp"},
                                                     {"stat", "8"}};
  EXPECT_EQ(sent[0].path, "/api/logStat");
  EXPECT_EQ(sent[1].params, play);
  EXPECT_EQ(sent[0].param("data"), "market://details?id=a b!(c)");
  EXPECT_THAT(sent[0].rawQuery, testing::HasSubstr("data=market%3A%2F%2Fdetails%3Fid%3Da%20b!(c)"));
  EXPECT_EQ(sent[2].path, "/api/subscribe");
  EXPECT_EQ(sent[2].param("email"), "ada@example.com");
  EXPECT_FALSE(sent[2].has("name"));
  EXPECT_EQ(sent[3].param("name"), "Ada");
  EXPECT_EQ(successes, std::vector<Value>{Value(Value::Map{{"ok", true}})});
}

TEST_F(GameData, RefusesToSendBeforeItKnowsTheGame) {
  QVGameDataAPI::logStat(QVGameDataAPI::STAT_APP_STARTED, "", onSuccess(), onError());
  QVGameDataAPI::subscribe("ada@example.com", "", onSuccess(), onError());
  app.wait(1s);
  EXPECT_TRUE(server.received().empty());
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]["error"].asText(), "GameData API not initialized");
  EXPECT_TRUE(successes.empty());
}

TEST_F(GameData, CountsTheTimeOfEachComboGameUnderItsOwnId) {
  answerEveryCall();
  QVGameDataAPI::init("main", "device", "desktop", true);
  QVGameDataAPI::comboGameLoaded("first");
  QVGameDataAPI::comboGameLoaded("second");
  app.wait(59.9s);
  QVGameDataAPI::logStat(QVGameDataAPI::STAT_ADVERT_VIEW);
  QVGameDataAPI::unloadComboGame();
  QVGameDataAPI::unloadComboGame();
  std::vector<std::string> rows;
  for (const support::Received& r : requests(4)) {
    rows.push_back(r.param("stat") + " " + r.param("game_id") + " " + r.param("data"));
  }
  EXPECT_THAT(rows, testing::UnorderedElementsAre("31 main first",
                                                  // The bad switch is reported under the game still loaded.
                                                  "31 first second", "9 second ", "32 main second,59"));
}

TEST_F(GameData, ComboTimeIsNotCountedOutsideComboMode) {
  QVGameDataAPI::init("main", "device", "desktop");
  QVGameDataAPI::comboGameLoaded("first");
  QVGameDataAPI::unloadComboGame();
  app.wait(1s);
  EXPECT_TRUE(server.received().empty());
  EXPECT_EQ(QVGameDataAPI::state().gameId, "main");
}

// A reply decides which callback runs; one that is not JSON, or null, runs none.
TEST_F(GameData, TellsSuccessFromFailureByTheReply) {
  struct Case {
    const char* reply;
    Misbehaviour how;
    int successes;
    int errors;
  };
  const Case cases[] = {
      {R"({"done":1})", Misbehaviour::None, 1, 0},
      {R"({"error":null})", Misbehaviour::None, 0, 1},
      {R"({"error":"full"})", Misbehaviour::None, 0, 1},
      {"not json", Misbehaviour::None, 0, 0},
      {"null", Misbehaviour::None, 0, 0},
      {"", Misbehaviour::ServerError, 0, 1},
      {"", Misbehaviour::Garbage, 0, 0},
      {"", Misbehaviour::CutOff, 0, 1},
      {"", Misbehaviour::EndlessBody, 0, 1},
  };
  std::string reply;
  server.answer("GET", "/api/logStat.*",
                [&](const support::Received&) { return support::LoopbackServer::Reply{reply}; });
  QVGameDataAPI::init("main", "device", "desktop");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    reply = c.reply;
    server.misbehave(c.how);
    successes.clear();
    errors.clear();
    QVGameDataAPI::logStat(1, "", onSuccess(), onError());
    app.wait(shell::services::APICall::kTimeout + 1s);
    EXPECT_EQ(successes.size(), c.successes);
    EXPECT_EQ(errors.size(), c.errors);
    for (const Value& error : errors) EXPECT_TRUE(error.has("error"));
  }
  server.misbehave(Misbehaviour::None);
}

TEST(GameDataOffline, FailsEachCallWithoutOpeningAConnection) {
  support::HeadlessStage app;
  shell::ShellContext shell;
  QVGameDataAPI::init("main", "device", "desktop");
  std::vector<Value> errors;
  QVGameDataAPI::logStat(1, "", {}, [&](const Value& error) { errors.push_back(error); });
  EXPECT_TRUE(errors.empty()) << "the failure comes later, as a network's would";
  app.step(2);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["error"].asText(), "the server is offline");
}

}  // namespace
