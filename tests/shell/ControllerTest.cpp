/*
 * Follows the controller between the app's events and the running game: losing and regaining
 * focus, the back key, quitting and the test console. Each test starts a ShellApp with its
 * settings, loads the test game, raises an event, and reads which notices the game heard, and in
 * what order. Time moves only as the tests wait on the stage, which is how the delay before a
 * resume is measured.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/native/Protocol.h"
#include "shell/ServiceHooks.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::Value;
using support::ShellApp;
using support::ShellOptions;
using testing::ElementsAre;
using namespace std::chrono_literals;

// The "ark" context is only a default: try_emplace leaves a "ctx" given by the test as it is, so
// the console tests really run with "desktop".
ShellOptions with(std::map<std::string, std::string> settings, Value testGame = Value::Map{}) {
  ShellOptions options;
  options.settings = std::move(settings);
  options.settings.try_emplace("ctx", "ark");
  options.testGame = std::move(testGame);
  return options;
}

/// The notices after the handshake.
std::vector<std::string> notices(ShellApp& app) {
  auto heard = app.heard();
  // Drops the first two notices, which belong to the handshake. The game must have heard at least
  // two, so this is called only after a completed load.
  heard.erase(heard.begin(), heard.begin() + 2);
  return heard;
}

TEST(Focus, LostTwiceAndRegainedPausesOnceAndResumesAQuarterSecondLater) {
  ShellApp app(with({}));
  std::vector<std::string> tracked;
  shell::hooks().trackEvent = [&](const std::string& event) { tracked.push_back(event); };
  app.startAndLoad();
  platform::runtime().setActive(false);
  // Signals the loss a second time while the app is already inactive. One pausing notice and one
  // tracked event must be all that comes of it.
  platform::runtime().deactivated.emit();
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_GAME_PAUSING));
  EXPECT_EQ(app.probe().call("paused"), true);
  platform::runtime().setActive(true);
  // At 200 ms the resume has not come; 100 ms later, at 300, it has. The two waits close in on the
  // quarter second.
  app.stage().wait(200ms);
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_GAME_PAUSING));
  app.stage().wait(100ms);
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_GAME_PAUSING, protocol::CONTAINER_GAME_RESUMED));
  EXPECT_THAT(tracked, ElementsAre("GameDeactivate"));
}

TEST(Focus, LostAgainBeforeTheResumeKeepsTheGamePaused) {
  ShellApp app(with({}));
  app.startAndLoad();
  platform::runtime().setActive(false);
  platform::runtime().setActive(true);
  // Shorter than the quarter second, so the resume is still pending when focus goes again. The
  // long wait afterwards shows that it was called off: the game hears two pausings and no resume.
  app.stage().wait(100ms);
  platform::runtime().setActive(false);
  app.stage().wait(1s);
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_GAME_PAUSING, protocol::CONTAINER_GAME_PAUSING));
  EXPECT_EQ(app.probe().call("paused"), true);
}

TEST(Focus, RegainedWithTapToResumeWaitsForTheTap) {
  ShellApp app(with({{"tap", "true"}}));
  app.startAndLoad();
  platform::runtime().setActive(false);
  platform::runtime().setActive(true);
  app.stage().wait(1s);
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_GAME_PAUSING));
  platform::Sprite* overlay = app.controller().resumeOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->bounds(), platform::Rect(0, 0, 1024, 600));
  ASSERT_NE(app.stage().findText("Tap to resume"), nullptr);
  // The text is centred as a field of 150 by 20: (1024 - 150) / 2 is 437 and (600 - 20) / 2 is
  // 290. In the portrait test the same sum gives 225 and 502.
  EXPECT_EQ(app.stage().findText("Tap to resume")->position(), platform::Point(437, 290));
  support::HeadlessStage::screenshot("shell-tap-to-resume");
  // Anywhere on the overlay will do, since it covers the whole app. This tap resumes the game at
  // once and removes the overlay.
  app.stage().tap({100, 100});
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_GAME_PAUSING, protocol::CONTAINER_GAME_RESUMED));
  EXPECT_EQ(app.controller().resumeOverlay(), nullptr);
  EXPECT_EQ(app.probe().call("taps"), 0) << "the tap went to the overlay, not the game";
}

TEST(Focus, RegainedInAPortraitAppShowsAPortraitOverlay) {
  ShellOptions options = with({{"tap", "true"}});
  options.width = 600;
  options.height = 1024;
  ShellApp app(options);
  app.startAndLoad();
  platform::runtime().setActive(false);
  platform::runtime().setActive(true);
  ASSERT_NE(app.controller().resumeOverlay(), nullptr);
  EXPECT_EQ(app.controller().resumeOverlay()->bounds(), platform::Rect(0, 0, 600, 1024));
  EXPECT_EQ(app.stage().findText("Tap to resume")->position(), platform::Point(225, 502));
}

TEST(Focus, RegainedWithTapToResumeUnderForcedNoScaleResumesByItself) {
  // The forced scaling wins over the tap setting: no overlay appears, and the game resumes after
  // the usual delay.
  ShellApp app(with({{"tap", "true"}, {"stg", "noScaleForced"}}));
  app.startAndLoad();
  platform::runtime().setActive(false);
  platform::runtime().setActive(true);
  app.stage().wait(300ms);
  EXPECT_EQ(app.controller().resumeOverlay(), nullptr);
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_GAME_PAUSING, protocol::CONTAINER_GAME_RESUMED));
}

TEST(BackKey, GoesToAGameThatAsksForIt) {
  ShellApp app(with({}, Value::Map{{"handlesBack", true}}));
  app.startAndLoad();
  // False means that the key was taken and the platform's own action is held back; true, as in the
  // next test, leaves the key to the platform.
  EXPECT_FALSE(platform::stage().pressKey(platform::Key::Back)) << "the key does nothing by itself";
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_BACK_BUTTON_PRESSED));
}

TEST(BackKey, IsLeftToThePlatformOtherwise) {
  ShellApp app(with({}));
  app.startAndLoad();
  EXPECT_TRUE(platform::stage().pressKey(platform::Key::Back));
  EXPECT_TRUE(platform::stage().pressKey(platform::Key::Escape));
  EXPECT_TRUE(notices(app).empty());
  EXPECT_TRUE(app.logged("Game is not handling handling back button events."));
}

TEST(BackKey, ClosesTheMoreGamesPageFirst) {
  ShellApp app(with({}, Value::Map{{"handlesBack", true}}));
  std::vector<std::string> page;
  shell::hooks().showMoreGamesPage = [&](const std::string&, const std::function<void()>&) { page.push_back("shown"); };
  shell::hooks().removeMoreGamesPage = [&] { page.push_back("removed"); };
  app.startAndLoad();
  app.probe().call("send", {protocol::CMD_SHOW_MORE_GAMES});
  EXPECT_TRUE(app.controller().showingMoreGames());
  // The game asks for the back key too, but the open page comes first: it closes, and the notices
  // below contain no back button event.
  EXPECT_FALSE(platform::stage().pressKey(platform::Key::Back));
  EXPECT_FALSE(app.controller().showingMoreGames());
  EXPECT_THAT(page, ElementsAre("shown", "removed"));
  EXPECT_THAT(notices(app),
              ElementsAre(protocol::CONTAINER_MORE_GAMES_SHOWING, protocol::CONTAINER_MORE_GAMES_DISMISSED));
  EXPECT_LT(app.lineIndex("Game state is:more_games"), app.lineIndex("Game state is:main_menu"));
}

TEST(BackKey, ReachesTheControllerFromTheTestConsole) {
  ShellApp app(with({{"ctx", "desktop"}}, Value::Map{{"handlesBack", true}}));
  app.startAndLoad();
  shell::TestHarness* console = app.controller().harness();
  ASSERT_NE(console, nullptr);
  ASSERT_NE(console->window(), nullptr);
  ASSERT_EQ(console->buttons()->buttons().size(), 1u);
  const auto& button = console->buttons()->buttons()[0];
  EXPECT_EQ(button->cmd->getLabel(), "Simulate Back Button");
  EXPECT_EQ(button->x, 4);
  // Emits the click directly, without a tap, so the test does not depend on where the console's
  // window lies.
  button->clicked.emit();
  EXPECT_THAT(notices(app), ElementsAre(protocol::CONTAINER_BACK_BUTTON_PRESSED));
  EXPECT_TRUE(
      app.logged("Simulating Device Back Button.  Your game must set a flag in the API in order to get this event."));
}

TEST(Quitting, TellsTheGameBeforeTheAppEnds) {
  ShellApp app(with({}));
  app.startAndLoad();
  platform::ModuleClass& probe = app.probe();
  probe.call("send", {protocol::CMD_QUIT_GAME});
  // The quitting notice reaches the game while its own command is still being handled. The game is
  // unloaded only on the next step, so its probe can still be asked here.
  EXPECT_EQ(probe.call("heard").asList().back(), protocol::CONTAINER_GAME_QUITTING);
  EXPECT_TRUE(platform::runtime().exitRequested());
  app.stage().step();
  EXPECT_FALSE(app.gameLoaded());
}

// The game quits while the host is still wiring it up, at two different points. The host must
// notice on its return, leave itself unwired and not log success.
TEST(Quitting, FromInsideTheWiringEndsTheAppCleanly) {
  const struct {
    const char* when;
    Value testGame;
  } rows[] = {
      {"in its ready handler", Value::Map{{"quitOnReady", true}}},
      {"on hearing its platform", Value::Map{{"quitOn", protocol::CMD_SET_PLATFORM}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.when);
    ShellApp app(with({}, row.testGame));
    app.startAndLoad();
    EXPECT_TRUE(platform::runtime().exitRequested());
    EXPECT_FALSE(app.host().wired());
    EXPECT_FALSE(app.logged("API created successfully."));
    app.stage().step();
    EXPECT_EQ(platform::stage().find("play"), nullptr);
  }
}

TEST(TestConsole, ShowsTheHostsLogWithErrorsInRed) {
  ShellOptions options = with({{"ctx", "desktop"}});
  // With no game to load, the start is certain to log an error, which is the line looked for
  // below.
  options.withGame = false;
  ShellApp app(options);
  app.startAndLoad();
  const auto fields = app.controller().harness()->text().fields();
  ASSERT_GE(fields.size(), 3u);
  EXPECT_EQ(fields.front()->text(), "[Sandbox Start]");
  const auto error = std::ranges::find_if(
      fields, [](platform::TextField* field) { return field->text().starts_with("[ERROR] could not load game:"); });
  // Error lines stand out by colour, size and weight; the first line shows the plain style they
  // are compared with.
  ASSERT_NE(error, fields.end());
  EXPECT_EQ((*error)->style.color, 0xFF0000u);
  EXPECT_EQ((*error)->style.fontSize, 16);
  EXPECT_TRUE((*error)->style.bold);
  EXPECT_EQ(fields.front()->style.fontSize, 10);
  EXPECT_EQ(fields.front()->style.color, platform::kBlack);
}

}  // namespace
