#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "shell/MultiAppController.h"
#include "shell/ServiceHooks.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using support::HeadlessStage;
using namespace std::chrono_literals;

constexpr int kRounds = 20;

TEST(PickerGame, LoadsTheRealGameAndComesBackToThePickerTwentyTimesOver) {
  support::ShellOptions options;
  options.gameModule = GAME_MODULE;
  options.settings = {{"mod", "multi"}, {"ctx", "ark"}, {"dso", "skip"}, {"dup", "true"}};
  options.withOverlays = true;
  support::ShellApp app(options);
  std::vector<std::string> updates;
  std::vector<std::string> locations;
  shell::hooks().updateDailyContent = [&](const std::string& game, std::function<void()> done) {
    updates.push_back(game);
    done();
  };
  shell::hooks().checkOverlays = [&](const std::string& location) { locations.push_back(location); };
  app.startAndLoad();
  auto& picker = dynamic_cast<shell::MultiAppController&>(app.controller());
  ASSERT_TRUE(app.stage().waitUntil([&] { return picker.comboPicker() && picker.pickerShowing(); }, 5s));
  EXPECT_EQ(updates, std::vector<std::string>{"skh"});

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
}

}  // namespace
