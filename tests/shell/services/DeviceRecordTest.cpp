#include <atomic>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/core/Store.h"
#include "shell/ShellContext.h"
#include "shell/services/DeviceSharedObject.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/LoopbackServer.h"

namespace {

using platform::Value;
using shell::services::DeviceSharedObject;
using support::Misbehaviour;
using namespace std::chrono_literals;

constexpr const char* kFullReply =
    R"({"subObjects":{"coins":5,"air.app_disableAds":true},"serverSettings":{"ads":"off"},"packageNames":["a.b","c.d"]})";

struct DeviceRecord : testing::Test {
  // Before the app, so that the app's connections close before the server stops.
  support::LoopbackServer server;
  std::optional<support::HeadlessStage> app;
  /// A run of its own for each start of the app.
  std::optional<shell::ShellContext> shell;
  std::shared_ptr<DeviceSharedObject> record;
  int syncs = 0;
  int offlines = 0;
  /// Lets a held reply go.
  std::atomic<bool> released = false;
  platform::Scope scope;

  DeviceRecord() { startApp(); }
  ~DeviceRecord() override {
    released = true;
    record.reset();
    shell.reset();
  }

  void startApp() {
    platform::RuntimeOptions options;
    options.config = Value::Map{{"servers", Value::Map{{"deviceRecord", server.url("")}}}};
    if (app) {
      record.reset();
      shell.reset();
      app->restart();
    } else {
      app.emplace(options);
    }
    shell.emplace();
  }

  DeviceSharedObject& make(const std::string& nidu = "device-1", const std::string& context = "googleplay") {
    record = std::make_shared<DeviceSharedObject>(nidu, "com.quorvel.testapp", context);
    record->syncedEvent.connect(scope, [this] { ++syncs; });
    record->offlineEvent.connect(scope, [this] { ++offlines; });
    return *record;
  }

  /// The body of the latest store request, parsed.
  Value lastStored() {
    const auto stores = server.received("/");
    EXPECT_FALSE(stores.empty());
    return stores.empty() ? Value() : platform::parseJson(stores.back().body, "store request");
  }
};

TEST_F(DeviceRecord, FetchesWithItsHeadersAndMergesTheServersCopy) {
  server.answer("GET", "/", kFullReply);
  DeviceSharedObject& dso = make();
  ASSERT_TRUE(app->waitUntil([&] { return syncs > 0; }));

  const auto fetches = server.received("/");
  ASSERT_EQ(fetches.size(), 1u);
  EXPECT_EQ(fetches[0].method, "GET");
  EXPECT_EQ(fetches[0].headers.at("dso-nidu"), "device-1");
  EXPECT_EQ(fetches[0].headers.at("dso-package"), "com.quorvel.testapp");
  EXPECT_EQ(fetches[0].headers.at("dso-ctx"), "googleplay");
  EXPECT_TRUE(dso.synced);
  EXPECT_EQ(dso.get("coins").asInt(), 5);
  EXPECT_TRUE(dso.get("air.app_disableAds").asBool());
  EXPECT_EQ(dso.getServerSetting("ads").asText(), "off");
  EXPECT_EQ(dso.getPackageNames(), Value(Value::List{"a.b", "c.d"}));
  app->wait(25s);
  EXPECT_EQ(offlines, 0) << "the answer stopped the time-out";
  EXPECT_EQ(syncs, 1);
}

TEST_F(DeviceRecord, SendsOnlyItsOwnKeysAndKeepsTheServersSettingsAcrossRuns) {
  server.answer("GET", "/", kFullReply);
  server.answer("POST", "/", R"({"subObjects":{}})");
  server.answer("POST", "/event", R"({"subObjects":{"seen":1}})");
  make();
  ASSERT_TRUE(app->waitUntil([&] { return syncs == 1; }));

  record->set("level", 3);
  record->set("s", "one letter");
  record->set("sx", "s and more");
  record->set("s.local", "looks like a setting");
  record->set("s:local", "looks like the package list");
  EXPECT_EQ(record->flush(), "flushed");
  ASSERT_TRUE(app->waitUntil([&] { return syncs == 2; }));
  const Value sent = lastStored();
  EXPECT_EQ(sent["level"].asInt(), 3);
  EXPECT_TRUE(sent.has("s"));
  EXPECT_TRUE(sent.has("sx"));
  EXPECT_TRUE(sent.has("coins")) << "the server's copies are the record's own keys";
  EXPECT_FALSE(sent.has("s.local"));
  EXPECT_FALSE(sent.has("s:local"));
  EXPECT_FALSE(sent.has("s.ads"));
  EXPECT_EQ(server.received("/").back().headers.at("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(record->getPackageNames(), Value(Value::List{})) << "a reply without the list empties it";

  record->transmitEvent("levelWon");
  ASSERT_TRUE(app->waitUntil([&] { return syncs == 3; }));
  EXPECT_EQ(platform::parseJson(server.received("/event").at(0).body, "event"),
            Value(Value::Map{{"data", ""}, {"event", "levelWon"}}));

  startApp();
  server.misbehave(Misbehaviour::ServerError);
  DeviceSharedObject& again = make();
  EXPECT_EQ(again.getServerSetting("ads").asText(), "off");
  EXPECT_EQ(again.get("level").asInt(), 3);
  EXPECT_EQ(again.get("seen").asInt(), 1);
}

TEST_F(DeviceRecord, OnTheDesktopIsOfflineFromTheStartYetStillSendsItsFlushes) {
  server.answer("POST", "/", R"({"subObjects":{"fromServer":true}})");
  int heardEarly = 0;
  DeviceSharedObject& dso = make("device-1", "desktop");
  EXPECT_EQ(offlines, 0) << "raised inside the constructor, before anyone listened";
  dso.offlineEvent.connect(scope, [&] { ++heardEarly; });
  app->step(10);
  EXPECT_TRUE(server.received().empty()) << "no fetch";

  dso.set("level", 2);
  dso.flush();
  ASSERT_TRUE(app->waitUntil([&] { return syncs == 1; }));
  EXPECT_EQ(server.received("/").size(), 1u);
  EXPECT_TRUE(dso.get("fromServer").asBool());
  EXPECT_EQ(heardEarly, 0);
}

TEST_F(DeviceRecord, MergesAReplyThatComesAfterItWentOffline) {
  server.answer("GET", "/", [this](const support::Received&) {
    while (!released) std::this_thread::sleep_for(5ms);
    return support::LoopbackServer::Reply{kFullReply};
  });
  DeviceSharedObject& dso = make();
  app->wait(DeviceSharedObject::kFetchTimeout - 1s);
  EXPECT_EQ(offlines, 0);
  app->wait(2s);
  EXPECT_EQ(offlines, 1);
  released = true;
  ASSERT_TRUE(app->waitUntil([&] { return syncs == 1; }));
  EXPECT_TRUE(dso.synced);
  EXPECT_EQ(dso.get("coins").asInt(), 5);
}

// Whatever the server does wrong, the device's data stays as it was. A server that can't be heard from in time puts the
// record offline, once. One that answers stops the time-out: with no JSON its listeners still hear of each reply, and
// with JSON that has no sub-objects they hear nothing; either way the record is no more in step than it was.
TEST_F(DeviceRecord, SurvivesEveryWayTheServerCanFail) {
  struct Case {
    const char* name;
    Misbehaviour how;
    std::string reply;
    int offlines;
    int syncs;  // one for the fetch and one for the flush, when the replies are heard as such
  };
  const Case cases[] = {
      {"stalls", Misbehaviour::Stall, "", 1, 0},
      {"cuts off", Misbehaviour::CutOff, "", 1, 0},
      {"answers 500", Misbehaviour::ServerError, "", 1, 0},
      {"sends without end", Misbehaviour::EndlessBody, "", 1, 0},
      {"sends a web page", Misbehaviour::Garbage, "", 0, 2},
      {"nests too deep", Misbehaviour::None, R"({"subObjects":)" + support::LoopbackServer::deeplyNested(5000) + "}", 0,
       2},
      {"sends a list", Misbehaviour::None, R"([{"subObjects":{"coins":99}}])", 0, 0},
      {"sends sub-objects as a list", Misbehaviour::None, R"({"subObjects":[1,2],"packageNames":"x"})", 0, 0},
      {"sends null", Misbehaviour::None, "null", 0, 0},
  };
  std::string reply;
  server.answer("GET", "/", [&](const support::Received&) { return support::LoopbackServer::Reply{reply}; });
  server.answer("POST", "/", [&](const support::Received&) { return support::LoopbackServer::Reply{reply}; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startApp();
    {
      platform::store("dso-device-1").set("coins", 3);
      platform::store("dso-device-1").flush();
    }
    reply = c.reply;
    server.misbehave(c.how);
    syncs = offlines = 0;
    DeviceSharedObject& dso = make();
    app->wait(DeviceSharedObject::kFetchTimeout + 1s);
    dso.flush();
    app->wait(25s);
    EXPECT_EQ(offlines, c.offlines);
    EXPECT_EQ(syncs, c.syncs);
    EXPECT_FALSE(dso.synced);
    EXPECT_EQ(dso.get("coins").asInt(), 3);
    EXPECT_TRUE(dso.getPackageNames().isNull());
  }
  server.misbehave(Misbehaviour::None);
}

TEST_F(DeviceRecord, GoesOfflineOnceWhenNobodyAnswers) {
  server.refuse();
  DeviceSharedObject& dso = make();
  dso.flush();
  dso.flush();
  app->wait(1s);
  EXPECT_EQ(offlines, 1);
  app->wait(DeviceSharedObject::kFetchTimeout);
  EXPECT_EQ(offlines, 1);
}

TEST_F(DeviceRecord, KeepsAnyDeviceIdentifierInsideItsOwnStore) {
  server.answer("GET", "/", R"({"subObjects":{"coins":1}})");
  const std::filesystem::path saves = app->storageFolder();
  const auto namesIn = [](const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  };
  const std::string ids[] = {"../../escaped", "a/b", "..", ""};
  for (const std::string& nidu : ids) {
    SCOPED_TRACE(nidu);
    syncs = 0;
    make(nidu);
    ASSERT_TRUE(app->waitUntil([&] { return syncs == 1; }));
    record->flush();
  }
  EXPECT_EQ(namesIn(saves), std::set<std::string>{"stores"});
  std::set<std::string> stores;
  for (const auto& entry : std::filesystem::directory_iterator(saves / "stores")) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
    if (entry.path().filename().string().starts_with("dso-")) stores.insert(entry.path().filename());
  }
  EXPECT_EQ(stores.size(), std::size(ids)) << "one store each, side by side";
}

TEST_F(DeviceRecord, SendsNoHeaderThatCouldCarryAnotherOne) {
  server.answer("GET", "/", R"({"subObjects":{}})");
  make("device\r\nX-Injected: 1");
  app->wait(1s);
  EXPECT_EQ(offlines, 1);
  EXPECT_TRUE(server.received().empty());
}

TEST(DeviceRecordAlone, SharesTheStoreOfAnIdentifierOpenedBeforeAndFetchesNothingMore) {
  support::LoopbackServer server;
  server.answer("GET", "/", R"({"subObjects":{"coins":7}})");
  platform::RuntimeOptions options;
  options.config = Value::Map{{"servers", Value::Map{{"deviceRecord", server.url("")}}}};
  support::HeadlessStage app(options);
  shell::ShellContext shell;
  DeviceSharedObject& first = DeviceSharedObject::prefetch("device-1");
  ASSERT_TRUE(app.waitUntil([&] { return first.synced; }));
  DeviceSharedObject second("device-1");
  EXPECT_EQ(second.get("coins").asInt(), 7);
  second.set("coins", 8);
  EXPECT_EQ(first.get("coins").asInt(), 8);
  app.wait(DeviceSharedObject::kFetchTimeout + 1s);
  EXPECT_EQ(server.received().size(), 1u);
}

}  // namespace
