/*
 * Drives the shell on a headless stage with the "multi" mod and checks its game picker, from the
 * daily update through page switching to loading a game and coming back. A test builds options and
 * puts the app in the fixture, may then change the app folder, the downloads or the shell's hooks,
 * and only afterwards loads it. That order matters, because the picker and the hooks are used from
 * loading onwards. Once the picker shows, tests tap its children by name and read the outcome from
 * the controller, the host, the storage folder and the log.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Codec.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Store.h"
#include "platform/core/Text.h"
#include "platform/core/UserData.h"
#include "platform/display/Stage.h"
#include "platform/display/TextInput.h"
#include "platform/native/Links.h"
#include "platform/native/Protocol.h"
#include "shell/MultiAppController.h"
#include "shell/ServiceHooks.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

namespace fs = std::filesystem;
using platform::Value;
using shell::MultiAppController;
using support::HeadlessStage;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::chrono_literals;

/// The shell as a collection of games, with its shipped picker and the test game as its one game.
struct Picker : testing::Test {
  // Optional so that a test can construct the app, prepare files and hooks, and load it as a
  // separate step. Tests that loop also reset it to get a fresh shell for each round.
  std::optional<support::ShellApp> app;
  // Filled in call order, and only in tests that install the checkOverlays hook.
  std::vector<std::string> locations;
  std::vector<std::string> updates;
  // The completion callback of the latest daily update, empty until the hook has run. Tests that
  // start without the "dup" setting never call it and still expect the picker to show.
  std::function<void()> finishUpdate;

  // emplace leaves a key that is already there alone, so a test can override "mod" or "ctx" by
  // passing its own value. options({{"dup", "true"}}) ends up with three settings.
  support::ShellOptions options(std::map<std::string, std::string> settings = {}) {
    settings.emplace("mod", "multi");
    // Offline, its advert comes from the list shipped for the store.
    settings.emplace("ctx", "nook");
    return support::ShellOptions{.settings = settings, .withOverlays = true};
  }
  /// Starts the picker trusting the modules that `privateKey` signs, and stores `module` as a downloaded game with
  /// `signature` beside it (none when empty). Returns where the downloaded game lies.
  fs::path startWithDownloadedGame(const std::string& privateKey, const std::string& module,
                                   const std::string& signature) {
    // The config carries the public half of the key as hex, so signatures made with `privateKey`
    // verify in this app.
    auto given = options();
    given.config = Value::Map{{"moduleSigningKey", platform::toHex(platform::ed25519PublicKey(privateKey))}};
    app.emplace(given);
    // Loading comes before the files are written, so the downloaded game is in place by the time a
    // button is tapped, not while the app starts.
    app->startAndLoad();
    fs::path copy = platform::storage().root() / "game.so";
    fs::create_directories(copy.parent_path());
    // Binary mode keeps the bytes exactly as they were signed. The temporary stream closes at the
    // end of the statement, so the file is complete before the signature is written.
    std::ofstream(copy, std::ios::binary) << module;
    if (!signature.empty()) std::ofstream(platform::storage().root() / "game.so.sig") << signature;
    return copy;
  }
  // The hooks are replaced between construction and loading, so calls made while the app loads are
  // recorded too.
  void start(support::ShellOptions given) {
    app.emplace(std::move(given));
    shell::hooks().checkOverlays = [this](const std::string& location) { locations.push_back(location); };
    // Records the request and keeps `done` instead of calling it, which leaves the moment of
    // completion to the test.
    shell::hooks().updateDailyContent = [this](const std::string& game, std::function<void()> done) {
      updates.push_back(game);
      finishUpdate = std::move(done);
    };
    app->startAndLoad();
  }
  // The cast to a reference throws std::bad_cast if the app runs with a different controller.
  MultiAppController& picker() { return dynamic_cast<MultiAppController&>(app->controller()); }
  // comboPicker() is null until the movie is there, so it is tested before pickerShowing(). The
  // result is false if the picker hasn't come up within five seconds, which is why callers assert
  // on it.
  bool pickerShown() {
    return app->stage().waitUntil([this] { return picker().comboPicker() && picker().pickerShowing(); }, 5s);
  }
  // Dereferences the picker and the found child unchecked, so call it only once the picker is
  // shown and with a name its movie contains.
  platform::DisplayObject& child(const std::string& name) { return *picker().comboPicker()->find(name); }
  platform::TextInput& nameField() { return dynamic_cast<platform::TextInput&>(child("txt_playerName")); }
  /// Replaces the shipped picker by a movie of this XML.
  void usePicker(const std::string& movieXml) {
    // Call this after the app is constructed, as it needs the app's folder, and before
    // startAndLoad. The shipped file has to go first, because a folder of the same name takes its
    // place, with the XML as movie.xml inside.
    const fs::path movie = app->appFolder() / MultiAppController::kPickerFile;
    fs::remove(movie);
    fs::create_directories(movie);
    std::ofstream(movie / "movie.xml") << movieXml;
  }
};

TEST_F(Picker, WaitsThenRunsTheDailyUpdateAndShowsItsFirstPageWhateverTheOutcome) {
  start(options({{"dup", "true"}}));
  app->stage().wait(400ms);
  EXPECT_TRUE(updates.empty());
  // 400 ms have passed without a request and this makes it 600 ms, so the update has to be asked
  // for between the two, and exactly once.
  app->stage().wait(200ms);
  ASSERT_THAT(updates, ElementsAre("skh"));
  EXPECT_EQ(picker().comboPicker(), nullptr) << "The picker waits for the update";
  // The callback takes no argument, so the picker learns that the update ended but not whether it
  // succeeded.
  finishUpdate();
  ASSERT_TRUE(pickerShown());
  EXPECT_EQ(platform::stage().getChildIndex(*picker().comboPickerLoader()), 0);
  EXPECT_EQ(picker().currentPage()->name, "page_1");
  EXPECT_THAT(locations, Contains("main_menu"));
  EXPECT_FALSE(app->gameLoaded()) << "No game before the player picks one";
  ASSERT_NE(picker().inGameAd(), nullptr);
  EXPECT_EQ(picker().inGameAd()->feedAddress(), "&g=multiappcontroller");
  EXPECT_EQ(nameField().text(), "Welcome Player");
  ASSERT_TRUE(app->stage().waitUntil([this] { return picker().inGameAd()->adRotator() != nullptr; }, 5s));
  app->stage().wait(1s);
  HeadlessStage::screenshot("picker");
}

TEST_F(Picker, LoadsThePickedGameAndComesBackWhenItQuits) {
  start(options());
  ASSERT_TRUE(pickerShown());
  app->stage().tap(child("btn_loadgame_game"));
  // The tap only sets the load going. The probe used below talks through the host, so the test
  // waits until that is wired and not just until a game is loaded.
  ASSERT_TRUE(app->stage().waitUntil([this] { return app->gameLoaded() && app->host().wired(); }, 5s));
  EXPECT_FALSE(picker().pickerShowing());
  EXPECT_EQ(picker().inGameAd()->container()->parent(), nullptr) << "The advert hides under the game";

  // The quit command comes from the game's side, and the stage gets two steps to act on it before
  // the picker is checked.
  app->probe().call("send", {protocol::CMD_QUIT_GAME});
  app->stage().step(2);
  EXPECT_FALSE(app->gameLoaded());
  EXPECT_TRUE(picker().pickerShowing());
  EXPECT_EQ(picker().inGameAd()->container()->parent(), &platform::stage());
  EXPECT_FALSE(platform::runtime().exitRequested()) << "The app goes on";

  // Loaded again, the back key brings the picker back, as the game doesn't handle it.
  app->stage().tap(child("btn_loadgame_game"));
  ASSERT_TRUE(app->stage().waitUntil([this] { return app->host().wired(); }, 5s));
  app->stage().key(platform::Key::Back);
  app->stage().step(2);
  EXPECT_TRUE(picker().pickerShowing());
  EXPECT_FALSE(app->gameLoaded());
  app->stage().key(platform::Key::Back);
  EXPECT_TRUE(picker().pickerShowing()) << "On the picker the back key is the platform's";
}

TEST_F(Picker, KeepsThePlayersNameAndShowsTheDeviceIdOnlyForTheHiddenName) {
  start(options());
  ASSERT_TRUE(pickerShown());
  EXPECT_FALSE(child("txt_deviceId").visible);
  app->stage().tap(nameField());
  // Tapping the field drops the greeting, so "Welcome Player" becomes "Player" and the player
  // edits the bare name.
  EXPECT_EQ(nameField().text(), "Player");
  nameField().setText("");
  app->stage().type("KIX.obs73");
  EXPECT_TRUE(child("txt_deviceId").visible) << "At once, in any mix of capitals";
  // A tap away from the field ends the editing: the greeting returns in front of the name, while
  // the store receives the name without it.
  app->stage().tap({900, 580});
  app->stage().wait(300ms);
  EXPECT_EQ(nameField().text(), "Welcome KIX.obs73");
  EXPECT_TRUE(child("txt_deviceId").visible);
  EXPECT_EQ(platform::runtime().userData().store("sel_name").get("name").asText(), "KIX.obs73");

  app->stage().tap(nameField());
  nameField().setText("");
  // Typing one letter and deleting it leaves the field empty through key input. The device id has
  // to be hidden by then, before the field is left.
  app->stage().type("a");
  app->stage().key(platform::Key::Backspace);
  EXPECT_FALSE(child("txt_deviceId").visible);
  app->stage().tap({900, 580});
  app->stage().wait(300ms);
  EXPECT_EQ(nameField().text(), "Welcome Player") << "An empty name is stored as Player";
}

TEST_F(Picker, PageButtonsSwitchPagesAndOpenTheNewsPage) {
  start(options());
  ASSERT_TRUE(pickerShown());
  app->stage().tap(child("btn_showpage_2"));
  EXPECT_EQ(picker().currentPage()->name, "page_2");
  // inGameAd() still returns the slot of the page just left, now disposed. Going back to page_1
  // below gives one that isn't.
  EXPECT_TRUE(picker().inGameAd()->disposed()) << "The advert goes with its page";
  ASSERT_NE(picker().webViewReview(), nullptr);
  EXPECT_TRUE(picker().showingReview());
  // The "nook" in the address is the "ctx" setting from options().
  EXPECT_EQ(picker().webViewReview()->address(), "/newsfeed/nook/news");
  ASSERT_TRUE(app->stage().waitUntil([this] { return picker().webViewReview()->offlineText() != nullptr; }, 5s));
  app->stage().step();
  HeadlessStage::screenshot("picker-news-offline");

  app->stage().tap(child("btn_showpage_1"));
  EXPECT_EQ(picker().currentPage()->name, "page_1");
  EXPECT_FALSE(picker().showingReview());
  // The news view outlives the page switch, so it can still be asked for its offline text, which
  // is merely off the stage.
  EXPECT_EQ(picker().webViewReview()->offlineText()->stage(), nullptr);
  ASSERT_NE(picker().inGameAd(), nullptr);
  EXPECT_FALSE(picker().inGameAd()->disposed()) << "A new slot for the page";
}

TEST_F(Picker, MoreGamesOpensOverThePickerAndClosesBackToIt) {
  start(options());
  ASSERT_TRUE(pickerShown());
  app->stage().tap(child("btn_moregames"));
  EXPECT_TRUE(picker().showingMoreGames());
  // The back key is taken by the open games view first, so one press closes that and leaves the
  // picker in place.
  app->stage().key(platform::Key::Back);
  EXPECT_FALSE(picker().showingMoreGames());
  EXPECT_TRUE(picker().pickerShowing());
}

TEST_F(Picker, SaysSoWhenItCannotBeLoaded) {
  app.emplace(options());
  // Removed after construction, which provides the app folder, and before loading, which would
  // read the file.
  fs::remove(app->appFolder() / MultiAppController::kPickerFile);
  // With no update hook at all the start still has to go on and reach the message.
  shell::hooks().updateDailyContent = {};
  app->startAndLoad();
  app->stage().wait(600ms);
  platform::TextField* message = nullptr;
  // Searches the text fields now showing, as the message has no name to find it by. `message`
  // stays null if none matches, which the assertion below catches.
  for (platform::TextField* field : HeadlessStage::showing<platform::TextField>()) {
    if (field->text().starts_with("The game picker could not be loaded.")) message = field;
  }
  ASSERT_NE(message, nullptr);
  EXPECT_THAT(message->text(), HasSubstr("combopicker.movie"));
  HeadlessStage::screenshot("picker-missing");
}

TEST_F(Picker, MendSetsAsideADownloadedPickerThatCannotBeLoadedAndShowsTheShippedOne) {
  // Declared outside the loop so that the folder survives the first app and the second start finds
  // what the first one left.
  support::TemporaryFolder saves;
  for (const int start : {1, 2}) {
    SCOPED_TRACE("start " + std::to_string(start));
    auto given = options();
    given.storageFolder = saves.path();
    app.emplace(given);
    // The daily content stored a picker whose checksum matched, but without its movie.
    const fs::path copy = platform::storage().root() / "data_combopicker.movie";
    // Only the first start plants the unusable folder; "data/combopicker.movie" is stored under
    // the flat name "data_combopicker.movie". The second start finds just the renamed copy, so the
    // log line is expected once and then not at all.
    if (start == 1) {
      fs::create_directories(copy);
      std::ofstream(copy / "notes.txt") << "no movie here";
    }
    app->startAndLoad();
    ASSERT_TRUE(pickerShown());
    EXPECT_EQ(picker().currentPage()->name, "page_1");
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(copy.string() + ".unusable")) << "kept to be looked at";
    EXPECT_EQ(std::ranges::count_if(app->lines(),
                                    [](const std::string& line) {
                                      return line.starts_with(
                                          "The downloaded data/combopicker.movie can't be used, so the shipped one is");
                                    }),
              start == 1 ? 1 : 0);
    // Ends this shell before the next one is built on the same storage folder.
    app.reset();
  }
}

TEST_F(Picker, WalksItsMovieByTheNamesOfItsChildren) {
  app.emplace(options());
  // Mixes well-formed names with ones that lack a part. For example, content_ad300x250_first makes
  // an advert slot, while content_ad300x250 without a last part is reported as an error.
  usePicker(R"(<movie width="1024" height="600">
    <group name="page_1">
      <quad name="content_ad300x250_first" x="10.4" y="20.6" width="300" height="250"/>
      <quad name="btn_showpage_2" width="10" height="10"/>
      <quad name="btn_loadgame_game_extra" x="500" y="400" width="10" height="10"/>
      <quad name="btn_showpage" width="10" height="10"/>
      <quad name="btn" width="10" height="10"/>
      <quad name="content" width="10" height="10"/>
      <quad name="content_ad300x250" width="10" height="10"/>
      <quad name="btn_moregamescategory" width="10" height="10"/>
      <quad name="btn_openapppurchasepage" width="10" height="10"/>
      <quad name="btn_loadgame" width="10" height="10"/>
      <quad name="event_reportGameState_mainMenu" width="1" height="1"/>
      <quad name="event_reportGameState_level_end" width="1" height="1"/>
      <quad name="btn_showpage_9" width="10" height="10"/>
    </group>
    <group name="page_2" visible="false"><quad name="content_ad300x250_second" width="300" height="250"/></group>
  </movie>)");
  std::vector<std::string> problems;
  shell::hooks().checkOverlays = [this](const std::string& location) { locations.push_back(location); };
  app->startAndLoad();
  // Set after loading but before the wait in which the picker is built and walked, so the walk's
  // errors are caught. Only lines of level 2 are kept.
  app->controller().log = [&](std::string_view line, int level) {
    if (level == 2) problems.emplace_back(line);
  };
  // Drops what was reported while loading, leaving the walk's own reports. From the names,
  // "mainMenu" is reported as "main_menu", and "level_end" as "level" because the name is cut at
  // the next "_".
  locations.clear();
  app->stage().wait(600ms);
  ASSERT_NE(picker().comboPicker(), nullptr);

  // The first child is a visible page: it is walked as the first child and again as a page.
  EXPECT_THAT(locations, ElementsAre("main_menu", "level", "main_menu", "level"));
  // The slot lands on whole pixels, each coordinate rounded to the nearest: 10.4 becomes 10 and
  // 20.6 becomes 21.
  EXPECT_EQ(picker().inGameAd()->container()->position(), platform::Point(10, 21));
  // Twice, because the page holding the button is walked twice, just like the locations above.
  EXPECT_EQ(std::ranges::count(problems,
                               "Error: btn_showpage is btn of type showpage but does not have a page number.  "
                               "Format should be btn_showpage_[pageNum]"),
            2);
  // Only the start of each message is compared, since the rest differs with the kind of child.
  for (const char* name :
       {"btn", "content", "content_ad300x250", "btn_moregamescategory", "btn_openapppurchasepage", "btn_loadgame"}) {
    EXPECT_TRUE(std::ranges::any_of(problems, [&](const std::string& line) {
      return line.starts_with(std::string("Error: ") + name + " is");
    })) << name;
  }

  problems.clear();
  // The name is well formed, so the walk accepts it, and the missing page comes to light only on
  // the tap. The earlier problems are cleared so that this one stands alone.
  app->stage().tap(child("btn_showpage_9"));
  EXPECT_EQ(picker().currentPage()->name, "page_1") << "No such page: the player stays";
  EXPECT_THAT(problems, ElementsAre("Error: the picker has no page_9"));

  app->stage().tap(child("btn_loadgame_game_extra"));
  ASSERT_TRUE(app->stage().waitUntil([this] { return app->host().wired(); }, 5s));
  EXPECT_EQ(app->host().gameURL, "game.so") << "The name stops at the next \"_\"";
}

TEST_F(Picker, CentresOnAStageALittleShorterThanItAndMovesTheNewsByIt) {
  auto given = options();
  given.height = 590;
  app.emplace(given);
  usePicker(R"(<movie width="1024" height="600"><group name="page_1">
    <quad name="content_webview_news" x="100" y="100" width="400" height="300"/>
    <quad name="content_ad300x250_g" x="600" y="100" width="300" height="250"/></group></movie>)");
  app->startAndLoad();
  // Authored for the full 1024 x 600, as a phone's bars leave 590 of it.
  shell::context().originalScreenRect = platform::Rect(0, 0, 1024, 600);
  app->stage().wait(600ms);
  ASSERT_NE(picker().comboPicker(), nullptr);
  // Half of the difference in height: (590 - 600) / 2 = -5. The context carries the same offset.
  EXPECT_EQ(picker().comboPickerLoader()->y, -5);
  EXPECT_EQ(shell::context().ctx->yOffset, -5);
  ASSERT_NE(picker().webViewReview(), nullptr);
  // Authored at y = 100 and moved by the offset of -5, which gives 95.
  EXPECT_EQ(picker().webViewReview()->webView()->y, 95);
  EXPECT_EQ(picker().inGameAd()->container()->position(), platform::Point(600, 100)) << "The advert is not moved";
}

TEST_F(Picker, LoadsADownloadedGameOnlyWithAValidSignatureBesideIt) {
  const std::string privateKey(32, '\x07');
  // The real test game, so that the correctly signed copy can actually be loaded and wired from
  // the downloads.
  const std::string module = platform::readFile(SHELL_TEST_GAME);
  struct Case {
    std::string signature;
    bool downloaded;
    std::string why;
  };
  // No signature, a well-made signature by the right key over other bytes, and one over the module
  // itself. The reason is the text expected at the end of the log line, and is empty where the
  // download is accepted.
  const std::vector<Case> cases = {
      {"", false, "it has no signature beside it"},
      {platform::toHex(platform::signEd25519("something else", privateKey)), false, "its signature does not match"},
      {platform::toHex(platform::signEd25519(module, privateKey)), true, ""},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.why);
    const fs::path copy = startWithDownloadedGame(privateKey, module, one.signature);
    ASSERT_TRUE(pickerShown());
    app->stage().tap(child("btn_loadgame_game"));
    ASSERT_TRUE(app->stage().waitUntil([this] { return app->host().wired(); }, 5s));
    // The host's gameURL tells which copy was loaded: the full path for the download, the bare
    // name for the shipped game.
    EXPECT_EQ(app->host().gameURL, one.downloaded ? copy.string() : "game.so");
    if (!one.downloaded) {
      EXPECT_TRUE(app->logged("FileStorage: using the shipped game.so, not the downloaded one: " + one.why));
    }
    app.reset();
  }
}

TEST_F(Picker, MendSetsAsideASignedDownloadedGameThatCannotRunAndLoadsTheShippedOne) {
  const std::string privateKey(32, '\x07');
  // The literal is split because a hex escape takes in every hex digit that follows, and the "E"
  // of "ELF" would be read as part of it.
  const std::string broken =
      "\x7f"
      "ELF, signed by its makers and cut short";
  // The signature matches the broken bytes, so the copy gets past the signature check and fails
  // only when it is loaded.
  const fs::path copy =
      startWithDownloadedGame(privateKey, broken, platform::toHex(platform::signEd25519(broken, privateKey)));
  ASSERT_TRUE(pickerShown());
  app->stage().tap(child("btn_loadgame_game"));
  ASSERT_TRUE(app->stage().waitUntil([this] { return app->host().wired(); }, 5s));
  EXPECT_EQ(app->host().gameURL, "game.so");
  // The copy is renamed rather than deleted: its old name is free and the file lies under
  // ".unusable".
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_TRUE(fs::exists(copy.string() + ".unusable"));
  EXPECT_TRUE(std::ranges::any_of(app->lines(), [](const std::string& line) {
    return line.starts_with("The downloaded game.so can't be used, so the shipped one is: ");
  }));
}

TEST_F(Picker, MendRunsNoDownloadedCodeThatADownloadedPickerPointsAt) {
  support::TemporaryFolder scratch;
  // The library's constructor is given this path through the environment. The file has to be
  // absent at the end, which shows that none of the attempts below ran the library.
  const fs::path marker = scratch.path() / "marker";
  ::setenv("HOLLOWMERE2_MARKER", marker.c_str(), 1);
  app.emplace(options());
  // The daily content brought a library, unsigned, and a picker whose buttons reach it: by its place in the downloads,
  // by a way out of the install folder, and under the name of the game.
  const fs::path downloads = platform::storage().root();
  fs::create_directories(downloads / "data_combopicker.movie");
  fs::copy_file(MARKER_MODULE, downloads / "evil.so");
  fs::copy_file(MARKER_MODULE, downloads / "game.so");
  // Both names leave out ".so", because a button's name is completed with it, as "game" becomes
  // "game.so".
  const std::string outward = fs::relative(downloads / "evil", app->appFolder()).string();
  const std::string absolute = (downloads / "evil").string();
  ASSERT_FALSE(platform::contains(absolute + outward, "_")) << "a further \"_\" would cut the names short";
  std::ofstream(downloads / "data_combopicker.movie" / "movie.xml") << R"(<movie width="1024" height="600">
    <group name="page_1">
      <quad name="btn_loadgame_)" + absolute + R"(" x="0" y="0" width="50" height="50"/>
      <quad name="btn_loadgame_)" + outward + R"(" x="100" y="0" width="50" height="50"/>
      <quad name="btn_loadgame_game" x="200" y="0" width="50" height="50"/>
    </group></movie>)";
  app->startAndLoad();
  ASSERT_TRUE(pickerShown());
  for (const std::string& value : {absolute, outward}) {
    SCOPED_TRACE(value);
    // The complaint is logged when the movie is walked, so it is there before the tap.
    EXPECT_TRUE(app->logged("Error: btn_loadgame_" + value +
                            " does not name a game: a game's name has no \"/\" and no \"..\""));
    app->stage().tap(child("btn_loadgame_" + value));
    // There is no event to wait for when nothing is loaded, so a fixed time is given in which a
    // load would have shown.
    app->stage().wait(500ms);
    EXPECT_FALSE(app->gameLoaded());
  }
  app->stage().tap(child("btn_loadgame_game"));
  ASSERT_TRUE(app->stage().waitUntil([this] { return app->host().wired(); }, 5s));
  EXPECT_EQ(app->host().gameURL, "game.so") << "the shipped game";

  // Nor does the host run a library that it is handed by its path, unless it is a signed download.
  app->probe().call("send", {protocol::CMD_QUIT_GAME});
  app->stage().step(2);
  // Calls loadGame directly, so the check on button names plays no part and the host itself has to
  // turn the path down. The paths are the absolute download, the library where it was built, and a
  // relative path leading outwards.
  for (const std::string& path : {absolute + ".so", std::string(MARKER_MODULE), "../" + outward + ".so"}) {
    SCOPED_TRACE(path);
    app->controller().loadGame(path);
    app->stage().wait(500ms);
    EXPECT_FALSE(app->gameLoaded());
    EXPECT_TRUE(std::ranges::any_of(app->lines(), [&](const std::string& line) {
      return line.starts_with("[ERROR] could not load game:" + path + ": ");
    }));
  }
  EXPECT_FALSE(fs::exists(marker)) << "the library's constructor ran";
  ::unsetenv("HOLLOWMERE2_MARKER");
}

TEST_F(Picker, OpensAnotherAppsStorePageFromTheFirstOfItsDirectLinks) {
  auto given = options();
  // The links sit under an element named like the "ctx" setting, and the same app is listed twice
  // to show which entry counts.
  given.directLinks = R"(<directLinks><nook>
    <link name="com.quorvel.hollowmere" uri="https://shop.example/first"/>
    <link name="com.quorvel.hollowmere" uri="https://shop.example/second"/></nook></directLinks>)";
  app.emplace(given);
  usePicker(R"(<movie width="1024" height="600"><group name="page_1">
    <quad name="btn_openapppurchasepage_com.quorvel.hollowmere" x="0" y="0" width="50" height="50"/>
    <quad name="btn_openapppurchasepage_com.quorvel.unknown" x="100" y="0" width="50" height="50"/>
  </group></movie>)");
  std::vector<std::pair<int, std::string>> stats;
  std::vector<std::string> opened;
  platform::Scope listening;
  platform::linkOpened().connect(listening, [&](const std::string& url) { opened.push_back(url); });
  shell::hooks().logStat = [&](int stat, const std::string& data) { stats.emplace_back(stat, data); };
  app->startAndLoad();
  ASSERT_TRUE(pickerShown());
  // The taps hit the centres of the two 50 x 50 buttons, which start at x = 0 and x = 100.
  app->stage().tap({25, 25});
  app->stage().tap({125, 25});
  // The exact list covers both taps: the known app opens its first link only, and the unknown one
  // opens nothing.
  EXPECT_THAT(opened, ElementsAre("https://shop.example/first"));
  EXPECT_THAT(stats, Contains(std::pair(7, std::string("com.quorvel.hollowmere"))));
  EXPECT_TRUE(
      app->logged("Unable to determine link URL when trying to open app purchase page for: "
                  "com.quorvel.unknown"));
}

}  // namespace
