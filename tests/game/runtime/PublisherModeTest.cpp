/*
 * Checks how the publisher setting picks a mode and what that mode does with calls made on the
 * game's shell bridge. The first tests pin the rules for reading settings. The Forwarding fixture
 * builds a new game for each mode and compares the commands that reach a recording shell, or the
 * log lines written without one. The Hosted fixture keeps one connected game and sends it shell
 * messages to see their effect on stars, sound and repeated requests. In both fixtures InitLib and
 * exposeTo come before the handshake, since the recording shell talks to the game through the
 * exposed class.
 */
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "game/model/StarReward.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/qvgameapi/QVGameAPI.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/native/ModuleInterface.h"
#include "platform/native/Protocol.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/game/LoadedGame.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

namespace protocol = platform::protocol;

using platform::Value;
using testing::IsEmpty;

// The match is exact and case-sensitive. The empty text, a name not in the list and "quor_ads" in
// lower case fall back to PUBLISHER_NONE instead of failing.
TEST(PublisherModes, AreChosenByTheExactTextOfTheSettings) {
  const std::pair<const char*, Publisher> rows[] = {
      {"QUOR_ADS", Publisher::PUBLISHER_QUORGAMES_FULL_ADS},
      {"QUOR_NOADS", Publisher::PUBLISHER_QUORGAMES_NO_ADS},
      {"FLASH", Publisher::PUBLISHER_FLASH},
      {"NONE", Publisher::PUBLISHER_NONE},
      {"", Publisher::PUBLISHER_NONE},
      {"Chrome", Publisher::PUBLISHER_NONE},
      {"quor_ads", Publisher::PUBLISHER_NONE},
  };
  for (const auto& [text, mode] : rows) {
    Settings settings;
    settings.publisher = text;
    EXPECT_EQ(settings.publisherMode(), mode) << text;
  }
}

TEST(BuiltInSettings, AreReadByPlaceAndNotByName) {
  const Settings shipped = Settings::builtIn();
  // Only the joined title is compared, so this line alone doesn't tell where Name ends and Version
  // begins.
  EXPECT_EQ(shipped.Name + "  v. " + shipped.Version, "Hidden Objects Hollowmere 2  v. 1.2.1 FREE");
  EXPECT_EQ(shipped.publisherMode(), Publisher::PUBLISHER_QUORGAMES_FULL_ADS);
  EXPECT_EQ(shipped.assetKey, "lumpy_wren");

  const Settings alone = Settings::alone();
  EXPECT_EQ(alone.publisherMode(), Publisher::PUBLISHER_NONE) << "no shell to wait for";
  EXPECT_TRUE(Settings::isOn(alone.handleDeactivate)) << "none to pause it and have it save";
  EXPECT_EQ(alone.packageName, shipped.packageName);

  Settings moved;
  // The tags are wrong on purpose. The XML comment takes no place, so the first element of
  // Product, tagged Version, puts "9" in Name, and the second puts "N" in Version. In the same way
  // the second element of Publishing supplies the publisher, whatever its tag.
  moved.initSetting(R"(<Settings><Product><!-- swapped --><Version>9</Version><Name>N</Name></Product>
      <Publishing><a/><b>FLASH</b></Publishing><Debug><ShowStats>True</ShowStats></Debug></Settings>)");
  EXPECT_EQ(moved.Name, "9");
  EXPECT_EQ(moved.Version, "N");
  EXPECT_EQ(moved.publisherMode(), Publisher::PUBLISHER_FLASH);
  EXPECT_FALSE(Settings::isOn(moved.showStats));
  EXPECT_EQ(moved.textureSize, "") << "missing, so sd";
  EXPECT_FALSE(moved.wantsHD(2048));
}

// "hd" and "sd" ignore the width. "all" asks for HD only above 1024, so 1024 gives false and 1025
// gives true. The text must match exactly: "HD" and "xhd" count as sd even on a screen 2048 wide.
TEST(BuiltInSettings, AskForHdTexturesByTheScreensWidth) {
  Settings settings;
  const std::tuple<const char*, int, bool> rows[] = {
      {"hd", 800, true},   {"sd", 2048, false}, {"all", 1024, false},
      {"all", 1025, true}, {"HD", 2048, false}, {"xhd", 2048, false},
  };
  for (const auto& [size, width, hd] : rows) {
    settings.textureSize = size;
    EXPECT_EQ(settings.wantsHD(width), hd) << size << " at " << width;
  }
}

/// What reaches the shell, or the log when there is none.
struct Forwarding : testing::Test {
  // One bridge call with what it must cause in each mode. Show3rdPartyAd, for example, sends a
  // host call and then a qvLog command with adverts, sends nothing in the mode without them, and
  // logs nothing without a shell.
  struct Row {
    const char* operation;
    std::function<void(DODizaDez&)> call;
    std::vector<std::string> toShell;  ///< In the mode with adverts.
    bool advertsOnly;                  ///< The mode without adverts sends nothing.
    const char* alone;                 ///< The log line without a shell, or null for nothing.
  };

  // Gives one comparable line, the name followed by the arguments as the stream prints them, such
  // as "qvShowAd [10,20]" for ShowAd(10, 20).
  static std::string described(const std::string& name, const Value& args) {
    std::ostringstream line;
    line << name << ' ' << args;
    return line.str();
  }

  /// Everything that the shell received, after the handshake, and what was logged.
  std::pair<std::vector<std::string>, std::vector<std::string>> run(Publisher mode, const Row& row) {
    Settings settings;
    settings.publisher = mode == Publisher::PUBLISHER_QUORGAMES_FULL_ADS ? "QUOR_ADS"
                         : mode == Publisher::PUBLISHER_QUORGAMES_NO_ADS ? "QUOR_NOADS"
                                                                         : "NONE";
    // The game is local to this run, so state left by one call, such as an open more games page,
    // doesn't carry over into the next row or mode.
    support::LoadedGame loaded(settings);
    DODizaDez& bridge = support::shellBridge();
    bridge.InitLib("air.test.game");

    platform::Scope scope;
    std::vector<std::string> shell;
    std::vector<std::string> logged;
    Value::Map host;
    for (const char* name :
         {protocol::calls::reportGameState, protocol::calls::submitScore, protocol::calls::displayScoreboard,
          protocol::calls::showAdvertisement, protocol::calls::isRewardedVideoAvailable,
          protocol::calls::requestRewardedVideo, protocol::calls::showShopScreen}) {
      // The prefix "call " tells a host function called by name from a command sent through the
      // ready callback, as both land in the same list in order of arrival. The answer true is what
      // lets IsRewardedVideoAvailable agree with hosted().
      host[name] = Value::callback(scope, [&shell, name](const Value::List& args) {
        shell.push_back(described(std::string("call ") + name, args));
        return Value(true);
      });
    }
    platform::ModuleClass gameClass;
    bridge.api().exposeTo(gameClass);
    // Without a shell there is no handshake to make, and the list for the shell can only stay
    // empty.
    if (bridge.hosted()) {
      gameClass.set("wrapperAPI", Value(host));
      gameClass.call("__containerReady", {Value::callback(scope, [&shell](const Value::List& command) {
                       // A command is a list of name, game id and arguments. The id at index 1 is
                       // left out of the line because the rows don't check it.
                       shell.push_back(described(command[0].asText(), command[2]));
                       return Value();
                     })});
      EXPECT_TRUE(bridge.GameIsReady());
      // The handshake sends commands of its own. They are dropped here so that the rows compare
      // only what their own call sends.
      shell.clear();
    }
    // Connected after loading and handshake, so that lines logged during set-up don't count
    // against the row.
    platform::logged().connect(scope,
                               [&logged](platform::LogLevel, const std::string& line) { logged.push_back(line); });
    row.call(bridge);
    return {shell, logged};
  }

  support::HeadlessStage app;
};

TEST_F(Forwarding, GoesToTheShellInTheMakerModesAndToTheLogWithout) {
  // The row for IsRewardedVideoAvailable also checks the returned value inside its call, so that
  // check runs in each of the three modes: true with a shell, false without.
  const Row rows[] = {
      {"Log", [](DODizaDez& bridge) { bridge.Log("hello"); }, {R"(qvLog ["hello"])"}, false, "hello"},
      {"ReportGameState",
       [](DODizaDez& bridge) { bridge.ReportGameState(GameState::GAMESTATE_MAIN_MENU); },
       {R"(call reportGameState ["main_menu"])"},
       false,
       "Report game state: 1"},
      {"SubmitScore",
       [](DODizaDez& bridge) { bridge.SubmitScore("ArcadeHighscore", 1500); },
       {R"(call submitScore ["ArcadeHighscore",1500,""])"},
       false,
       "submit score: 1500 to board: ArcadeHighscore, note: "},
      {"DisplayScoreboard",
       [](DODizaDez& bridge) { bridge.DisplayScoreboard("StoryHighscore"); },
       {R"(call displayScoreboard ["StoryHighscore"])"},
       false,
       "Show score: StoryHighscore"},
      {"OpenAppPurchasePage",
       [](DODizaDez& bridge) { bridge.OpenAppPurchasePage("air.other.game"); },
       {R"(openAppPurchasePage ["air.other.game"])"},
       false,
       "purchase app - air.other.game"},
      {"ShowMoreGames",
       [](DODizaDez& bridge) { bridge.ShowMoreGames(); },
       {"qvRequestShowMoreGames []"},
       false,
       nullptr},
      {"IsRewardedVideoAvailable",
       [](DODizaDez& bridge) { EXPECT_EQ(bridge.IsRewardedVideoAvailable(), bridge.hosted()); },
       {"call isRewardedVideoAvailable []"},
       false,
       "Show Reward Video"},
      {"RequestRewardedVideo",
       [](DODizaDez& bridge) { bridge.RequestRewardedVideo(); },
       {"call requestRewardedVideo []"},
       false,
       "Show Reward Video"},
      {"ShowAd", [](DODizaDez& bridge) { bridge.ShowAd(10, 20); }, {"qvShowAd [10,20]"}, false, nullptr},
      {"Show3rdPartyAd",
       [](DODizaDez& bridge) { bridge.Show3rdPartyAd("Game Extras"); },
       {R"(call showAdvertisement ["Game Extras",""])", R"(qvLog ["Show Ad at Game Extras"])"},
       true,
       nullptr},
      {"ShowPocketChangeShop",
       [](DODizaDez& bridge) { bridge.ShowPocketChangeShop(); },
       {"call showShopScreen []"},
       true,
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.operation);
    const auto [withAdverts, withAdvertsLog] = run(Publisher::PUBLISHER_QUORGAMES_FULL_ADS, row);
    EXPECT_EQ(withAdverts, row.toShell);
    const auto [noAdverts, noAdvertsLog] = run(Publisher::PUBLISHER_QUORGAMES_NO_ADS, row);
    // A row for adverts only must send nothing at all here, while the other rows must send exactly
    // what they send in the mode with adverts.
    EXPECT_EQ(noAdverts, row.advertsOnly ? std::vector<std::string>() : row.toShell);
    const auto [alone, aloneLog] = run(Publisher::PUBLISHER_NONE, row);
    EXPECT_THAT(alone, IsEmpty());
    // The whole list is compared, so an additional log line fails the row just as a missing one
    // does.
    EXPECT_EQ(aloneLog, row.alone ? std::vector<std::string>{row.alone} : std::vector<std::string>());
  }
}

/// A game made and connected to a shell that counts the commands it receives by name.
struct Hosted : testing::Test {
  // The API is set up through InitLib before the switch is written, because the API refuses config
  // switches until it has been created. The ready callback comes last, once the switch is in
  // place.
  Hosted() {
    loaded.makeTheRest();
    support::shellBridge().InitLib("air.test.game");
    support::shellBridge().api().exposeTo(gameClass);
    gameClass.set("config.showLeaderboardButtons", true);
    gameClass.call("__containerReady", {Value::callback(scope, [this](const Value::List& command) {
                     // A name not seen before starts at zero, so the first command of a name
                     // counts as 1.
                     ++commands[command[0].asText()];
                     return Value();
                   })});
  }
  void send(const char* message) { gameClass.call("__onContainerMessage", {message, Value::List{0}}); }
  static double musicVolume() { return platform::audio().music().volume(); }
  // Channel 3 stands for the effect channels here; the music has a channel of its own.
  static double sfxVolume() { return platform::audio().channel(3).volume(); }

  // This mode still has a shell, so commands are sent and messages taken, but without the advert
  // calls.
  static Settings withoutAdverts() {
    Settings settings;
    settings.publisher = "QUOR_NOADS";
    return settings;
  }

  // The stage is declared before the game because members are made in this order, and the game is
  // loaded on the stage.
  support::HeadlessStage app;
  support::LoadedGame loaded{withoutAdverts()};
  platform::ModuleClass gameClass;
  platform::Scope scope;
  std::map<std::string, int> commands;
};

TEST_F(Hosted, AsksForMoreGamesOnceUntilThePageCloses) {
  EXPECT_TRUE(support::leaderboardEnabled());
  // The first call sends the command and the second is swallowed while the page counts as open, so
  // the count stays 1. The dismissed message opens the way again, and the third call makes it 2.
  support::shellBridge().ShowMoreGames();
  support::shellBridge().ShowMoreGames();
  EXPECT_EQ(commands[protocol::CMD_SHOW_MORE_GAMES], 1);
  send(protocol::CONTAINER_MORE_GAMES_DISMISSED);
  support::shellBridge().ShowMoreGames();
  EXPECT_EQ(commands[protocol::CMD_SHOW_MORE_GAMES], 2);
}

TEST_F(Hosted, GivesTheStarsOfARequestedVideoWhateverItsOutcome) {
  ASSERT_TRUE(support::createProfile("Ann"));
  support::starsEarned(9);
  std::vector<StarNotice> notices;
  support::starReward().starsGiven.connect(scope, [&](const StarNotice& notice) { notices.push_back(notice); });

  // A completed video gives three stars, 9 + 3 = 12. The dismissed and fail messages that follow
  // add one star between them, giving 13 and a second notice, not a third. Only the notice for the
  // completed video carries the tripled text.
  send(protocol::CMD_REWARD_VIDEO_COMPLETE);
  EXPECT_EQ(support::stars(), 12);
  send(protocol::CMD_REWARD_VIDEO_DISMISSED);
  send(protocol::CMD_REWARD_VIDEO_FAIL);
  EXPECT_EQ(support::stars(), 13);
  // An assertion that ends the test, since the lines below index both notices.
  ASSERT_EQ(notices.size(), 2U);
  EXPECT_EQ(notices[0].starText, "Your Stars: 12 (+3)");
  EXPECT_TRUE(notices[0].tripledText.has_value());
  EXPECT_EQ(notices[1].starText, "Your Stars: 13 (+1)");
  EXPECT_FALSE(notices[1].tripledText.has_value());
}

TEST_F(Hosted, BringsTheSoundBackAfterTheMoreGamesPageUnlessThePlayerMutedIt) {
  for (const bool muted : {false, true}) {
    support::setMuted(muted);
    support::shellBridge().ShowMoreGames();
    // Without this the volume of an unmuted game would still be 1, and the check below would pass
    // even if the dismissed message restored nothing.
    support::silencedByTheShell();
    send(protocol::CONTAINER_MORE_GAMES_DISMISSED);
    EXPECT_EQ(musicVolume(), muted ? 0 : 1) << muted;
    EXPECT_EQ(sfxVolume(), muted ? 0 : 1) << muted;
  }
}

TEST_F(Hosted, FallsSilentWhenTheShellQuitsItWithoutChangingThePlayersChoice) {
  send(protocol::CONTAINER_GAME_QUITTING);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(sfxVolume(), 0);
  // The volumes drop to 0 while the mute choice stays off, so the silence of quitting isn't
  // mistaken for a setting of the player's.
  EXPECT_FALSE(support::muted());
}

TEST_F(Forwarding, QuitsOnTheSpotWithoutAShell) {
  Settings settings;
  const support::LoadedGame loaded(settings);
  // The exit is only requested, as a flag on the runtime, so the test can go on and read it.
  support::shellBridge().RequestQuit();
  EXPECT_TRUE(platform::runtime().exitRequested());
}

}  // namespace
}  // namespace game
