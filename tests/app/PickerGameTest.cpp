#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Codec.h"
#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "shell/MultiAppController.h"
#include "shell/ServiceHooks.h"
#include "shell/services/daily/DailyLevelUpdaterUI.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using support::HeadlessStage;
using namespace std::chrono_literals;

constexpr int kRounds = 20;

const std::string kNews = "<news><item>The lighthouse is open</item></news>";
/// Not a module at all: were it loaded in place of the shipped game, no round would reach the menu.
const std::string kUnsignedModule = "ELF, but not really";

std::string entry(const std::string& name, const std::string& body) {
  return "<file name=\"" + name + "\" md5=\"" + platform::md5Hex(body) + "\" size=\"" + std::to_string(body.size()) +
         "\"/>";
}

bool updateScreen() {
  return std::ranges::any_of(platform::stage().children(), [](const auto& child) {
    return dynamic_cast<const shell::services::DailyLevelUpdaterUI*>(child.get()) != nullptr;
  });
}

// The collection brings its daily content up to date from the game-data server before its picker shows, and then
// hosts the real game again and again, each time from a fresh start.
TEST(PickerGame, UpdatesItsContentThenLoadsTheRealGameAndComesBackToThePickerTwentyTimesOver) {
  support::LoopbackServer server;
  server.answer("GET", "/daily_level/skh/",
                "<files>" + entry("news.xml", kNews) + entry("game.so", kUnsignedModule) + "</files>");
  server.answer("GET", "/daily_level/skh/news.xml", kNews);
  server.answer("GET", "/daily_level/skh/game.so", kUnsignedModule);

  support::ShellOptions options;
  options.gameModule = GAME_MODULE;
  options.settings = {{"mod", "multi"}, {"ctx", "ark"}, {"dso", "skip"}, {"dup", "true"}};
  options.config = platform::Value::Map{{"servers", platform::Value::Map{{"gameData", server.url("")}}}};
  options.withServices = true;
  options.withOverlays = true;
  support::ShellApp app(options);
  std::vector<std::string> locations;
  shell::hooks().checkOverlays = [&](const std::string& location) { locations.push_back(location); };
  app.startAndLoad();
  auto& picker = dynamic_cast<shell::MultiAppController&>(app.controller());
  bool updateScreenShown = false;
  ASSERT_TRUE(app.stage().waitUntil(
      [&] {
        updateScreenShown = updateScreenShown || updateScreen();
        return picker.comboPicker() && picker.pickerShowing();
      },
      10s));
  EXPECT_TRUE(updateScreenShown);
  ASSERT_EQ(server.received("/daily_level/skh/").size(), 1u) << "one update, before the picker";
  EXPECT_EQ(platform::storage().read("news.xml"), kNews);
  EXPECT_EQ(platform::storage().read("news.xml.md5"), platform::md5Hex(kNews));
  EXPECT_EQ(platform::storage().read("game.so"), kUnsignedModule) << "stored, but used only with a signature";
  EXPECT_FALSE(updateScreen()) << "it is gone";

  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(round);
    locations.clear();
    app.stage().tap(*picker.comboPicker()->find("btn_loadgame_game"));
    ASSERT_TRUE(app.stage().waitUntil([] { return HeadlessStage::findText("ARCADE") != nullptr; }, 60s));
    ASSERT_TRUE(app.host().wired());
    EXPECT_FALSE(picker.pickerShowing());
    // Each load starts the game afresh: its start screen comes first, and it reports the menu once.
    EXPECT_EQ(std::ranges::count(app.lines(), std::string("QVGameWrapper: Game Loaded successfully.")), round);
    ASSERT_TRUE(app.stage().waitUntil([&] { return std::ranges::count(locations, "main_menu") == 1; }, 10s));
    if (round == 1) {
      app.stage().wait(2s);
      HeadlessStage::screenshot("picker-game");
    }

    // The game leaves its back key to the host, which quits it and brings the picker back.
    app.stage().key(platform::Key::Back);
    app.stage().step(2);
    ASSERT_TRUE(picker.pickerShowing());
    EXPECT_FALSE(app.gameLoaded());
    EXPECT_EQ(HeadlessStage::findText("ARCADE"), nullptr) << "Nothing of the game is left on the stage";
  }
  EXPECT_EQ(std::ranges::count(app.lines(), std::string("QVGameWrapper: shutting down game")), kRounds);
  EXPECT_EQ(server.received("/daily_level/skh/").size(), 1u) << "the picker coming back updates nothing";
  EXPECT_TRUE(std::ranges::any_of(app.lines(), [](const std::string& line) {
    return line.find("using the shipped game.so, not the downloaded one") != std::string::npos;
  }));
}

}  // namespace
