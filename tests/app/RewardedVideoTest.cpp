// A player finishes an arcade level of the real game, hosted by the real shell, and is offered a video for tripled
// stars: they watch it, decline it, close it early, or the network fails to play it. Each time the game gives the
// stars once, and takes the player's taps again afterwards.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/model/TPlayer.h"
#include "game/play/GameScreen.h"
#include "game/runtime/Global.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/display/Movie.h"
#include "platform/display/Viewport.h"
#include "platform/native/Extension.h"
#include "platform/native/Protocol.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/RewardAdManager.h"
#include "shell/adservices/SimulatedAdvertCard.h"
#include "shell/adservices/SimulatedSdk.h"
#include "tests/app/HostedLevel.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/PlayRobot.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::Value;
using shell::adservices::RewardAdManager;
using shell::adservices::RewardMovies;
using Which = RewardMovies::Which;
using namespace std::chrono_literals;

// The arcade level that each test here starts on. With a network that has a video to play,
// finishing it brings the offer.
constexpr int kLevelWithAnOffer = 6;

/// The extension id of the SDK of the table's network with this key.
consteval std::string_view sdkOf(std::string_view key) { return shell::adservices::adNetwork(key).sdk; }

// Each test picks its networks and their outcomes through a launch, plays the level to its end and
// checks the stars with `expectStars`. The helpers look up the reward manager and the SDK anew on
// each call, so no pointer to them is kept between steps.
struct RewardedLevel : support::HostedLevel {
  void launch(std::map<std::string, std::string> settings, Value::Map extensions) {
    HostedLevel::launch(std::move(settings), std::move(extensions), kLevelWithAnOffer);
  }

  // `seconds` is how long the advert plays. With the default of 3, a test that waits 1 s finds the
  // card still up, and 3 s more take it past its end.
  static Value::Map simulated(const char* outcome, int seconds = 3) {
    return Value::Map{{"simulation", "advert"}, {"outcome", outcome}, {"seconds", seconds}};
  }
  /// HyprMX, which asks the AdMob SDK for the advertising identifier before it starts.
  void launchWithTheNetwork(const char* outcome) {
    launch({{"hyp", "distributorId,d;propertyId,p"}},
           {{std::string(sdkOf("hyp")), simulated(outcome)}, {std::string(sdkOf("adm")), simulated("complete")}});
  }

  /// Continues the arcade and finds everything, until the level is over.
  void finishTheLevel() {
    // Either sign ends the play: the offer when a video is ready, the stars when there is none.
    // With only one of them, the tests of the other kind would not see that the level is over.
    playTheLevel([] { return offered() || starsShown(); });
  }

  // The cast gives null when the context holds no manager or one of another type. `onStage` reads
  // that as no movie showing, so `offered` can be asked while the level is still being played.
  static RewardAdManager* manager() { return dynamic_cast<RewardAdManager*>(shell::context().rewardAdManager.get()); }
  static bool onStage(Which which) { return manager() && manager()->movies().onStage(which); }
  static bool offered() { return onStage(Which::OptIn); }
  // These texts fit a player who began with no stars: 0 + 3 or 0 + 1. A launch with stars already
  // in the profile would show other totals, and the end of a level without an offer would go
  // unnoticed.
  static bool starsShown() {
    return support::HeadlessStage::findText("Your Stars: 3 (+3)") ||
           support::HeadlessStage::findText("Your Stars: 1 (+1)");
  }
  void press(Which which, const std::string& name) {
    // The manager is used without the null check of `onStage`, so call this only once a reward
    // movie is known to exist. A failed assertion leaves this helper alone; the calling test goes
    // on.
    const auto button = manager()->movies().movie(which)->getChildByName(name);
    ASSERT_NE(button, nullptr) << name;
    app->stage().tap(*button);
  }
  static shell::adservices::SimulatedAdvertCard* card() {
    // Null stands for two cases: the `hyp` SDK is not there, or it is there and shows no advert.
    auto* sdk =
        dynamic_cast<shell::adservices::SimulatedSdk*>(platform::extensions().context(std::string(sdkOf("hyp"))));
    return sdk ? sdk->card() : nullptr;
  }
  /// The stars the game gave, as its result window says, and that the game takes taps again.
  void expectStars(int stars) {
    // The advert and the three reward movies have to be gone before the window and the taps are
    // judged. The limit of 20 s leaves room for a movie that closes without a tap.
    ASSERT_TRUE(app->stage().waitUntil(
        [] { return !card() && !onStage(Which::OptIn) && !onStage(Which::Success) && !onStage(Which::Failure); }, 20s));
    // From no stars, a tripled reward makes `now` 3 and the window must say "Your Stars: 3 (+3)".
    // The stored count is compared separately, so a second payment shows even when the text is
    // right.
    const int now = starsBefore + stars;
    EXPECT_NE(support::HeadlessStage::findText(fmt::format("Your Stars: {} (+{})", now, stars)), nullptr);
    EXPECT_EQ(support::stars(), now) << "given once";
    ASSERT_NE(app->root().gpuDisplayReference(), nullptr);
    EXPECT_TRUE(app->root().gpuDisplayReference()->touchable) << "the game takes taps again";
    EXPECT_TRUE(support::windowOpen());
  }
};

TEST_F(RewardedLevel, AWatchedVideoTriplesTheStars) {
  launchWithTheNetwork("complete");
  finishTheLevel();
  ASSERT_TRUE(offered());
  EXPECT_FALSE(app->root().gpuDisplayReference()->touchable) << "the offer covers the game";
  support::HeadlessStage::screenshot("rewarded-video-offer");
  press(Which::OptIn, "sureButton");
  support::HeadlessStage::screenshot("rewarded-video-claim");
  press(Which::OptIn, "btn_claimReward");
  app->stage().wait(1s);
  ASSERT_NE(card(), nullptr);
  support::HeadlessStage::screenshot("rewarded-video-simulated-advert");
  // The card was already up after the first second, so 3 s more take the 3-second advert past its
  // end.
  app->stage().wait(3s);
  ASSERT_TRUE(manager()->movies().onStage(Which::Success));
  support::HeadlessStage::screenshot("rewarded-video-success");
  press(Which::Success, "btn_closeConfirmation");
  expectStars(3);
  support::HeadlessStage::screenshot("window-summary-tripled");
}

TEST_F(RewardedLevel, ADeclinedVideoGivesTheUsualStar) {
  launchWithTheNetwork("complete");
  finishTheLevel();
  ASSERT_TRUE(offered());
  press(Which::OptIn, "noThanksButton");
  support::HeadlessStage::screenshot("rewarded-video-decline");
  press(Which::OptIn, "btn_cancel");
  press(Which::OptIn, "btn_cancel");
  expectStars(1);
}

TEST_F(RewardedLevel, AVideoClosedEarlyGivesTheUsualStar) {
  launchWithTheNetwork("complete");
  finishTheLevel();
  press(Which::OptIn, "sureButton");
  press(Which::OptIn, "btn_claimReward");
  app->stage().wait(1s);
  ASSERT_NE(card(), nullptr);
  // About 1 s of the 3-second advert has passed, so this tap cuts it short and the failure movie
  // follows instead of the success one.
  app->stage().tap(card()->closeButton());
  app->stage().wait(1s);
  ASSERT_TRUE(manager()->movies().onStage(Which::Failure));
  support::HeadlessStage::screenshot("rewarded-video-failure");
  // No button is pressed here: the failure movie has to leave by itself, and `expectStars` then
  // waits until it is gone.
  app->stage().wait(RewardAdManager::kCloseAfter);
  expectStars(1);
}

TEST_F(RewardedLevel, AVideoTheNetworkFailsToPlayGivesTheUsualStar) {
  launchWithTheNetwork("fail");
  finishTheLevel();
  press(Which::OptIn, "sureButton");
  press(Which::OptIn, "btn_claimReward");
  app->stage().wait(1s);
  EXPECT_EQ(card(), nullptr);
  // With no advert to sit through, the failure movie is up within the second waited above, and its
  // button can be pressed at once.
  press(Which::Failure, "btn_closeFailure");
  expectStars(1);
}

TEST_F(RewardedLevel, WithoutAVideoTheLevelGivesItsStarAndAnAdvertBetweenLevels) {
  // `noFill` leaves the level without a video to offer, while `zap` has an advert to show between
  // levels. Its 30 seconds leave time to look at the card before it closes.
  launch({{"hyp", "distributorId,d;propertyId,p"}, {"zap", "key"}},
         {{std::string(sdkOf("hyp")), simulated("noFill")},
          {std::string(sdkOf("adm")), simulated("complete")},
          {std::string(sdkOf("zap")), simulated("complete", 30)}});
  finishTheLevel();
  EXPECT_FALSE(offered());
  auto* heyzap =
      dynamic_cast<shell::adservices::SimulatedSdk*>(platform::extensions().context(std::string(sdkOf("zap"))));
  ASSERT_TRUE(app->stage().waitUntil([heyzap] { return heyzap->card() != nullptr; }, 5s)) << "an interstitial";
  support::HeadlessStage::screenshot("interstitial-simulated-advert");
  EXPECT_EQ(support::HeadlessStage::objectAt({100, 100})->parent(), heyzap->card()) << "it takes the taps meanwhile";
  app->stage().wait(30s);
  EXPECT_EQ(heyzap->card(), nullptr) << "it closes by itself";
  expectStars(1);
}

TEST_F(RewardedLevel, ThroughTheConnectorTheGamesOwnQuestionFindsNoVideo) {
  launch({{"vyk", "includeSuccess,true;includeHelper,true;includeNeutral,true"}},
         {{"com.vyk.airconnector", simulated("complete")}});
  finishTheLevel();
  EXPECT_FALSE(offered());
  expectStars(1);
  // A game that names the kind of video gets one from the connector, and the stars for it.
  ASSERT_TRUE(
      app->host().callByName(protocol::calls::isRewardedVideoAvailable, {"achievement", "Bonus", "", ""}).asBool());
  // The request names no kind of video; the question before it did, so the two calls belong
  // together in this order.
  app->host().callByName(protocol::calls::requestRewardedVideo, {});
  app->stage().wait(1s);
  auto* sdk = dynamic_cast<shell::adservices::SimulatedSdk*>(platform::extensions().context("com.vyk.airconnector"));
  ASSERT_NE(sdk->card(), nullptr);
  app->stage().wait(3s);
  EXPECT_EQ(sdk->card(), nullptr);
  // From no stars this is 1 + 3 = 4. A video paid twice would make it 7.
  EXPECT_EQ(support::stars(), starsBefore + 4) << "the level's star, and the video's three once";
  EXPECT_TRUE(app->root().gpuDisplayReference()->touchable);
}

TEST_F(RewardedLevel, ThroughTheConnectorAClosedVideoPaysNothing) {
  launch({{"vyk", "includeSuccess,true"}}, {{"com.vyk.airconnector", simulated("closeEarly")}});
  finishTheLevel();
  expectStars(1);
  ASSERT_TRUE(
      app->host().callByName(protocol::calls::isRewardedVideoAvailable, {"achievement", "Bonus", "", ""}).asBool());
  app->host().callByName(protocol::calls::requestRewardedVideo, {});
  app->stage().wait(4s);
  // From no stars this is 1 + 1 = 2, against the 4 that a video watched to its end leads to.
  EXPECT_EQ(support::stars(), starsBefore + 2) << "the level's star, and the failure's single one";
}

}  // namespace
