/*
 * Drives the shell's game services against simulated provider extensions and checks what each
 * provider was asked. Settings and a scripted config build a ShellApp; a test then starts it, acts
 * through the host, the stage or an event raised on an extension, and reads back the calls that
 * extension recorded. The helpers find an extension by id in the global registry, so the app has
 * to be set up before they are used. An event raised on an extension is followed by a stage step
 * before its effect is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/native/Extension.h"
#include "platform/native/Protocol.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/services/gameservices/GameServicesManager.h"
#include "shell/services/gameservices/LootsieService.h"
#include "shell/services/gameservices/SessionMService.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::ScriptedExtension;
using platform::Value;
using shell::services::GameServicesManager;
using support::ShellApp;
using support::ShellOptions;
using testing::ElementsAre;
using namespace std::chrono_literals;

constexpr const char* kPortal = "com.vyk.LootsieExtension";
constexpr const char* kSessions = "sdk.sessionM";
constexpr const char* kPlayGames = "sdk.googlePlayGames";
constexpr const char* kCircle = "sdk.gameCircle";

// A scripted answer is a map with the value under "result", placed beneath the name of the call it
// answers.
Value result(Value value) { return Value::Map{{"result", std::move(value)}}; }

/// Every provider's extension, simulated and willing.
Value providers(Value sessionCalls = Value::Map{{"isSupported", result(true)},
                                                {"shouldShowRewardsBadge", result(true)}}) {
  // An empty map is enough to make an extension present. The portal and the circle become active
  // without scripted answers, while the other two are given an "isSupported" of true.
  return Value::Map{
      {"extensions",
       Value::Map{
           {kPortal, Value::Map{}},
           {kSessions, Value::Map{{"calls", std::move(sessionCalls)}}},
           {kPlayGames, Value::Map{{"calls", Value::Map{{"isSupported", result(true)}, {"isSignedIn", result(true)}}}}},
           {kCircle, Value::Map{}}}}};
}

ShellOptions withProviders(Value config = providers()) {
  ShellOptions options;
  options.withServices = true;
  // Semicolons part the entries and a comma parts a key from its value. "goo" turns the game's own
  // names into the provider's, so "StoryHighscore" goes out as "CgkIboard". The timer of "90000x"
  // is read up to the "x", giving 90000 ms or 90 s.
  options.settings = {{"ctx", "googleplay"},
                      {"lts", "id,portal-key;timer,90000x"},
                      {"sem", "session-key"},
                      {"goo", "StoryHighscore,CgkIboard;level_end,CgkIwin"},
                      {"agc", "Leaderboards"}};
  options.config = std::move(config);
  return options;
}

// The id must be one the app's config simulates, as the result of the cast is used without a
// check.
ScriptedExtension& simulated(const char* id) {
  return *dynamic_cast<ScriptedExtension*>(platform::extensions().context(id));
}

/// The names of the calls an extension was asked, with their first argument when there is one.
std::vector<std::string> asked(const char* id, std::string_view only = {}) {
  // An empty filter keeps all calls. Arguments after the first are dropped, so submitScore with
  // "CgkIboard" and 1200 reads "submitScore CgkIboard"; tests that need the rest go to callsOf.
  std::vector<std::string> calls;
  for (const auto& call : simulated(id).calls) {
    if (!only.empty() && call.name != only) continue;
    calls.push_back(call.arguments.empty() ? call.name : call.name + " " + call.arguments[0].asText());
  }
  return calls;
}

TEST(GameServices, AScoreAndAnAchievementFromTheGameReachEveryProvider) {
  ShellApp app(withProviders());
  app.startAndLoad();
  ASSERT_EQ(GameServicesManager::REFERENCE()->activeServices.size(), 4u);
  std::vector<std::string> order;
  for (const auto& service : GameServicesManager::REFERENCE()->activeServices) order.push_back(service->getName());
  EXPECT_THAT(order, ElementsAre("lootsie", "sessionM", "GooglePlayGameServices", "amazongamecircle"));

  app.host().callByName(protocol::calls::submitScore, {"StoryHighscore", 1200, ""});
  // The white space around and inside the name is deliberate: it has to be stripped to "level_end"
  // before the name can be matched to "CgkIwin" or passed on.
  app.host().callByName(protocol::calls::grantAchievement, {" level\t_end\n"});

  EXPECT_THAT(asked(kPlayGames, "submitScore"), ElementsAre("submitScore CgkIboard"));
  EXPECT_EQ(simulated(kPlayGames).callsOf("submitScore").at(0).at(1).asNumber(), 1200);
  EXPECT_THAT(asked(kPlayGames, "unlockAchievement"), ElementsAre("unlockAchievement CgkIwin"));
  // The circle has no name table in its setting, so it gets the game's own name where the play
  // service gets the mapped one.
  EXPECT_THAT(asked(kCircle, "submitScore"), ElementsAre("submitScore StoryHighscore"));
  EXPECT_EQ(simulated(kCircle).callsOf("submitAchievement").at(0), (Value::List{"level_end", 100}));
  EXPECT_THAT(asked(kPortal, "showAchievementFunctionKey"), ElementsAre("showAchievementFunctionKey level_end"));
  EXPECT_THAT(asked(kSessions, "logAction"), ElementsAre("logAction level_end"));
  // The call has a single argument that is itself a list, hence the list within a list.
  EXPECT_EQ(simulated(kCircle).callsOf("create").at(0), (Value::List{Value(Value::List{"Leaderboards"})}));
}

TEST(GameServices, ALevelEndGivesThePortalTwoAwardsAndTheTimerMore) {
  ShellApp app(withProviders());
  app.startAndLoad();
  EXPECT_THAT(asked(kPortal, "initFunctionKey"), ElementsAre("initFunctionKey portal-key"));
  app.host().reportGameState("level_end");
  // One state report gives two awards in this order: the state's own name, then "levelComplete".
  EXPECT_THAT(asked(kPortal, "showAchievementFunctionKey"),
              ElementsAre("showAchievementFunctionKey level_end", "showAchievementFunctionKey levelComplete"));
  // Forgets the two level awards so that the next check sees just the timer's. The 91 s wait
  // passes the 90 s delay once and stays well short of 180 s, where a second award would fall.
  simulated(kPortal).calls.clear();
  app.stage().wait(91s);
  EXPECT_THAT(asked(kPortal, "showAchievementFunctionKey"), ElementsAre("showAchievementFunctionKey timer"))
      << "the timer sub-setting's leading number, in milliseconds";
}

// The portal awards time played: a pause of the app, or one the game asks for, holds the timer where it stood.
TEST(GameServices, TheAwardTimerStandsStillWhileTheGameIsPaused) {
  // Each entry sets or lifts one kind of pause. The first switches the whole runtime between
  // active and inactive; the second sends the command from the probe, as a game would.
  const std::pair<const char*, std::function<void(ShellApp&, bool)>> pauses[] = {
      {"the app in the background", [](ShellApp&, bool paused) { platform::runtime().setActive(!paused); }},
      {"the game's own pause",
       [](ShellApp& app, bool paused) {
         app.probe().call("send", {paused ? protocol::CMD_PAUSE_GAME : protocol::CMD_RESUME_GAME});
       }},
  };
  for (const auto& [pause, setPaused] : pauses) {
    SCOPED_TRACE(pause);
    ShellApp app(withProviders());
    app.startAndLoad();
    const auto awards = [] { return asked(kPortal, "showAchievementFunctionKey").size(); };
    // Played time adds up as 60 s, then 29 s after the resume for 89 s and no award, then 2 s more
    // for 91 s and the first. Another 90 s makes 181 s, just past the second at 180 s. The ten
    // minutes of pause would hold six awards if they counted.
    app.stage().wait(60s);
    setPaused(app, true);
    app.stage().wait(10min);
    EXPECT_EQ(awards(), 0u) << "no award while paused";
    setPaused(app, false);
    app.stage().wait(29s);
    EXPECT_EQ(awards(), 0u) << "the 60 s played before the pause count";
    app.stage().wait(2s);
    EXPECT_EQ(awards(), 1u) << "the rest of the delay after the resume";
    app.stage().wait(90s);
    EXPECT_EQ(awards(), 2u) << "then the whole delay again";
  }
}

TEST(GameServices, TheAwardTimerTakesOnlyAPositiveLeadingNumber) {
  // A missing, zero, negative or non-leading number falls back to 120 s. "4500ms" is read up to
  // its letters as 4500 ms, so 4.5 s.
  const std::pair<const char*, double> cases[] = {
      {"id,k", 120}, {"id,k;timer,0", 120}, {"id,k;timer,-5", 120}, {"id,k;timer,x5", 120}, {"id,k;timer,4500ms", 4.5}};
  for (const auto& [setting, seconds] : cases) {
    SCOPED_TRACE(setting);
    // The app is built but not started, since awardDelay is static and needs no more than the
    // setting in place.
    ShellApp app({.settings = {{"lts", setting}}});
    EXPECT_DOUBLE_EQ(shell::services::LootsieService::awardDelay().count(), seconds);
  }
}

TEST(GameServices, StoreButtonsShowOnlyOnTheMainMenu) {
  ShellOptions options = withProviders();
  options.settings.erase("sem");
  ShellApp app(options);
  app.startAndLoad();
  auto* portal = dynamic_cast<shell::services::LootsieService*>(GameServicesManager::REFERENCE()->provider("lootsie"));
  ASSERT_NE(portal, nullptr);
  app.host().reportGameState("main_menu");
  ASSERT_TRUE(portal->storeButton()->showing());
  EXPECT_EQ(portal->storeButton()->count(), "1");
  support::HeadlessStage::screenshot("shell-rewards-buttons");
  // The tap has to come while the main menu is reported, as leaving it hides the button. It clears
  // the count from 1 to 0 and opens the portal's web view once, without arguments.
  app.stage().tap(portal->storeButton()->view());
  EXPECT_EQ(portal->storeButton()->count(), "0");
  EXPECT_THAT(asked(kPortal, "showWebViewFunctionKey"), ElementsAre("showWebViewFunctionKey"));
  app.host().reportGameState("playing");
  EXPECT_FALSE(portal->storeButton()->showing());
}

TEST(GameServices, TheSecondPortalHoldsAdvertsBackUntilThreeRewardsGoUnclaimed) {
  ShellApp app(withProviders());
  app.startAndLoad();
  auto& services = *GameServicesManager::REFERENCE();
  auto* sessions = dynamic_cast<shell::services::SessionMService*>(services.provider("sessionM"));
  ASSERT_NE(sessions, nullptr);
  EXPECT_TRUE(services.disableAds());
  // Closing the first and second reward still holds adverts back, and the third lets them through:
  // disableAds goes true, true, false.
  for (int closed = 1; closed <= 3; ++closed) {
    simulated(kSessions).raise({"userAction", "achievementDismissed"});
    app.stage().step();
    EXPECT_EQ(services.disableAds(), closed < 3) << closed << " closed";
  }
  // One claimed reward sets the count back to 0, so adverts are held back again.
  simulated(kSessions).raise({"userAction", "achievementClaimed"});
  app.stage().step();
  EXPECT_TRUE(services.disableAds());
  EXPECT_EQ(sessions->rewardsClosed, 0);
}

TEST(GameServices, ThePlayServiceSignsInWhenAScoreboardIsAskedForSignedOut) {
  // Leaves the play service as the sole simulated extension and has it answer that the player is
  // signed out.
  ShellApp app(withProviders(Value::Map{
      {"extensions", Value::Map{{kPlayGames, Value::Map{{"calls", Value::Map{{"isSupported", result(true)},
                                                                             {"isSignedIn", result(false)}}}}}}}}));
  app.startAndLoad();
  // Drops the calls made during start-up, because the check below compares the whole list.
  simulated(kPlayGames).calls.clear();
  app.host().callByName(protocol::calls::displayScoreboard, {"StoryHighscore"});
  app.host().callByName(protocol::calls::submitScore, {"StoryHighscore", 10, ""});
  // Each request asks isSignedIn first and, told no, calls signIn in place of its own work. That
  // gives two pairs, and no submitScore among them.
  EXPECT_THAT(asked(kPlayGames), ElementsAre("isSignedIn", "signIn", "isSignedIn", "signIn"));
  // Both events wait for the one step below. The first must reach the game as a success command,
  // and the second switches the provider off for later requests.
  simulated(kPlayGames).raise({"scoreSubmitted", ""});
  simulated(kPlayGames).raise({"signInFailed", ""});
  app.stage().step();
  EXPECT_THAT(app.heard(), testing::Contains(protocol::CMD_SCORE_SUBMIT_SUCCESS));
  simulated(kPlayGames).calls.clear();
  app.host().callByName(protocol::calls::grantAchievement, {"level_end"});
  EXPECT_TRUE(asked(kPlayGames, "unlockAchievement").empty()) << "a failed sign-in leaves it unsupported";
}

TEST(GameServices, WithNoProvidersEveryQuestionIsNo) {
  ShellApp app({.withServices = true});
  app.startAndLoad();
  auto& services = *GameServicesManager::REFERENCE();
  EXPECT_TRUE(services.activeServices.empty());
  EXPECT_FALSE(services.disableAds());
  EXPECT_FALSE(services.hasAchievement("level_end"));
  // This one is true with no provider active, so a game can't take it as a promise that its scores
  // or achievements will reach one.
  EXPECT_TRUE(app.host().callByName(protocol::calls::usingGameServices, {}).asBool());
}

}  // namespace
