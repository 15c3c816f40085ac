/*
 * Starts the shell with its services absent, simulated or answered by a misbehaving server, and
 * checks that the game is hosted each time. The tests without a server pass settings and simulated
 * extensions alone; those on the fixture also point the server addresses at a loopback server,
 * which gives prepared replies and keeps the requests it received. Replies are registered before
 * the app starts, because start-up already sends requests. Those requests finish in the
 * background, so tests let the stage run before reading what arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Json.h"
#include "platform/native/Extension.h"
#include "platform/native/Protocol.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/ServiceHooks.h"
#include "shell/services/DeviceSharedObject.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::Value;
using shell::services::DeviceSharedObject;
using support::ShellApp;
using support::ShellOptions;
using namespace std::chrono_literals;

// Without a config argument the app gets an empty map, so neither extensions nor server addresses
// are given.
ShellOptions withServices(std::map<std::string, std::string> settings, Value config = Value::Map{}) {
  ShellOptions options;
  options.withServices = true;
  options.settings = std::move(settings);
  options.config = std::move(config);
  return options;
}

TEST(ServicesAtStartup, WithEveryExtensionAndServerAbsentTheGameIsHostedAsUsual) {
  // Every setting that switches a service on, with nothing on the device to serve it.
  ShellApp app(withServices({{"ctx", "googleplay"},
                             {"flr", "flurry-key"},
                             {"ana", "UA-1"},
                             {"rat", "5"},
                             {"loc", "true"},
                             {"eml", "name,Forest"},
                             {"qui", "true"},
                             {"lts", "id,portal-key"},
                             {"sem", "session-key"},
                             {"goo", "StoryHighscore,g1"},
                             {"agc", "achievements,leaderboards"},
                             {"not", "news;bad channel"},
                             {"dso", "hints,3"}}));
  app.startAndLoad();
  ASSERT_TRUE(app.host().wired());
  // Each of these lines is a service noticing that its extension is missing. It should say so in
  // the log and step aside, not stop the start-up.
  EXPECT_TRUE(app.logged("Problem setting up flurry."));
  EXPECT_TRUE(app.logged("No supported.  Most likely extension is not enabled."));
  EXPECT_TRUE(app.logged("Error testing local notification"));
  EXPECT_TRUE(app.logged("SessionM:  is not supported on this platform!"));
  EXPECT_TRUE(app.logged("GooglePlay Service Not Supported"));
  EXPECT_TRUE(app.logged("Push is not supported or is turned off..."));
  // The "rat" setting alone doesn't turn the rating prompt on; the extension has to be there as
  // well.
  EXPECT_FALSE(app.root().useRateBox);
  // Questions from the game still get a usable answer when nothing stands behind them, such as
  // "unknown" for the device and "Guest" for the player.
  EXPECT_EQ(app.host().callByName(protocol::calls::getGameServicesName, {}).asText(), "Game Service Manager");
  EXPECT_EQ(app.host().callByName(protocol::calls::getDeviceId, {}).asText(), "unknown");
  EXPECT_EQ(app.host().callByName(protocol::calls::coinsGetUsername, {}).asText(), "Guest");

  // Waits one second beyond the fetch timeout, so that the record has given up before the log is
  // read.
  app.stage().wait(DeviceSharedObject::kFetchTimeout + 1s);
  EXPECT_TRUE(app.logged("DSO is offline.  Dumping values."));
  // Goes through the states a game reports, including a return to the main menu. The score and
  // achievement below need no check of their own, since an exception from any of these calls would
  // fail the test.
  for (const std::string state : {"main_menu", "playing", "level_end", "main_menu"}) app.host().reportGameState(state);
  EXPECT_FALSE(app.host().callByName(protocol::calls::hasAchievement, {"level_end"}).asBool());
  app.host().callByName(protocol::calls::submitScore, {"StoryHighscore", 1200, ""});
  app.host().callByName(protocol::calls::grantAchievement, {"level_end"});
  // Gives delayed work time to run, so that a late failure would show in the last check.
  app.stage().wait(5s);
  EXPECT_TRUE(app.host().wired()) << "the game is still hosted";
}

// The framework builds a new fixture for each test, so received requests don't carry over. The
// server outlives the app, which is a local of the test body.
struct ServicesWithServers : testing::Test {
  support::LoopbackServer server;

  // All three servers share one address and are told apart by path: the device record uses "/" and
  // the others use paths under "/api/". The scripted "nidu-7" is the device's identity, which the
  // tests look for in the requests.
  Value config() {
    const std::string base = server.url("");
    return Value::Map{
        {"servers", Value::Map{{"gameData", base}, {"deviceRecord", base}, {"coins", base}}},
        {"extensions",
         Value::Map{{"com.vyk.nidu",
                     Value::Map{{"calls", Value::Map{{"getNIDU", Value::Map{{"result", "nidu-7"}}},
                                                     {"getPackageName",
                                                      Value::Map{{"result", "air.com.quorvel.testapp"}}}}}}}}}};
  }
};

TEST_F(ServicesWithServers, StartUpReportsTheDeviceAndTheGameAndSettlesTheRecord) {
  server.answer("GET", "/api/logStat", R"({"ok":true})");
  // The server holds 9 for "hints" where the setting's default is 3, has no "tips" at all, and
  // names an overlay under a key made of the package name and "_message".
  server.answer("GET", "/",
                R"({"subObjects":{"hints":9,"air.com.quorvel.testapp_message":"welcome.xml"},"serverSettings":{}})");
  server.answer("POST", "/", R"({"subObjects":{}})");
  std::vector<std::string> overlays;
  ShellApp app(withServices({{"ctx", "googleplay"}, {"dso", "hints,3;tips,on"}}, config()));
  // Set after the app is built but before it starts, so overlays asked for during start-up are
  // caught.
  shell::hooks().checkOverlays = [&](const std::string& location) { overlays.push_back(location); };
  app.startAndLoad();
  // The fetch and the store both go to "/", so two requests mean that the record has been read and
  // written back.
  ASSERT_TRUE(app.stage().waitUntil([&] { return server.received("/").size() >= 2; }));
  app.stage().wait(1s);

  const auto fetch = server.received("/").at(0);
  EXPECT_EQ(fetch.headers.at("dso-nidu"), "nidu-7");
  EXPECT_EQ(fetch.headers.at("dso-ctx"), "googleplay");
  const Value stored = platform::parseJson(server.received("/").back().body, "store");
  EXPECT_EQ(stored["hints"].asInt(), 9) << "the server's copy wins over the default";
  EXPECT_EQ(stored["tips"].asText(), "on");
  // The server's "welcome.xml" is passed to the overlay hook, and the entry is then stored as
  // "complete" in place of the overlay's name.
  EXPECT_EQ(stored["air.com.quorvel.testapp_message"].asText(), "complete");
  EXPECT_THAT(overlays, testing::Contains("welcome.xml"));
  EXPECT_TRUE(app.host().dsoReady);

  // A multimap keeps repeats, so a statistic sent twice would show as a count of 2, where a plain
  // map would hide it.
  std::multimap<std::string, std::string> stats;
  for (const auto& request : server.received("/api/logStat"))
    stats.emplace(request.param("stat"), request.param("data"));
  EXPECT_EQ(stats.count("36"), 1u);
  EXPECT_EQ(stats.find("36")->second, "nidu-7");
  EXPECT_EQ(stats.count("1"), 1u);
  EXPECT_EQ(stats.count("8"), 1u) << "the game was shown";
  const auto first = server.received("/api/logStat").at(0);
  // The game is reported under its package name without the leading "air.".
  EXPECT_EQ(first.param("game_id"), "com.quorvel.testapp");
  EXPECT_EQ(first.param("device"), "x0000000-00000000") << "the referral extension is absent";
  EXPECT_EQ(first.param("context"), "googleplay");
}

TEST_F(ServicesWithServers, AGameReachesTheCoinsAndStatisticsByName) {
  server.answer("GET", "/api/loginFromDevice", R"({"auth_hash":"h","username":"Ada","device_id":"d"})");
  server.answer("GET", "/api/balance", R"([])");
  server.answer("GET", "/api/getInstalledApps", R"([])");
  server.answer("GET", "/api/getCurrencySchemas", R"([])");
  server.answer("GET", "/api/grantAppInstall", R"({"apps":[{"app_id":"com.quorvel.testapp"}],"balance":[]})");
  // An error is the wanted reply here: the end of the test checks that its text gets back to the
  // game's callback.
  server.answer("GET", "/api/logStat", R"({"error":"no such stat"})");
  server.answer("GET", "/", R"({"subObjects":{}})");
  ShellApp app(withServices({{"ctx", "googleplay"}}, config()));
  app.startAndLoad();
  shell::GameWrapper& host = app.host();
  host.callByName(protocol::calls::coinsInit, {"com.quorvel.testapp", 4});
  // The install grant comes after the login, so once it has arrived the signed-in state and the
  // player's name can be asked for.
  ASSERT_TRUE(app.stage().waitUntil([&] { return !server.received("/api/grantAppInstall").empty(); }));
  EXPECT_TRUE(host.callByName(protocol::calls::coinsGetLoggedIn, {}).asBool());
  EXPECT_EQ(host.callByName(protocol::calls::coinsGetUsername, {}).asText(), "Ada");
  EXPECT_EQ(server.received("/api/loginFromDevice").at(0).param("device"), "nidu-7");
  EXPECT_EQ(server.received("/api/grantAppInstall").at(0).param("app_id"), "com.quorvel.testapp");

  // The callback is tied to this scope and writes to the list below, so both must still be alive
  // when the reply comes. The wait further down holds the test until then.
  platform::Scope scope;
  std::vector<std::string> heard;
  host.callByName(protocol::calls::gamedataLogStat,
                  {77, "x", Value(), Value::callback(scope, [&](const Value::List& reply) {
                     // The server's JSON reply reaches the game as the first argument, so an error
                     // is read from it like any other field.
                     heard.push_back(reply.at(0)["error"].asText());
                     return Value();
                   })});
  ASSERT_TRUE(app.stage().waitUntil([&] { return !heard.empty(); }));
  EXPECT_EQ(heard, std::vector<std::string>{"no such stat"});
}

TEST(ServicesAtStartup, MakesTheRatingPromptAndTheTestNotificationOnADeviceThatHasThem) {
  const Value yes = Value::Map{{"result", true}};
  // One script, a yes to "isSupported", serves all three extensions below.
  const Value supported = Value::Map{{"calls", Value::Map{{"isSupported", yes}}}};
  ShellApp app(withServices({{"ctx", "googleplay"}, {"rat", "5"}, {"loc", "true"}},
                            Value::Map{{"extensions", Value::Map{{"device.ratingPrompt", supported},
                                                                 {"device.localNotifications", supported},
                                                                 {"device.dolbyAudio", supported}}}}));
  app.startAndLoad();
  const auto simulated = [](const char* id) -> platform::ScriptedExtension& {
    return dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(id));
  };
  EXPECT_TRUE(app.root().useRateBox);
  // at() throws if create was never called, which fails the test at this line. Argument 7 is the 5
  // from the "rat" setting.
  const auto prompt = simulated("device.ratingPrompt").callsOf("create").at(0);
  EXPECT_EQ(prompt.at(1).asText(), "Rate This Game");
  EXPECT_EQ(prompt.at(7).asInt(), 5);
  // The probe sends this as the game would. The custom command has to be passed on to the prompt
  // as one more counted event.
  app.probe().call("send", {protocol::CMD_CUSTOM_COMMAND, Value::List{"incrementRateBox"}});
  EXPECT_EQ(simulated("device.ratingPrompt").callsOf("incrementEventCount").size(), 1u);

  // The "loc" setting alone brings about this test notification during start-up; nothing in the
  // test asks for it.
  const auto test = simulated("device.localNotifications").callsOf("schedule").at(0);
  EXPECT_EQ(test.at(0).asInt(), 100);
  EXPECT_EQ(test.at(1).asNumber(), 30);
  EXPECT_EQ(test.at(2).asText(), "Come back!");
  EXPECT_EQ(test.at(4).asText(), "Play now");
  EXPECT_EQ(test.at(5)["type"].asText(), "ONE_DAY");
  // The event carries its details as JSON text. They are logged as title, message and data parted
  // by slashes, with the data written out again as compact JSON.
  simulated("device.localNotifications")
      .raise({"resume", R"({"title":"Come back!","message":"Play","data":{"coins":50}})"});
  app.stage().step();
  EXPECT_TRUE(app.logged("resume: Come back!/ Play /{\"coins\":50}"));
  EXPECT_EQ(simulated("device.dolbyAudio").callsOf("create").size(), 1u);
}

// Whatever the studio's servers do, the game is hosted and plays on, and the device's record keeps what it held.
TEST_F(ServicesWithServers, TheGameStartsAsUsualWhateverTheServersDo) {
  using support::Misbehaviour;
  // The handlers read this string when a request comes in, so giving it a new value changes the
  // replies without registering them again. It has to outlive the apps that send requests.
  std::string reply;
  // The second path is a pattern that covers all the calls under "/api/".
  for (const char* path : {"/", "/api/.*"}) {
    server.answer("GET", path, [&](const support::Received&) { return support::LoopbackServer::Reply{reply}; });
  }
  server.answer("POST", "/", [&](const support::Received&) { return support::LoopbackServer::Reply{reply}; });
  // A server that answers at all, however badly, keeps the record from going offline.
  struct Case {
    Misbehaviour how;
    std::string text;
    // Whether the record is expected to give up on the server and log that it dumps its values.
    bool offline;
  };
  // A stalled, cut-off, failing or endless reply counts as offline. One that arrives but is of no
  // use does not: garbage, a list where an object belongs, or an object nested 100000 levels deep,
  // which would strain a parser that recurses on each level.
  const Case cases[] = {
      {Misbehaviour::Stall, "", true},
      {Misbehaviour::CutOff, "", true},
      {Misbehaviour::ServerError, "", true},
      {Misbehaviour::Garbage, "", false},
      {Misbehaviour::EndlessBody, "", true},
      {Misbehaviour::None, "[1,2]", false},
      {Misbehaviour::None, R"({"subObjects":)" + support::LoopbackServer::deeplyNested(100000) + "}", false},
  };
  for (const auto& [how, text, offline] : cases) {
    SCOPED_TRACE(static_cast<int>(how));
    reply = text;
    // Set before the app is built, so that its very first requests already meet the misbehaviour.
    server.misbehave(how);
    ShellApp app(withServices({{"ctx", "googleplay"}, {"dso", "hints,3"}}, config()));
    app.startAndLoad();
    ASSERT_TRUE(app.host().wired());
    // A stalled server is noticed only when the fetch times out, so the log is read a second after
    // that.
    app.stage().wait(DeviceSharedObject::kFetchTimeout + 1s);
    EXPECT_EQ(app.logged("DSO is offline.  Dumping values."), offline);
    // This holds in every case, including those not counted as offline: a useless reply must not
    // pass for a record that was settled with the server.
    EXPECT_FALSE(DeviceSharedObject::instance()->synced);
    app.host().reportGameState("main_menu");
    app.host().reportGameState("playing");
    EXPECT_TRUE(app.host().wired());
  }
  server.misbehave(Misbehaviour::None);
}

}  // namespace
