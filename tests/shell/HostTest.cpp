/*
 * Runs the host from startup to shutdown: the handshake with the game, placement on the stage, the
 * splash, and the commands and named calls that a game makes. ShellApp supplies the host and a
 * test game whose behaviour is chosen by a map of switches, and a probe makes that game act or
 * reports what it has seen. Commands sent by the game and notices heard by it are recorded
 * separately, and the hooks stand in for outside services. Some tests start the app without
 * loading, because the startup delay and the splash come first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/Viewport.h"
#include "platform/display/Window.h"
#include "shell/GameConfig.h"
#include "shell/ServiceHooks.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using platform::Value;
using support::ShellApp;
using support::ShellOptions;
using testing::ElementsAre;
using namespace std::chrono_literals;

ShellOptions withGame(Value testGame, std::map<std::string, std::string> settings = {}) {
  ShellOptions options;
  options.testGame = std::move(testGame);
  options.settings = std::move(settings);
  return options;
}

TEST(Handshake, RunsInTheFixedOrderWhenTheGameIsReadyFirst) {
  // The "var" setting holds pairs parted by a bar, with a comma between name and value. Flags it
  // does not name keep their defaults, so showMoreGamesButtons is still true below.
  ShellApp app(
      withGame(Value::Map{}, {{"ctx", "amazon"}, {"var", "showQuitButtons,false|showLeaderboardButtons,true"}}));
  app.startAndLoad();
  ASSERT_TRUE(app.host().wired());
  // What the game sent to the host; the next line is what the host told the game. The two lists do
  // not show their order against each other, so the log lines are compared for that.
  EXPECT_THAT(app.sent(), ElementsAre("qvLog", "qvGameReady"));
  EXPECT_THAT(app.heard(), ElementsAre("qvwContainerReady", "qvwSetPlatform"));
  EXPECT_LT(app.lineIndex("Passed Init"), app.lineIndex("API log:API ready"));
  EXPECT_LT(app.lineIndex("API log:API ready"), app.lineIndex("API created successfully."));

  const Value fields = app.probe().call("fields");
  EXPECT_EQ(fields["platform"], "amazon");
  EXPECT_EQ(fields["playerName"], "Guest");
  const Value flags = app.probe().call("config");
  EXPECT_EQ(flags["showQuitButtons"], false);
  EXPECT_EQ(flags["showMoreGamesButtons"], true);
  EXPECT_EQ(flags["showLeaderboardButtons"], true);
  EXPECT_TRUE(app.host().gameLoader->visible);
  EXPECT_TRUE(app.root().usesGpuDisplay());
  // The host must find the display that the game itself draws on, which is the parent of its play
  // button, and not one of its own wrappers.
  EXPECT_EQ(static_cast<platform::Sprite*>(app.root().gpuDisplayReference()), platform::stage().find("play")->parent())
      << "the game's own display";
  EXPECT_EQ(app.root().displayWidth, 1024);
  EXPECT_EQ(app.root().displayHeight, 600);
}

TEST(Handshake, CompletesWhenTheGameDeclaresItselfReadyLater) {
  ShellApp app(withGame(Value::Map{{"ready", "late"}}, {{"ctx", "nook"}}));
  app.startAndLoad();
  EXPECT_TRUE(app.sent().empty());
  // Sent while the game has not yet declared itself ready. It is dropped and not queued, so it
  // does not turn up after gameReady either.
  app.controller().notifyGame("qvwGamePausing");
  app.probe().call("gameReady");
  EXPECT_THAT(app.sent(), ElementsAre("qvLog", "qvGameReady"));
  EXPECT_THAT(app.heard(), ElementsAre("qvwContainerReady")) << "what came before readiness was dropped";
  // The platform notice also falls into the time before readiness, so a game that is ready late
  // has to read the field and not wait for the notice.
  EXPECT_EQ(app.probe().call("fields")["platform"], "nook") << "the field holds the platform all the same";
}

TEST(Handshake, GoesOnWithoutConfigurationWhenTheApiIsMadeLate) {
  ShellApp app(withGame(Value::Map{{"create", "late"}}));
  app.startAndLoad();
  EXPECT_TRUE(app.logged("This game is not using API v.2 or newer.  Configuration variables are not supported."));
  EXPECT_TRUE(app.logged("Please see documentation for example."));
  // The configuration is handed over while the game loads. With no API object at that time it is
  // skipped, though the handshake can still complete once the object is made.
  EXPECT_EQ(app.probe().call("config").size(), 0u);
  app.probe().call("create");
  app.probe().call("gameReady");
  EXPECT_THAT(app.sent(), ElementsAre("qvLog", "qvGameReady"));
}

TEST(Handshake, GoesOnWithAnOutdatedApi) {
  ShellApp app(withGame(Value::Map{{"wrapperAPI", false}}));
  app.startAndLoad();
  EXPECT_TRUE(app.logged("Outdated Client API used"));
  EXPECT_TRUE(app.host().wired());
  // An outdated API still gets wired, but a named call comes back null, even for a function that
  // the host knows.
  EXPECT_TRUE(app.probe().call("call", {"getDeviceId"}).isNull()) << "no calls by name";
}

TEST(GameLoad, ThatFailsSaysWhyInTheWindowAndOnStderr) {
  // Each reason has to appear both in the message on the stage and in the logged line, so a
  // failure can be understood from either place.
  struct Case {
    const char* name;
    Value testGame;
    bool withGame;
    const char* reason;
  };
  // Three stages of loading can fail: the module is not there, it refuses to start, or it starts
  // without the class that the host looks for.
  const Case cases[] = {
      {"missing", Value::Map{}, false, "game.so"},
      {"failing", Value::Map{{"failStart", true}}, true, "refuses to start"},
      {"without the API class", Value::Map{{"api", false}}, true, "com.quorvel.qvgameapi.QVGameAPI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellOptions options = withGame(c.testGame);
    options.withGame = c.withGame;
    ShellApp app(options);
    app.startAndLoad();
    EXPECT_FALSE(app.host().wired());
    platform::TextField* message = app.host().failureMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->showing());
    EXPECT_THAT(message->text(), testing::HasSubstr("The game could not be started."));
    EXPECT_THAT(message->text(), testing::HasSubstr(c.reason));
    if (!c.withGame) support::HeadlessStage::screenshot("shell-game-missing");
    const auto lines = app.lines();
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
      // The logged line must carry both the fixed opening and the reason; finding them in two
      // separate lines would not do.
      return line.starts_with("The game could not be started: ") && line.find(c.reason) != std::string::npos;
    }));
  }
}

TEST(GameLoad, IsPlacedByTheStageSize) {
  struct Case {
    const char* stg;
    const char* aln;
    int width, height;
    platform::Point position;
    int yOffset;
    bool exactFit;
  };
  // The app is laid out for 1024 by 600. Under noScale a stage 590 high is 10 short, which moves
  // the game up by half, 5, or by all 10 when aligned to the top. The limit lies at 20: a height
  // of 580 still gives -10, while 579 changes to an exact fit with no offset. A much larger stage
  // does the same. The forced and bottom aligned kinds neither move nor stretch.
  const Case cases[] = {
      {"-", "-", 1280, 800, {0, 0}, 0, false},
      {"noScale", "-", 1024, 590, {0, -5}, -5, false},
      {"noScale", "top", 1024, 590, {0, -10}, -10, false},
      {"noScale", "middle", 1024, 580, {0, -10}, -10, false},
      {"noScale", "-", 1024, 579, {0, 0}, 0, true},
      {"noScale", "-", 1280, 800, {0, 0}, 0, true},
      {"noScaleForced", "-", 1280, 800, {0, 0}, 0, false},
      {"noScaleBottomAlign", "-", 1024, 590, {0, 0}, 0, false},
      {"exactFit", "-", 1280, 800, {0, 0}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stg) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    ShellApp app(withGame(Value::Map{}, {{"stg", c.stg}, {"aln", c.aln}, {"ctx", "ark"}}));
    // The stage gets its size before the start, because the placement is worked out when the game
    // loads.
    app.stage().resize(c.width, c.height);
    app.startAndLoad();
    ASSERT_TRUE(app.host().wired());
    EXPECT_EQ(app.host().gameLoader->position(), c.position);
    EXPECT_EQ(app.host().context()->yOffset, c.yOffset);
    EXPECT_EQ(app.root().useExactScale, c.exactFit);
    EXPECT_EQ(platform::stage().scaleMode() == platform::ScaleMode::ExactFit, c.exactFit);
  }
}

TEST(GameLoad, PortraitAppsAreCentredOnTheirOwnSizes) {
  ShellOptions options = withGame(Value::Map{}, {{"stg", "noScale"}});
  options.width = 600;
  options.height = 1024;
  ShellApp app(options);
  // Only 20 short of the portrait height of 1024, so the game is centred at -10. Measured against
  // the landscape height of 600 the result would be different.
  app.stage().resize(600, 1004);
  app.startAndLoad();
  EXPECT_EQ(app.host().gameLoader->position(), platform::Point(0, -10));
  EXPECT_EQ(shell::context().ORIENTATION, "portrait");
}

TEST(GameLoad, StaysTappableUnderEveryScalingAndAfterAResize) {
  for (const char* stg : {"-", "noScale", "noScaleForced", "noScaleBottomAlign", "exact", "exactFit"}) {
    for (const auto& [width, height] : {std::pair{1024, 600}, {1280, 800}, {800, 480}}) {
      SCOPED_TRACE(std::string(stg) + " " + std::to_string(width) + "x" + std::to_string(height));
      ShellApp app(withGame(Value::Map{}, {{"stg", stg}}));
      app.stage().resize(width, height);
      app.startAndLoad();
      const auto button = platform::stage().find("play");
      ASSERT_NE(button, nullptr);
      app.stage().tap(*button);
      EXPECT_EQ(app.probe().call("taps"), 1);
      // Swaps the sides and shifts them so that the proportions change as well: 1024 by 600
      // becomes 900 by 724, and 800 by 480 becomes 780 by 500.
      app.stage().resize(height + 300, width - 300);
      app.stage().step();
      // The button must still lie at least partly on the stage after the resize, since the second
      // tap is aimed at it.
      EXPECT_TRUE(button->globalBounds().intersects(platform::stage().area()));
      app.stage().tap(*button);
      EXPECT_EQ(app.probe().call("taps"), 2);
    }
  }
}

TEST(Splash, ShowsForThreeSecondsOnItsBackgroundBeforeTheGameLoads) {
  ShellApp app(withGame(Value::Map{}, {{"spl", "-"}, {"bgc", "0xff"}}));
  app.start();
  // The host waits this long before it does anything; the step after it lets the splash appear.
  app.stage().wait(shell::QVGameWrapper::kDelayedStartup);
  app.stage().step();
  ASSERT_TRUE(app.host().showingSplash);
  const auto card = platform::stage().find("studio");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(app.gameLoaded());
  // A corner away from the card, where the background must be what is found. The setting "0xff" is
  // read as a hexadecimal colour, which is pure blue.
  const auto background = app.stage().objectAt({5, 5});
  ASSERT_NE(dynamic_cast<platform::Quad*>(background), nullptr);
  EXPECT_EQ(dynamic_cast<platform::Quad*>(background)->color, 0x0000FFu);
  app.stage().wait(2s);
  support::HeadlessStage::screenshot("shell-splash");
  // Together with the two seconds before, this makes 2.9, so the splash is still up. The next 0.2
  // take it past three seconds and the game loads.
  app.stage().wait(0.9s);
  EXPECT_FALSE(app.gameLoaded());
  app.stage().wait(0.2s);
  EXPECT_TRUE(app.host().wired());
  EXPECT_TRUE(app.host().splashComplete);
  EXPECT_EQ(platform::stage().find("studio"), nullptr);
}

TEST(Splash, ThatCantBeReadIsSkipped) {
  ShellOptions options = withGame(Value::Map{}, {{"spl", "-"}});
  // The setting asks for a splash that is not there to be read. The host goes straight on to the
  // game in the same step, without the three seconds.
  options.withSplash = false;
  ShellApp app(options);
  app.start();
  app.stage().wait(shell::QVGameWrapper::kDelayedStartup);
  app.stage().step();
  EXPECT_TRUE(app.host().wired());
  EXPECT_FALSE(app.host().showingSplash);
}

TEST(Splash, CutShortByAShutdownLoadsNothing) {
  ShellApp app(withGame(Value::Map{}, {{"spl", "-"}}));
  app.start();
  app.stage().wait(shell::QVGameWrapper::kDelayedStartup);
  app.stage().step();
  ASSERT_TRUE(app.host().showingSplash);
  app.host().shutdownGame();
  // Longer than the splash would have lasted, so a timer left running would have loaded the game
  // by now.
  app.stage().wait(4s);
  EXPECT_FALSE(app.gameLoaded());
  EXPECT_FALSE(app.host().showingSplash);
  EXPECT_EQ(platform::stage().find("studio"), nullptr);
}

TEST(Shutdown, TellsTheGameAndUnloadsItAfterTheFrame) {
  ShellApp app(withGame(Value::Map{}));
  app.startAndLoad();
  // Held across the shutdown on purpose: the game stays loaded until the stage steps, so the probe
  // can still answer the two questions below. After the step this reference must not be used.
  platform::ModuleClass& probe = app.probe();
  app.host().shutdownGame();
  EXPECT_EQ(probe.call("heard").asList().back(), "qvwGameQuitting");
  EXPECT_EQ(probe.call("disposed"), true);
  EXPECT_FALSE(app.host().wired());
  EXPECT_NE(platform::stage().find("play"), nullptr) << "its code is still on the stack";
  app.stage().step();
  EXPECT_EQ(platform::stage().find("play"), nullptr);

  // The same host can load again after a shutdown. The list of notices begins anew, which shows
  // that no state of the former game is left.
  app.host().loadGame(std::string(shell::GameWrapper::GAME_URL));
  EXPECT_TRUE(app.host().wired());
  EXPECT_THAT(app.heard(), ElementsAre("qvwContainerReady", "qvwSetPlatform")) << "a fresh game";
  app.host().shutdownGame();
  // The repeated call finds nothing left to end and has to return quietly.
  app.host().shutdownGame();
}

// A game that throws on a notice must not take the host with it. The failure is logged, the wiring
// still completes, and the pause and shutdown that follow, with notices of their own, go through
// to the unloading.
TEST(Shutdown, UnloadsAGameThatFailsOnItsNotices) {
  ShellApp app(withGame(Value::Map{{"failOnNotices", true}}));
  app.startAndLoad();
  ASSERT_TRUE(app.host().wired());
  EXPECT_TRUE(app.logged("The game failed on qvSetPlatform: the test game fails on qvSetPlatform"));
  app.controller().pauseGame();
  app.host().shutdownGame();
  app.stage().step();
  EXPECT_FALSE(app.gameLoaded());
  EXPECT_EQ(platform::stage().find("play"), nullptr);
}

TEST(Commands, ReachTheHostAndThenTheController) {
  ShellApp app(withGame(Value::Map{}, {{"ctx", "ark"}}));
  app.startAndLoad();
  std::vector<std::string> dispatched;
  // Bound only after the load, so the two commands of the handshake are not in the list.
  app.host().signaller.bind([&](const std::string& name) { dispatched.push_back(name); });
  app.probe().call("send", {"qvRequestPauseGame"});
  app.probe().call("send", {"qvRequestResumeGame"});
  app.probe().call("send", {"qvLog", Value::List{"hello"}});
  app.probe().call("send", {"customCommand", Value::List{"somethingElse"}});
  // The value loses its fraction on the way: 12.7 is logged as 12.
  app.probe().call("send", {"qvReceiveStat", Value::List{"best", 12.7, true, "max"}});
  app.probe().call("send", {"qvSetFrameRate", Value::List{60}});
  // Of the six commands only the pause and the resume lead to a notice. The others are passed on
  // to listeners without the game hearing anything back.
  EXPECT_THAT(app.heard(), ElementsAre("qvwContainerReady", "qvwSetPlatform", "qvwGamePausing", "qvwGameResumed"));
  EXPECT_THAT(dispatched, ElementsAre("qvRequestPauseGame", "qvRequestResumeGame", "qvLog", "customCommand",
                                      "qvReceiveStat", "qvSetFrameRate"));
  EXPECT_TRUE(app.logged("API log:hello"));
  EXPECT_TRUE(app.logged("API log:Custom Command:somethingElse"));
  EXPECT_TRUE(app.logged("Stat Received, Name:best value:12 statType:max"));
  // The request for 60 was dispatched like the rest, yet the app keeps its rate of 30.
  EXPECT_EQ(platform::runtime().frameRate(), 30);
}

TEST(CallsByName, ThatAreUnknownOrMalformedAreLoggedAndDoNothing) {
  ShellApp app(withGame(Value::Map{}, {{"ctx", "ark"}}));
  app.startAndLoad();
  EXPECT_TRUE(app.host().callByName("summonDragon", {}).isNull());
  EXPECT_TRUE(app.logged("The game called an unknown function: summonDragon"));
  // Types are checked and not converted: the function expects text, so the number 42 is turned
  // down and the state is not recorded.
  EXPECT_TRUE(app.probe().call("call", {"reportGameState", Value::List{42}}).isNull());
  EXPECT_TRUE(app.logged("The game called reportGameState with the wrong arguments: [42]"));
  EXPECT_FALSE(app.logged("Game state is:42"));
  // The number of arguments is checked too: here there is one too few, and in the next line one
  // too many. Both give null.
  EXPECT_TRUE(app.probe().call("call", {"getConfigVariable", Value::List{}}).isNull());
  EXPECT_TRUE(app.probe().call("call", {"hasAchievement", Value::List{"a", "b"}}).isNull());
}

// No hook for a service is set, so each question must get a fixed answer. A game can rely on names
// and flags being there: "none", "Guest", "Unknown" or false, and null only for a variable that
// was not configured.
TEST(CallsByName, AnswerWithoutTheServicesOfLaterParts) {
  ShellApp app(withGame(Value::Map{}, {{"ctx", "ark"}, {"var", "greeting,hi"}}));
  app.startAndLoad();
  const auto call = [&](const char* name, Value::List args = {}) {
    return app.probe().call("call", {name, std::move(args)});
  };
  EXPECT_EQ(call("getConfigVariable", {"greeting"}), "hi");
  EXPECT_TRUE(call("getConfigVariable", {"nothing"}).isNull());
  EXPECT_EQ(call("usingGameServices"), false);
  EXPECT_EQ(call("getGameServicesName"), "none");
  EXPECT_EQ(call("hasAchievement", {"x"}), false);
  EXPECT_EQ(call("coinsGetUsername"), "Guest");
  EXPECT_EQ(call("coinsGetLoggedIn"), false);
  EXPECT_EQ(call("getDeviceId"), "Unknown");
  EXPECT_EQ(call("getFilePath", {"data/English.xml"}), "data/English.xml");
  EXPECT_EQ(call("isRewardedVideoAvailable"), false) << "no ad managers, no adverts";
  // These calls have no answer to compare. They are made to show that the host carries on when
  // nothing is there to receive an advert or a score.
  call("showAdvertisement", {"Main Menu", ""});
  call("submitScore", {"StoryHighscore", 1500, ""});
  call("reportGameState", {"main_menu"});
  EXPECT_TRUE(app.logged("Game state is:main_menu"));
  EXPECT_TRUE(app.logged("End of receive game state."));
  call("requestRewardedVideo");
  EXPECT_EQ(app.heard().back(), "rewardVideoFail") << "the game is told at once that there is no video";
}

TEST(CallsByName, InTheDesktopContextShowTestMessages) {
  ShellApp app(withGame(Value::Map{}, {{"ctx", "desktop"}}));
  std::vector<std::string> locations;
  // Records each overlay the host asks for. In this context a test message is such an overlay,
  // under the location "message".
  shell::hooks().checkOverlays = [&](const std::string& location) { locations.push_back(location); };
  app.startAndLoad();
  const auto call = [&](const char* name, Value::List args = {}) {
    return app.probe().call("call", {name, std::move(args)});
  };
  call("showAdvertisement", {"Main Menu", ""});
  EXPECT_THAT(*shell::variables().get("testingMessage"),
              testing::StartsWith("Full screen ad called with location:\nMain Menu\n\n"));
  // All white space is removed from the id, inside as well as at the ends, so " first", a tab and
  // "find " come out as "firstfind".
  call("grantAchievement", {" first\tfind \n"});
  EXPECT_THAT(*shell::variables().get("testingMessage"),
              testing::StartsWith("Achievement granted with id:\nfirstfind\n\n"));
  call("reportGameState", {"level_end"});
  EXPECT_THAT(*shell::variables().get("testingMessage"),
              testing::StartsWith("Achievement granted with id:\nlevel_end\n\n"));
  call("displayScoreboard", {"ArcadeHighscore"});
  EXPECT_THAT(*shell::variables().get("testingMessage"),
              testing::StartsWith("Display Leaderboard with id:\nArcadeHighscore"));
  // One "message" for each of the four calls. The reported state asks for an overlay of its own
  // name as well, right after its message.
  EXPECT_THAT(locations, ElementsAre("message", "message", "message", "level_end", "message"));
}

TEST(CallsByName, FindInstalledPackagesInTheFallbackList) {
  ShellOptions options = withGame(Value::Map{}, {{"ctx", "ark"}});
  // Maps a package name as a device may report it to the name that games ask for.
  options.config = Value::Map{{"packageAliases", Value::Map{{"com.quorvel.mispelt", "com.quorvel.misspelt"}}}};
  ShellApp app(options);
  app.startAndLoad();
  // Entered with the prefix "air." but asked for without it: the lookup has to match both forms.
  app.host().addFakePackageId("air.com.quorvel.other");
  // Asking twice checks that a repeated question gets the same answer as the first, for a package
  // that is there and for one that is not.
  for (int query = 0; query < 2; ++query) {
    EXPECT_EQ(app.probe().call("call", {"isPackageInstalled", Value::List{"com.quorvel.other"}}), true);
    EXPECT_EQ(app.probe().call("call", {"isPackageInstalled", Value::List{"com.quorvel.absent"}}), false);
  }
  std::vector<std::string> device{"com.quorvel.listed", "com.quorvel.mispelt"};
  shell::hooks().installedPackages = [&] { return device; };
  // The hook now supplies a list, and the game is paused before it is asked again. From then on
  // the device's list counts in place of the fallback, so the package added earlier is no longer
  // found.
  app.controller().pauseGame();
  EXPECT_EQ(app.probe().call("call", {"isPackageInstalled", Value::List{"com.quorvel.listed"}}), true);
  EXPECT_EQ(app.probe().call("call", {"isPackageInstalled", Value::List{"com.quorvel.other"}}), false);
  // The device lists only the other spelling; the alias from the configuration makes this name
  // match it.
  EXPECT_EQ(app.probe().call("call", {"isPackageInstalled", Value::List{"com.quorvel.misspelt"}}), true);
}

TEST(StorePages, OpenByDirectLinkOrByTheDefaultLink) {
  ShellOptions options = withGame(Value::Map{}, {{"ctx", "amazon"}});
  options.directLinks =
      "<directLinks><amazon><link name='com.quorvel.known' uri='amzn://known'/></amazon></directLinks>";
  ShellApp app(options);
  std::vector<std::string> opened;
  shell::hooks().openStoreLink = [&](const std::string& url) { opened.push_back(url); };
  app.startAndLoad();
  // Three cases in turn: a package with a direct link opens exactly that link; one without it gets
  // the default link with the package and a referrer added, and "com.quorvel.new" gains the prefix
  // "air."; "org.other" takes the same way but keeps its name unchanged.
  app.probe().call("send", {"openAppPurchasePage", Value::List{"com.quorvel.known"}});
  app.probe().call("send", {"openAppPurchasePage", Value::List{"com.quorvel.new"}});
  app.probe().call("send", {"openAppPurchasePage", Value::List{"org.other"}});
  EXPECT_THAT(
      opened,
      ElementsAre(
          "amzn://known",
          "https://www.amazon.com/gp/mas/dl/android?p=air.com.quorvel.new&referrer=utm_source%3Dcom.quorvel.testapp",
          "https://www.amazon.com/gp/mas/dl/android?p=org.other&referrer=utm_source%3Dcom.quorvel.testapp"));
}

// The "ark" context has no default link and has more games switched off, so there is no store
// address to open. The game hears that the page is showing and then that it is dismissed, which
// lets it carry on.
TEST(StorePages, OfAContextWithoutMoreGamesOpenTheMoreGamesPage) {
  ShellApp app(withGame(Value::Map{}, {{"ctx", "ark"}}));
  std::vector<std::string> opened;
  shell::hooks().openStoreLink = [&](const std::string& url) { opened.push_back(url); };
  app.startAndLoad();
  app.probe().call("send", {"openAppPurchasePage", Value::List{"com.quorvel.known"}});
  EXPECT_TRUE(opened.empty());
  EXPECT_THAT(app.heard(),
              ElementsAre("qvwContainerReady", "qvwSetPlatform", "qvwMoreGamesShowing", "qvwMoreGamesDismissed"));
}

TEST(Banners, AskForAnInterstitialAtMostOnceIn45Seconds) {
  ShellApp app(withGame(Value::Map{}, {{"ctx", "desktop"}, {"gas", "true"}, {"stg", "noScale"}}));
  std::vector<platform::Point> slots;
  std::vector<std::string> locations;
  shell::hooks().showInGameAd = [&](int x, int y) { slots.emplace_back(x, y); };
  shell::hooks().checkOverlays = [&](const std::string& location) { locations.push_back(location); };
  app.stage().resize(1024, 590);
  app.startAndLoad();
  // The fraction is cut off, giving x 100. The stage is 10 short of 600 under noScale, so the game
  // sits 5 higher and the banner's y of 200 becomes 195.
  app.probe().call("send", {"qvShowAd", Value::List{100.7, 200}});
  app.stage().wait(44s);
  app.probe().call("send", {"qvShowAd", Value::List{100, 200}});
  // Now 46 seconds after the first banner. The request at 44 was turned down and did not start the
  // 45 seconds again, or this one would be refused too.
  app.stage().wait(2s);
  app.probe().call("send", {"qvShowAd", Value::List{100, 200}});
  // The limit applies to the interstitial alone: the banner is shown on each of the three
  // requests, while only the first and the last bring up an overlay.
  EXPECT_THAT(slots, ElementsAre(platform::Point(100, 195), platform::Point(100, 195), platform::Point(100, 195)));
  EXPECT_THAT(locations, ElementsAre("message", "message"));
  EXPECT_TRUE(app.logged("Ad already shown within the last 45 seconds."));
}

}  // namespace
