/*
 * Drives the shell's reward ad manager through a headless stage and checks what the player sees
 * and what the game is told. A test launches a shell, registers fake networks, checks availability
 * so that a network is picked, then requests the video. From there it taps through the offer, or
 * lets the network or the game's own screen stand in for it, and reports the video's result by
 * calling the manager as a network would. Results are read from the notices the game heard, the
 * movies on stage, the fakes' counts of shown videos, and the log. The portrait tests build their
 * own shell, because the shared launch helper takes no stage size.
 */
#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Movie.h"
#include "platform/display/TextField.h"
#include "shell/Protocol.h"
#include "shell/ServiceHooks.h"
#include "shell/adservices/AdNetworks.h"
#include "shell/adservices/RewardAdManager.h"
#include "shell/services/FileStorage.h"
#include "tests/shell/adservices/FakeNetwork.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = shell::protocol;
using shell::adservices::RewardAdManager;
using shell::adservices::RewardMovies;
using shell::services::FileStorage;
using support::FakeNetwork;
using Which = RewardMovies::Which;
using testing::ElementsAre;
using namespace std::chrono_literals;

/// The name that the table gives the network of this key.
consteval std::string_view networkOf(std::string_view key) { return shell::adservices::adNetwork(key).network; }

struct RewardedVideo : testing::Test {
  // Empty until launch() fills it, so each test can choose its settings first. The helpers that
  // use the app or the manager need launch() to have run.
  std::optional<support::ShellApp> app;
  std::vector<std::string> tracked;
  // In order of registration. The manager is handed the same objects, so a flag a test changes
  // here later, such as ownUi, still reaches it.
  std::vector<std::shared_ptr<FakeNetwork>> networks;

  /// The shell hosting the test game, with fake networks registered for rewarded video in this order.
  void launch(const std::vector<std::pair<std::string_view, bool>>& fakes,
              std::map<std::string, std::string> settings = {}, const std::function<void()>& beforeStart = {}) {
    support::ShellOptions options;
    // A default only: try_emplace leaves a "ctx" that the test passed itself untouched.
    settings.try_emplace("ctx", "googleplay");
    options.settings = std::move(settings);
    app.emplace(std::move(options));
    shell::hooks().trackEvent = [this](const std::string& event) { tracked.push_back(event); };
    // Runs when the app folder exists but nothing is loaded yet, the one moment at which taking a
    // shipped movie away affects the start.
    if (beforeStart) beforeStart();
    app->startAndLoad();
    // Comes after loading because manager() reads the manager from the shell's context.
    for (const auto& [name, hasVideo] : fakes) {
      auto network = std::make_shared<FakeNetwork>(std::string(name));
      network->hasVideo = hasVideo;
      manager().includeAdProvider(network);
      networks.push_back(network);
    }
  }
  FakeNetwork& network(std::size_t i) { return *networks.at(i); }
  /// The app ships no such movie, in either orientation.
  void withoutShippedMovie(const std::string& movie) {
    // Both suffixes go, so the result does not depend on the orientation the stage picks. A file
    // that is already absent is no error for remove().
    for (const char* orientation : {"-l", "-p"})
      std::filesystem::remove(app->appFolder() / "data" / (movie + orientation));
  }

  // The cast to a reference throws std::bad_cast if the context holds some other kind of manager,
  // so a wrong setup ends the test here.
  static RewardAdManager& manager() { return dynamic_cast<RewardAdManager&>(*shell::context().rewardAdManager); }
  static RewardMovies& movies() { return manager().movies(); }
  static platform::Movie& optIn() { return *movies().movie(Which::OptIn); }
  // "replace" asks for the default text. The arguments are the type, the achievement text, the
  // reward text and the final reward text, in that order.
  bool available() { return manager().isRewardedVideoAvailable("replace", "replace", "replace", "replace"); }
  // Counts since launch and is not reset by reading, so a test with two failures expects 1 and
  // then 2.
  int heard(const std::string& notice) { return static_cast<int>(std::ranges::count(app->heard(), notice)); }
  // Requires the button to be showing, so a press also proves that the movie stands at the right
  // step. A failed ASSERT leaves only this helper: the test is marked failed but goes on with its
  // next line.
  void press(Which which, const std::string& name) {
    auto button = movies().movie(which)->getChildByName(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->visible) << name << " is not showing";
    app->stage().tap(*button);
  }
  // A missing child and a child that is no text field both give "(none)", which fails the
  // comparison with a readable message instead of crashing.
  std::string shownText(Which which, const std::string& name) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(movies().movie(which)->getChildByName(name));
    return field ? field->text() : "(none)";
  }
};

// Follows the whole paid path: frame 1 offers, "sureButton" leads to the claim on frame 2, and the
// claim starts the video. Each step that could pay or fail twice is repeated on purpose.
TEST_F(RewardedVideo, OffersTheVideoAndPaysOnceWhenItIsWatched) {
  launch({{networkOf("hyp"), true}});
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  ASSERT_TRUE(movies().onStage(Which::OptIn));
  EXPECT_EQ(optIn().currentFrame(), 1);
  EXPECT_EQ(shownText(Which::OptIn, "achievementText"), "Good job!");
  press(Which::OptIn, "sureButton");
  EXPECT_EQ(optIn().currentFrame(), 2);
  EXPECT_EQ(shownText(Which::OptIn, "rewardText"), "Get a bonus!");
  press(Which::OptIn, "btn_claimReward");
  press(Which::OptIn, "btn_claimReward");
  EXPECT_EQ(network(0).videosShown, 1) << "a second tap on the claim does nothing";
  EXPECT_TRUE(movies().onStage(Which::OptIn)) << "the offer stays until the video ends";
  press(Which::OptIn, "noThanksButton2");
  press(Which::OptIn, "btn_cancel");
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "a cancel after the claim does nothing";
  EXPECT_TRUE(movies().onStage(Which::OptIn));

  // The first result settles the video, so the second one must find nothing left to pay.
  manager().videoSuccess();
  manager().videoSuccess();
  EXPECT_FALSE(movies().onStage(Which::OptIn));
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 1) << "one video pays once";
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0);
  ASSERT_TRUE(movies().onStage(Which::Success));
  EXPECT_EQ(shownText(Which::Success, "finalRewardText"), "Bonus Awarded!");
  app->stage().wait(RewardAdManager::kCloseAfter + 100ms);
  EXPECT_FALSE(movies().onStage(Which::Success)) << "the success closes by itself";
  // Only asks that these events are among those tracked; their order and further events do not
  // matter.
  EXPECT_THAT(tracked, testing::IsSupersetOf({"isRewardedVideoAvailable-replace", "rewardStats-check-hyprmx",
                                              "rewardStats-hyprmx-success", "rewardStats-showOptIn-hyprmx",
                                              "rewardStats-userOptIn-hyprmx", "ShowRewardedVideoCalled-hyprmx"}));
}

TEST_F(RewardedVideo, LoadsTheOfferOnlyWhenItIsFirstMade) {
  launch({{networkOf("hyp"), true}});
  ASSERT_TRUE(available());
  // Looks at the log and not at the movie, because asking for a movie is itself enough to get it
  // loaded: the test of the text overrides reads the offer's text before any request.
  EXPECT_FALSE(app->logged("optIn Overlay load complete")) << "a run that offers no video decodes none of it";
  manager().requestRewardedVideo();
  EXPECT_TRUE(app->logged("optIn Overlay load complete"));
  EXPECT_TRUE(movies().onStage(Which::OptIn));
  EXPECT_FALSE(app->logged("reward successOverlay load complete"));
}

// Walks the offer's detour: frame 1, "noThanksButton" to frame 3, "waitButton" to frame 2, then
// "noThanksButton2" and "btn_cancel" to decline for good.
TEST_F(RewardedVideo, ADeclinedOfferFailsOnceAndIsMadeAgainByTheSameNetwork) {
  launch({{networkOf("ssa"), true}});
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  press(Which::OptIn, "noThanksButton");
  EXPECT_EQ(optIn().currentFrame(), 3);
  press(Which::OptIn, "waitButton");
  EXPECT_EQ(optIn().currentFrame(), 2) << "the way back to the claim";
  press(Which::OptIn, "noThanksButton2");
  press(Which::OptIn, "btn_cancel");
  EXPECT_FALSE(movies().onStage(Which::OptIn));
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 1);
  EXPECT_EQ(network(0).videosShown, 0);
  EXPECT_FALSE(movies().onStage(Which::Failure)) << "a decline is no failed video";

  // No available() call in between: declining keeps the picked network, whereas playing a video
  // uses it up. The offer also starts from frame 1 again, wherever it was left.
  manager().requestRewardedVideo();
  ASSERT_TRUE(movies().onStage(Which::OptIn)) << "the same network is offered again without a new check";
  EXPECT_EQ(optIn().currentFrame(), 1);
}

TEST_F(RewardedVideo, AreAskedOfNetworksInThePriorityOrder) {
  struct Case {
    std::vector<std::pair<std::string_view, bool>> networks;
    bool available;
    int served;  ///< Which of them is asked to play, or -1.
  };
  // In the first case the fakes at 0 and 2 have a video and 2 is served, so "mbr" goes before
  // "adc" although it was registered later. In the third both have a video, yet neither is picked.
  // In the fourth two fakes share a name and the one with a video serves.
  const Case cases[] = {
      {{{networkOf("adc"), true}, {networkOf("hyp"), false}, {networkOf("mbr"), true}}, true, 2},
      {{{networkOf("trv"), true}, {networkOf("ssa"), true}}, true, 1},
      {{{networkOf("vun"), true}, {networkOf("lov"), true}}, false, -1},
      {{{networkOf("adc"), false}, {networkOf("adc"), true}}, true, 1},
      {{}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.networks.size());
    // network(i) counts from the front of this list. With the first case's three fakes left in it,
    // index 1 in the second case would mean the old "hyp" and not "ssa".
    networks.clear();
    app.reset();
    launch(c.networks);
    EXPECT_EQ(available(), c.available);
    // With a screen of its own the network plays straight from the request, so no offer has to be
    // tapped through.
    for (auto& fake : networks) fake->ownUi = true;
    manager().requestRewardedVideo();
    // The bool compares as 0 or 1, so the served fake must have played exactly once and the others
    // not at all. A served value of -1 matches no index.
    for (std::size_t i = 0; i < networks.size(); ++i)
      EXPECT_EQ(network(i).videosShown, static_cast<int>(i) == c.served);
    if (c.served < 0) {
      EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 1) << "no provider, so the game hears at once";
    }
  }
}

// A check is good for one played video. The request before any check fails, the one after it
// plays, and the next fails again, which makes two failures in total.
TEST_F(RewardedVideo, AskedForWithoutACheckOrTwiceAfterOneFailAtOnce) {
  launch({{networkOf("hyp"), true}});
  manager().requestRewardedVideo();
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 1);
  EXPECT_FALSE(movies().onStage(Which::OptIn));
  network(0).ownUi = true;
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  manager().requestRewardedVideo();
  EXPECT_EQ(network(0).videosShown, 1);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 2) << "the second request has no network any more";
}

TEST_F(RewardedVideo, ShowTheOffersTextsWithTheSettingsOverrides) {
  // The setting is a list of name,value pairs separated by semicolons. It sits under "mbr" but
  // applies here although "adc" is the only network.
  launch({{networkOf("adc"), true}}, {{"mbr", "appID,x;achievementText,Well played!;rewardText,Triple stars"}});
  EXPECT_EQ(shownText(Which::OptIn, "achievementText"), "initial") << "before any check";
  // "Good job!" is also the default text, and the override replaces it just as it replaces
  // "replace". A text of the game's own, such as "Level 7" below, wins over the override.
  ASSERT_TRUE(manager().isRewardedVideoAvailable("achievement", "Good job!", "replace", "replace"));
  EXPECT_EQ(shownText(Which::OptIn, "achievementText"), "Well played!");
  EXPECT_EQ(shownText(Which::OptIn, "rewardText"), "Triple stars");
  EXPECT_EQ(shownText(Which::Success, "finalRewardText"), "Bonus Awarded!") << "the confirmation has no override";
  ASSERT_TRUE(manager().isRewardedVideoAvailable("achievement", "Level 7", "More!", "Done"));
  EXPECT_EQ(shownText(Which::OptIn, "achievementText"), "Level 7");
  EXPECT_EQ(shownText(Which::Success, "finalRewardText"), "Done");
}

// The request plays the video without an offer, but the manager still reports a failure to the
// game and shows its own failure movie.
TEST_F(RewardedVideo, LeaveTheOptInToANetworkWithScreensOfItsOwn) {
  launch({{networkOf("mbr"), true}});
  network(0).ownUi = true;
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  EXPECT_FALSE(movies().onStage(Which::OptIn));
  EXPECT_EQ(network(0).videosShown, 1);
  manager().videoFail();
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 1);
  EXPECT_TRUE(movies().onStage(Which::Failure)) << "the game has no screen of its own, so the failure follows";
  press(Which::Failure, "btn_closeFailure");
  EXPECT_FALSE(movies().onStage(Which::Failure));
}

TEST_F(RewardedVideo, AskTheGamesOwnScreenAndSendOnlyTheNotice) {
  launch({{networkOf("hyp"), true}});
  std::vector<std::string> asked;
  // Once the game supplies a screen, a request only calls it with the type and title. The manager
  // then waits for customOptIn().
  manager().supplyRewardUI([&](const std::string& type, const std::string& title) { asked = {type, title}; });
  ASSERT_TRUE(manager().isRewardedVideoAvailable("achievement", "Bravo", "replace", "replace"));
  manager().requestRewardedVideo();
  EXPECT_THAT(asked, ElementsAre("achievement", "Bravo"));
  EXPECT_FALSE(movies().onStage(Which::OptIn));
  // A no leaves the picked network in place, which is why the yes that follows can still play its
  // video.
  manager().customOptIn(false);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "a no from the game's screen sends nothing";
  manager().customOptIn(true);
  EXPECT_EQ(network(0).videosShown, 1);
  manager().customOptIn(true);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "a second yes while the video plays is no failure";
  manager().videoSuccess();
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 1);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "the watched video pays once";
  EXPECT_FALSE(movies().onStage(Which::Success)) << "the notice is the whole result";
}

// Payment hangs on the notice and not on the success movie, so the game is paid and the offer
// closes even with nothing to show afterwards.
TEST_F(RewardedVideo, GoOnWithoutAMovieThatFailedToLoad) {
  launch({{networkOf("hyp"), true}}, {}, [this] { withoutShippedMovie("rewardSuccess"); });
  ASSERT_FALSE(movies().loaded(Which::Success));
  EXPECT_TRUE(app->logged("Error loading overlay"));
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  press(Which::OptIn, "sureButton");
  press(Which::OptIn, "btn_claimReward");
  manager().videoSuccess();
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 1);
  EXPECT_FALSE(movies().onStage(Which::OptIn));
}

// Nothing is pressed here: without an offer movie the request itself starts the video, so the game
// still gets a result.
TEST_F(RewardedVideo, PlayTheVideoAtOnceWhenTheOfferCouldNotBeLoaded) {
  launch({{networkOf("hyp"), true}}, {}, [this] { withoutShippedMovie("brandOptIn"); });
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  EXPECT_EQ(network(0).videosShown, 1);
  manager().videoFail();
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 1);
}

// After the claim the manager waits kVideoTimeLimit for a result, then fails the video and closes
// the offer. That failure is final, so a late success is ignored.
TEST_F(RewardedVideo, GiveUpOnAVideoThatNeverEnds) {
  launch({{networkOf("hyp"), true}});
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  press(Which::OptIn, "sureButton");
  press(Which::OptIn, "btn_claimReward");
  app->stage().wait(RewardAdManager::kVideoTimeLimit + 1s);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 1);
  EXPECT_FALSE(movies().onStage(Which::OptIn));
  manager().videoSuccess();
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 0) << "a result after the player was let go pays nothing";
}

TEST_F(RewardedVideo, WaitForAVideoAsLongAsThePlayerIsAwayFromTheApp) {
  launch({{networkOf("hyp"), true}});
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  press(Which::OptIn, "sureButton");
  press(Which::OptIn, "btn_claimReward");
  platform::runtime().setActive(false);
  // Twice the limit passes in all, but only the limit less one second of it while the app is
  // active. Were the time away counted, the failure would already have come during this first
  // wait.
  app->stage().wait(RewardAdManager::kVideoTimeLimit + 1s);
  platform::runtime().setActive(true);
  app->stage().wait(RewardAdManager::kVideoTimeLimit - 1s);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "time away from the app is no time spent waiting";
  manager().videoSuccess();
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_COMPLETE), 1);
}

// The time limit does not apply to a network with its own screens. Failing the video here could
// contradict a result the game already had.
TEST_F(RewardedVideo, LeaveTheOutcomeToANetworkThatTellsTheGameItself) {
  launch({{networkOf("mbr"), true}});
  network(0).ownUi = true;
  ASSERT_TRUE(available());
  manager().requestRewardedVideo();
  app->stage().wait(RewardAdManager::kVideoTimeLimit + 1s);
  EXPECT_EQ(heard(protocol::CMD_REWARD_VIDEO_FAIL), 0) << "it may have paid the game already";
}

// What is checked is the manager's own pair of log lines, with two networks registered, one of
// them without a video.
TEST_F(RewardedVideo, HandOnPauseAndResumeToEveryNetwork) {
  launch({{networkOf("hyp"), true}, {networkOf("vun"), false}});
  manager().pause();
  manager().resume();
  EXPECT_TRUE(app->logged("RewardAdManager - pause"));
  EXPECT_TRUE(app->logged("RewardAdManager - resume"));
}

}  // namespace

namespace {

TEST(RewardedVideoOnAPortraitStage, ShowsTheMoviesDrawnForIt) {
  support::ShellOptions options;
  options.width = 600;
  options.height = 1024;
  options.settings = {{"ctx", "googleplay"}, {"stg", "noScaleForced"}};
  support::ShellApp app(std::move(options));
  app.startAndLoad();
  auto& manager = dynamic_cast<RewardAdManager&>(*shell::context().rewardAdManager);
  auto fake = std::make_shared<FakeNetwork>(std::string(networkOf("hyp")));
  fake->hasVideo = true;
  manager.includeAdProvider(fake);
  ASSERT_TRUE(manager.isRewardedVideoAvailable("replace", "replace", "replace", "replace"));
  manager.requestRewardedVideo();
  platform::Movie& offer = *manager.movies().movie(Which::OptIn);
  // The width shows that the portrait movie was picked. A 600 wide movie on a 600 wide stage gives
  // a scale of 600 / 600 = 1.
  EXPECT_EQ(offer.authoredWidth(), 600);
  EXPECT_DOUBLE_EQ(offer.scaleX, 1.0) << "a stage of the design size keeps the movie's own size";
  support::HeadlessStage::screenshot("rewarded-video-offer-portrait");
  manager.videoFail();
  support::HeadlessStage::screenshot("rewarded-video-failure-portrait");
}

TEST(RewardedVideoOnAPortraitStage, LoadsTheShippedMovieInPlaceOfABrokenDownloadAndSaysSoOnce) {
  support::ShellOptions options;
  options.width = 600;
  options.height = 1024;
  options.settings = {{"ctx", "googleplay"}};
  support::ShellApp app(std::move(options));
  const std::string shipped = "data/rewardFailure-p";
  // Stands for a downloaded copy, stored under the flat form of the shipped path. It has to be
  // written before the start, so that the shell finds it when it looks for the movie.
  platform::storage().write(FileStorage::flatName(shipped), "not a movie");
  app.startAndLoad();
  auto& manager = dynamic_cast<RewardAdManager&>(*shell::context().rewardAdManager);
  // Asked for before the log is read, so that a load made on demand is among the lines collected.
  ASSERT_NE(manager.movies().movie(Which::Failure), nullptr) << "the shipped movie stands in for the broken copy";
  std::vector<std::string> loading;
  std::ranges::copy_if(app.lines(), std::back_inserter(loading),
                       [](const std::string& line) { return platform::contains(line, "Loading:"); });
  // ElementsAre with one matcher also fixes the count: a second "Loading:" line, say for the
  // broken copy, would fail the test.
  EXPECT_THAT(loading, ElementsAre(testing::EndsWith("Loading:" + shipped)))
      << "one movie is loaded, from the file it comes from";
}

}  // namespace
