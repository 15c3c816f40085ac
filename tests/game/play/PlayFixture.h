// The game running on scenes made of plain shapes, with a profile, and a robot to play them.
#pragma once

#include <memory>

#include <gmock/gmock.h>

#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/GameScreen.h"
#include "game/play/HOClass.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/PlayRobot.h"
#include "tests/support/game/RunningGame.h"

namespace game {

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
  /// A new arcade whose only level is the one of this scene, set and level code (such as "CP" or "H").
  void startArcadeLevel(int scene, char set, const std::string& code);
  /// Waits for the level to be built and shown.
  void waitForLevel();
  /// Closes whatever window the level opened with.
  void closeStartWindow();

  [[nodiscard]] static GameScreen& play() { return gameScreen(); }
  [[nodiscard]] static HOClass& engine() { return *gameScreen()._HOClass; }
  [[nodiscard]] static TGlobalClass& context() { return playContext(); }

  support::FixtureScenes scenes;
  std::unique_ptr<support::RunningGame> game;
  std::unique_ptr<support::PlayRobot> robot;
  /// Plays the game's own baked scenes instead of made ones.
  bool realScenes = false;
};

}  // namespace game
