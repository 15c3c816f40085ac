#include <gmock/gmock.h>

#include "game/runtime/qvgameapi/QVGameAPI.h"
#include "game/runtime/qvgameapi/QVGameEvent.h"
#include "platform/core/Error.h"
#include "platform/native/ModuleInterface.h"

namespace game {
namespace {

using platform::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A shell as far as the protocol goes: it knows the game only as a module class, and takes its commands.
struct TestHost {
  // The three parts of a command in the order in which the callback receives them.
  struct Command {
    std::string name;
    std::string gameId;
    Value args;
  };

  // The API is held by the class from here on, so the fixture declares it before the host.
  explicit TestHost(QVGameAPI& api) { api.exposeTo(gameClass); }

  /// As the shell does once the module has loaded.
  void connect(Value::Map hostFunctions = {}) {
    gameClass.set("platform", "desktop");
    gameClass.set("playerName", "Guest");
    gameClass.set("wrapperAPI", Value(std::move(hostFunctions)));
    // As the shell does, the switches are written in a guard of their own: a game that hasn't made its API yet
    // refuses them.
    try {
      // The first refusal leaves the guard, so the two switches after it aren't tried. One early
      // connect therefore records one refusal, not three.
      gameClass.set("config.showQuitButtons", true);
      gameClass.set("config.showMoreGamesButtons", true);
      gameClass.set("config.showLeaderboardButtons", false);
    } catch (const platform::Error& refusal) {
      refusals.emplace_back(refusal.what());
    }
    // When the game is already ready, the handshake completes inside this call, and the first
    // commands are in the list before it returns.
    gameClass.call("__containerReady", {Value::callback(scope, [this](const Value::List& command) {
                     received.push_back({command[0].asText(), command[1].asText(), command[2]});
                     return Value();
                   })});
  }
  void send(const std::string& message) { gameClass.call("__onContainerMessage", {message, Value::List{0}}); }

  [[nodiscard]] std::vector<std::string> commandNames() const {
    std::vector<std::string> names;
    for (const Command& command : received) names.push_back(command.name);
    return names;
  }

  platform::ModuleClass gameClass;
  std::vector<Command> received;
  std::vector<std::string> refusals;
  platform::Scope scope;
};

struct ShellProtocol : testing::Test {
  QVGameAPI api;
  TestHost host{api};
  std::vector<std::string> heard;

  void listen(std::string_view event, const std::string& name = "listener") {
    // Only the view is captured, so the text behind the event name must outlive the listener. The
    // default name makes two calls for one event the same listener to the API.
    api.addEventListener(std::string(event), name, [this, event] { heard.emplace_back(event); });
  }
  /// The game's half, which makes the ready event send the first command as this game does.
  void gameIsReady() {
    // The order matters. Listeners can be added only after create, and the ready listener must be
    // there before gameReady, which raises the event at once if the shell came first.
    api.create("air.test.game");
    api.addEventListener(std::string(QVGameEvent::CONTAINER_READY), "onApiReady", [this] {
      heard.emplace_back(QVGameEvent::CONTAINER_READY);
      // Sent from within the ready event, so qvLog reaches the shell ahead of qvGameReady. The
      // tests rely on that order.
      api.log("API ready");
    });
    api.gameReady();
  }
};

TEST_F(ShellProtocol, CompletesTheHandshakeWhenTheShellComesSecond) {
  gameIsReady();
  EXPECT_THAT(heard, IsEmpty());
  host.connect();
  EXPECT_THAT(heard, ElementsAre(QVGameEvent::CONTAINER_READY));
  EXPECT_THAT(host.commandNames(), ElementsAre("qvLog", "qvGameReady"));
  EXPECT_EQ(host.received[1].gameId, "air.test.game");
  EXPECT_EQ(host.received[1].args, Value(Value::List{}));
  EXPECT_EQ(api.platform, "desktop");
  EXPECT_TRUE(api.config.showQuitButtons && !api.config.showLeaderboardButtons);

  // A repeated ready call from the shell runs the handshake anew, so the two commands become four.
  host.connect();
  EXPECT_THAT(host.commandNames(), ElementsAre("qvLog", "qvGameReady", "qvLog", "qvGameReady"))
      << "the shell being ready again completes it again";
}

TEST_F(ShellProtocol, CompletesTheHandshakeWhenTheShellComesFirst) {
  host.connect();
  EXPECT_THAT(host.received, IsEmpty());
  gameIsReady();
  EXPECT_THAT(heard, ElementsAre(QVGameEvent::CONTAINER_READY));
  EXPECT_THAT(host.commandNames(), ElementsAre("qvLog", "qvGameReady"));
  // Unlike the shell's, a repeated ready call from the game does nothing, and the count stays at
  // 2.
  api.gameReady();
  EXPECT_EQ(host.received.size(), 2U) << "a second ready call completes nothing";
}

TEST_F(ShellProtocol, TakesTheShellsSwitchesOnlyOnceTheGameHasMadeItsApi) {
  host.connect();
  ASSERT_THAT(host.refusals, ElementsAre(HasSubstr("call create")));
  gameIsReady();
  // The refused switches aren't kept for later: after create they still read false, until the
  // shell connects again and writes them.
  EXPECT_FALSE(api.config.showQuitButtons || api.config.showMoreGamesButtons) << "the game keeps its own defaults";

  host.connect();
  EXPECT_EQ(host.refusals.size(), 1U);
  EXPECT_TRUE(api.config.showQuitButtons && api.config.showMoreGamesButtons);
}

TEST_F(ShellProtocol, DropsMessagesUntilTheGameIsReadyAndUnknownOnesAlways) {
  api.create("air.test.game");
  listen(QVGameEvent::GAME_PAUSING);
  listen(QVGameEvent::REWARD_VIDEO_COMPLETE);
  host.connect();
  // The shell is connected but gameReady hasn't been called. The message is lost, not queued, as
  // the list below holds only one pause, from the second send.
  host.send("qvwGamePausing");
  EXPECT_THAT(heard, IsEmpty());

  api.gameReady();
  for (const char* dropped : {"rewardVideoDismissed", "qvScoreSubmitSuccess", "qvScoreSubmitFailed",
                              "interstitialDismissed", "interstitialFailed", "somethingElse"}) {
    host.send(dropped);
  }
  host.send("qvwGamePausing");
  host.send("rewardVideoComplete");
  EXPECT_THAT(heard, ElementsAre(QVGameEvent::GAME_PAUSING, QVGameEvent::REWARD_VIDEO_COMPLETE));
}

TEST_F(ShellProtocol, RefusesCommandsUntilTheShellIsReady) {
  api.create("air.test.game");
  EXPECT_THROW(
      {
        try {
          // The inner guard checks the wording and throws again, so that the outer check can still
          // see the type.
          api.log("too early");
        } catch (const ProtocolError& error) {
          EXPECT_STREQ(error.what(), "API not ready; wait for QVGameEvent.CONTAINER_READY.");
          throw;
        }
      },
      ProtocolError);
  // A second create without a disposal in between is refused, even with another id.
  EXPECT_THROW(api.create("again"), ProtocolError);
  host.connect();
  // The shell being ready isn't enough without gameReady, and the refused log line wasn't stored
  // to be sent now.
  EXPECT_THAT(host.received, IsEmpty());
}

TEST_F(ShellProtocol, SendsStatsOfTheThreeTypesOnly) {
  gameIsReady();
  host.connect();
  api.submitStat("levels", 5);
  EXPECT_EQ(host.received.back().name, "qvReceiveStat");
  // The last two arguments, true and "max", are the defaults of submitStat.
  EXPECT_EQ(host.received.back().args, Value(Value::List{"levels", 5, true, "max"}));
  EXPECT_THROW(api.submitStat("levels", 5, true, "sum"), ProtocolError);
  // The three are qvLog, qvGameReady and the one valid stat. The type "sum" is refused before
  // anything is sent.
  EXPECT_EQ(host.received.size(), 3U);
}

TEST_F(ShellProtocol, CallsTheHostByNameAndReportsWhatFails) {
  gameIsReady();
  std::vector<Value::List> reported;
  // Four kinds of host function: one that works, one that throws, one that returns the wrong type
  // and one that isn't callable. Others, such as the one behind usingGameServices, are left out to
  // test a missing name.
  host.connect({
      {"reportGameState", Value::callback(host.scope,
                                          [&](const Value::List& args) {
                                            reported.push_back(args);
                                            return Value();
                                          })},
      {"isRewardedVideoAvailable",
       Value::callback(host.scope, [](const Value::List&) -> Value { throw platform::Error("videos", "no network"); })},
      {"getFilePath", Value::callback(host.scope, [](const Value::List&) { return Value(12); })},
      {"hasAchievement", "not a function"},
  });
  host.received.clear();

  api.reportGameState(QVGameAPI::GAMESTATE_MAIN_MENU);
  EXPECT_THAT(reported, ElementsAre(Value::List{"main_menu"}));
  EXPECT_FALSE(api.usingGameServices()) << "the host has no such function";
  EXPECT_EQ(api.getFilePath("ads.xml"), std::nullopt) << "a number is no path";
  // A missing function and an answer of the wrong type give the fallback value silently; neither
  // is reported to the shell.
  EXPECT_THAT(host.received, IsEmpty());

  EXPECT_FALSE(api.isRewardedVideoAvailable());
  EXPECT_FALSE(api.hasAchievement("level_end"));
  // A function that throws and an entry that can't be called each give false and send one qvLog,
  // which carries "failed" in place of the game id.
  ASSERT_EQ(host.received.size(), 2U);
  EXPECT_EQ(host.received[0].name, "qvLog");
  EXPECT_EQ(host.received[0].gameId, "failed");
  EXPECT_THAT(host.received[0].args[0].asText(), testing::StartsWith("failed api call of:isRewardedVideoAvailable"));
  EXPECT_THAT(host.received[0].args[0].asText(), HasSubstr("no network"));
  EXPECT_THAT(host.received[1].args[0].asText(), testing::StartsWith("failed api call of:hasAchievement"));
}

TEST_F(ShellProtocol, LeavesNoListenerAfterDisposal) {
  gameIsReady();
  listen(QVGameEvent::GAME_PAUSING);
  listen(QVGameEvent::GAME_PAUSING);
  listen(QVGameEvent::GAME_QUITTING, "onQuit");
  // The ready listener, two records for pausing and one for quitting make four, though the pause
  // is heard once.
  EXPECT_EQ(api.activeListeners().size(), 4U) << "added twice, recorded twice";
  host.connect();
  host.send("qvwGamePausing");
  EXPECT_THAT(heard, ElementsAre(QVGameEvent::CONTAINER_READY, QVGameEvent::GAME_PAUSING)) << "registered once";

  host.send("qvwGameQuitting");
  host.gameClass.call("__dispose");
  EXPECT_FALSE(api.exists());
  for (const std::string_view event : {QVGameEvent::CONTAINER_READY, QVGameEvent::GAME_PAUSING}) {
    EXPECT_THROW(static_cast<void>(api.hasEventListener(event)), ProtocolError);
  }
  EXPECT_THAT([&] { host.send("qvwGamePausing"); },
              testing::ThrowsMessage<platform::Error>(HasSubstr("QVGameAPI Not initialized")));
  // After disposal a known message throws, but this unknown one is still dropped quietly; an
  // exception here would fail the test.
  host.send("interstitialFailed");

  // Disposal allows create again, and the new API starts without the old listeners or their
  // records.
  api.create("air.test.game");
  EXPECT_FALSE(api.hasEventListener(QVGameEvent::GAME_PAUSING));
  EXPECT_THAT(api.activeListeners(), IsEmpty());
}

TEST_F(ShellProtocol, RemovesAListenerWithItsRecords) {
  api.create("air.test.game");
  listen(QVGameEvent::GAME_RESUMED);
  listen(QVGameEvent::GAME_RESUMED);
  listen(QVGameEvent::GAME_RESUMED, "other");
  // One removal takes both records of "listener" and leaves the other name on the same event
  // alone.
  api.removeEventListener(QVGameEvent::GAME_RESUMED, "listener");
  EXPECT_THAT(api.activeListeners(), ElementsAre(ListenerContainer{"qvwGameResumed", "other", false}));
  api.gameReady();
  // No shell has connected here. Messages need only create and gameReady, while commands need the
  // full handshake.
  host.send("qvwGameResumed");
  EXPECT_THAT(heard, ElementsAre(QVGameEvent::GAME_RESUMED));
}

}  // namespace
}  // namespace game
