// A player of the real game, hosted by the real shell, finishes an arcade level and submits the score from the result
// window; the game services behind the composite hear of it as they would on a device, each through its own SDK.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/model/TPlayer.h"
#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "tests/app/HostedLevel.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace {

using platform::Value;
using testing::ElementsAre;
using namespace std::chrono_literals;

constexpr int kLevel = 2;

platform::ScriptedExtension& simulated(const char* id) {
  return dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(id));
}
std::vector<Value::List> asked(const char* id, std::string_view call) { return simulated(id).callsOf(call); }

struct PlayedLevel : support::HostedLevel {
  void SetUp() override {
    const auto willing = [](Value::Map calls) { return Value::Map{{"calls", std::move(calls)}}; };
    const auto gives = [](Value result) { return Value::Map{{"result", std::move(result)}}; };
    launch({{"lts", "id,portal;timer,5000"},
            {"sem", "session"},
            {"goo", "ArcadeHighscore,g-arcade"},
            {"agc", "achievements,leaderboards"},
            {"var", "showLeaderboardButtons,true"}},
           {{"com.vyk.LootsieExtension", Value::Map{}},
            {"sdk.sessionM", willing({{"isSupported", gives(true)},
                                      {"unclaimedAchievementCount", gives(1)},
                                      {"nextUnclaimedAchievement", gives("explorer")}})},
            {"sdk.googlePlayGames", willing({{"isSupported", gives(true)}, {"isSignedIn", gives(true)}})},
            {"sdk.gameCircle", Value::Map{}}},
           kLevel);
  }
};

TEST_F(PlayedLevel, TheScoreAndTheAwardsOfPlayReachEveryGameService) {
  for (const char* sdk : {"com.vyk.LootsieExtension", "sdk.sessionM", "sdk.googlePlayGames", "sdk.gameCircle"}) {
    simulated(sdk).calls.clear();
  }
  playTheLevel([] { return support::windowOpen(); });
  ASSERT_TRUE(app->stage().waitUntil([this] { return robot->press("Submit"); }, 10s)) << "the result window's button";
  app->stage().wait(1s);

  const int score = support::profile().arcade.score;
  ASSERT_GT(score, 0);
  EXPECT_THAT(asked("sdk.googlePlayGames", "submitScore"), ElementsAre(Value::List{"g-arcade", score}))
      << "to the board that the setting maps the game's to";
  EXPECT_THAT(asked("sdk.googlePlayGames", "showLeaderboard"), ElementsAre(Value::List{"g-arcade"}));
  EXPECT_THAT(asked("sdk.gameCircle", "submitScore"), ElementsAre(Value::List{"ArcadeHighscore", score}));
  EXPECT_THAT(asked("sdk.gameCircle", "showLeaderboardOverview"), testing::SizeIs(1));
  // The portal awards the time played, and only that: the game reports no level end of its own.
  const auto awards = asked("com.vyk.LootsieExtension", "showAchievementFunctionKey");
  ASSERT_FALSE(awards.empty()) << "the level took more than the award timer's 5 s";
  EXPECT_THAT(awards, testing::Each(Value::List{"timer", ""}));
  EXPECT_TRUE(asked("sdk.sessionM", "presentAchievement").empty()) << "not while the game is played";

  // Back on the menu, the second portal presents the reward that play has earned.
  ASSERT_TRUE(tapOn("MAIN MENU"));
  ASSERT_TRUE(app->stage().waitUntil([] { return !support::fading() && onMainMenu(); }, 30s));
  EXPECT_THAT(asked("sdk.sessionM", "presentAchievement"), testing::SizeIs(1));
}

}  // namespace
