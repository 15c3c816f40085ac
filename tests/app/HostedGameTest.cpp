/*
 * Runs the shell with the real game module and checks what passes between the two. Messages from
 * the shell to the game are read from the app's log, and calls made through the game's API class
 * are read from the scripted extensions behind the services. Each test builds its own ShellApp
 * from theGame's options and has to load it before it asks the host for anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/native/Extension.h"
#include "platform/native/Protocol.h"
#include "platform/native/ScriptedExtension.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using namespace std::chrono_literals;

support::ShellOptions theGame(std::map<std::string, std::string> settings = {}) {
  support::ShellOptions options;
  options.gameModule = GAME_MODULE;
  options.settings = std::move(settings);
  // Fills in ctx only where the caller gave none, so the services test keeps its googleplay.
  options.settings.try_emplace("ctx", "ark");
  return options;
}

TEST(HostedGame, ShakesHandsBeforeItHearsOfItsPlatform) {
  support::ShellApp app(theGame());
  app.startAndLoad();
  ASSERT_TRUE(app.host().wired());
  EXPECT_LT(app.lineIndex("Passed Init"), app.lineIndex("API log:API ready"));
  EXPECT_LT(app.lineIndex("API log:API ready"), app.lineIndex("on container message:qvSetPlatform/1"));
  EXPECT_LT(app.lineIndex("on container message:qvSetPlatform/1"), app.lineIndex("API created successfully."));
  EXPECT_TRUE(app.host().gameLoader->visible);
  // The display is looked for one step after the load, not straight away.
  app.stage().step();
  EXPECT_TRUE(app.root().usesGpuDisplay()) << "the game makes its display once the shell is ready";
}

TEST(HostedGame, HearsThePauseTheResumeAndTheQuit) {
  support::ShellApp app(theGame());
  app.startAndLoad();
  platform::runtime().setActive(false);
  EXPECT_TRUE(app.logged("on container message:qvwGamePausing/1"));
  platform::runtime().setActive(true);
  // The pause is expected in the log as soon as setActive returns, the resume only after 300 ms on
  // the stage.
  app.stage().wait(300ms);
  EXPECT_TRUE(app.logged("on container message:qvwGameResumed/1"));
  app.controller().quitGame();
  EXPECT_TRUE(app.logged("on container message:qvwGameQuitting/1"));
  // The quitting message is expected straight after quitGame, the unloading only after one more
  // step.
  app.stage().step();
  EXPECT_FALSE(app.gameLoaded());
}

// The game reaches the host through the functions the host left in its API class, as its own score and achievement
// calls do; each simulated provider behind the composite hears of both.
TEST(HostedGame, ItsScoresAndAchievementsReachEveryGameService) {
  using platform::Value;
  // Wraps an extension's scripted answers: willing with isSupported set to yes gives {calls:
  // {isSupported: {result: true}}}.
  const auto willing = [](Value::Map calls) { return Value::Map{{"calls", std::move(calls)}}; };
  const Value yes = Value::Map{{"result", true}};
  support::ShellOptions options = theGame({{"ctx", "googleplay"},
                                           {"lts", "id,portal"},
                                           {"sem", "session"},
                                           {"goo", "StoryHighscore,g-board;level_end,g-win"},
                                           {"agc", "achievements,leaderboards"}});
  options.withServices = true;
  options.config = Value::Map{
      {"extensions", Value::Map{{"com.vyk.LootsieExtension", Value::Map{}},
                                {"sdk.sessionM", willing({{"isSupported", yes}})},
                                {"sdk.googlePlayGames", willing({{"isSupported", yes}, {"isSignedIn", yes}})},
                                {"sdk.gameCircle", Value::Map{}}}}};
  support::ShellApp app(options);
  app.startAndLoad();
  ASSERT_TRUE(app.host().wired());
  const Value host = app.host().gameLoader->module()->findClass("com.quorvel.qvgameapi.QVGameAPI")->get("wrapperAPI");
  host[protocol::calls::submitScore].call({"StoryHighscore", 4200, ""});
  host[protocol::calls::grantAchievement].call({"level_end"});

  // The cast is to a reference, so an extension that isn't scripted throws instead of giving a
  // null.
  const auto asked = [](const char* id, std::string_view call) {
    return dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(id)).callsOf(call);
  };
  // at(0) throws if the service was never called, which fails the test too. The goo setting pairs
  // the game's names with the board's, so StoryHighscore arrives here as g-board, while GameCircle
  // below gets the name unchanged.
  EXPECT_EQ(asked("sdk.googlePlayGames", "submitScore").at(0), (Value::List{"g-board", 4200}));
  EXPECT_EQ(asked("sdk.googlePlayGames", "unlockAchievement").at(0), (Value::List{"g-win"}));
  EXPECT_EQ(asked("sdk.gameCircle", "submitScore").at(0), (Value::List{"StoryHighscore", 4200}));
  // The game passed only the name; the 100 is added on the way to this service.
  EXPECT_EQ(asked("sdk.gameCircle", "submitAchievement").at(0), (Value::List{"level_end", 100}));
  EXPECT_EQ(asked("com.vyk.LootsieExtension", "showAchievementFunctionKey").at(0), (Value::List{"level_end", ""}));
  EXPECT_EQ(asked("sdk.sessionM", "logAction").at(0), (Value::List{"level_end"}));
}

}  // namespace
