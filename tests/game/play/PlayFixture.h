// The game running on scenes made of plain shapes, with a profile, and a robot to play them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/model/ConstClass.h"
#include "game/play/GameScreen.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/PlayRobot.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"

namespace game {

using support::PlayView;

/// How a free game is entered from its windows.
struct FreeGame {
  GameMode mode = GameMode::CLASSIC_MODE;
  FindMode find = FindMode::PICTURE_MODE;
  Difficulty difficulty = Difficulty::NORMAL_DIFFICULTY;
  bool mirror = false;
  bool lens = false;
};

class PlayTest : public testing::Test {
 protected:
  /// Scenes 1 and 2 in every set, unless a test makes its own first.
  void SetUp() override;

  /// Starts the game once the scenes are made.
  void startApp();
  void startFree(const FreeGame& free);
  void continueFree(const FreeGame& free);
  /// A new campaign game, at its first level or, with `level`, at that one.
  void startCampaign(bool arcade, int level = 1);
  /// Continues the saved campaign game, as CONTINUE does after a restart.
  void continueCampaign(bool arcade);
  /// A level of an arcade table: its scene, set and level code (such as "CP" or "H").
  struct ArcadeRow {
    int scene;
    char set;
    std::string code;
  };
  /// A new arcade whose table holds only these levels, at the first of them.
  void startArcade(const std::vector<ArcadeRow>& rows);
  /// A new arcade whose only level is the one of this scene, set and level code.
  void startArcadeLevel(int scene, char set, const std::string& code) { startArcade({{scene, set, code}}); }
  /// Waits for the level to be built and shown.
  void waitForLevel();
  /// Closes whatever window the level opened with.
  void closeStartWindow();
  /// Closes the level's first windows and finds everything, until the level's end window opens.
  void finishLevel();
  void pressNextLevel();

  [[nodiscard]] static GameScreen& play() { return support::playScreen(); }
  [[nodiscard]] static const TGlobalClass& context() { return support::playState(); }

  support::FixtureScenes scenes;
  std::unique_ptr<support::RunningGame> game;
  std::unique_ptr<support::PlayRobot> robot;
  /// Plays the game's own baked scenes instead of made ones.
  bool realScenes = false;
  /// What the game runs with, but for its folder.
  platform::RuntimeOptions runtime;
};

}  // namespace game
