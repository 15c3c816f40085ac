// The running game on its main menu, with a hand for its windows.
#pragma once

#include <utility>

#include <gmock/gmock.h>

#include "game/windows/TWindowDisplay.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/WindowRobot.h"

namespace game {

struct OnTheMenu : testing::Test {
  OnTheMenu() = default;
  /// The game run from another folder than the built one.
  explicit OnTheMenu(const platform::RuntimeOptions& options) : game(support::aloneSettings(), options) {}

  support::RunningGame game;
  support::WindowRobot robot{game};

  static TWindowDisplay& layer() { return support::windowLayer(); }
  static bool windowOpen() { return support::windowOpen(); }
  static Screen* current() { return support::currentScreen(); }
  void shoot(const std::string& name) { support::HeadlessStage::screenshot(name); }

  /// A profile made by typing its name and pressing Done, now the current one, with the list closed.
  void makeProfile(std::string_view name) {
    robot.createProfile(name);
    robot.press("SELECT");
  }
};

}  // namespace game
