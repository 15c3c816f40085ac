// A player of the real game, hosted by the real shell with its services, who plays an arcade level to its end. The
// game is built into the test, so that the robot sees its objects; the saves are the test's own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/model/TPlayer.h"
#include "game/play/GameScreen.h"
#include "game/runtime/Global.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/native/ModuleInterface.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/PlayRobot.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"
#include "tests/support/shell/ShellApp.h"

namespace support {

struct HostedLevel : testing::Test {
  support::TemporaryFolder saves;
  std::optional<support::ShellApp> app;
  std::optional<support::PlayRobot> robot;
  int starsBefore = 0;

  /// A player whose arcade stands at `level`, with a fresh level to play there.
  void makePlayer(int level) {
    platform::RuntimeOptions options;
    options.storageFolder = saves.path();
    support::RunningGame game(support::aloneSettings(), options);
    support::createProfile("Ada");
    support::arcadeSaved(level);
    support::freshArcadeLevelDue();
    support::saveTheGame();
  }

  /// Starts the app on the "googleplay" store unless the settings say otherwise, and waits for the main menu.
  void launch(std::map<std::string, std::string> settings, platform::Value::Map extensions, int level) {
    makePlayer(level);
    support::ShellOptions options;
    options.builtInGame = hollowmere2ModuleEntry();
    options.withServices = true;
    options.storageFolder = saves.path();
    settings.try_emplace("ctx", "googleplay");
    options.settings = std::move(settings);
    options.config = platform::Value::Map{{"extensions", std::move(extensions)}};
    app.emplace(std::move(options));
    app->startAndLoad();
    robot.emplace(app->stage());
    ASSERT_TRUE(app->stage().waitUntil([] { return !support::fading() && onMainMenu(); }, 30s));
  }
  static bool onMainMenu() { return support::currentScreen() == static_cast<game::Screen*>(&support::mainMenu()); }

  /// Taps the button or text with this caption, and lets the game answer.
  bool tapOn(std::string_view caption) {
    if (robot->press(caption)) {
      app->stage().wait(1s);
      return true;
    }
    platform::TextField* text = support::HeadlessStage::findText(caption);
    if (!text) return false;
    app->stage().tap(*text);
    app->stage().wait(1s);
    return true;
  }

  /// Continues the arcade and finds everything, until `over` says that the level is.
  void playTheLevel(const std::function<bool()>& over) {
    ASSERT_TRUE(tapOn("ARCADE"));
    ASSERT_TRUE(tapOn("CONTINUE"));
    ASSERT_TRUE(app->stage().waitUntil([] { return support::PlayView::shows(); }, 30s));
    for (const char* caption : {"GOT IT!", "READY!", "OK", "START"}) {
      if (robot->press(caption)) break;
    }
    app->stage().step(2);
    starsBefore = support::stars();
    robot->lookAtList();
    for (int round = 0; round < 5 && !over(); ++round) {
      robot->findAll();
      app->stage().wait(2s);
    }
  }
};

}  // namespace support
