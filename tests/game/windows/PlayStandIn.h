// A play screen that only records what the windows ask of it, for windows that open during play.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/runtime/Global.h"
#include "game/runtime/Screen.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/Quad.h"
#include "tests/support/game/Screens.h"

namespace game {

struct PlayStandIn : Screen, PlayScreenLink {
  PlayStandIn() : Screen(support::screenOwner(), SceneId::GAMESCREEN_ID) { support::putFirst(*this); }
  ~PlayStandIn() override { support::takeOut(*this); }

  void Start() override {
    Screen::Start();
    ++starts;
    add<platform::Quad>(kStageWidth, kStageHeight, 0x3A5A40);
    windowLayer().initializeWindow(SceneId::GAMESCREEN_ID);
    setReady(true);
  }
  void Kill() override {
    windowLayer().hideAllWindow(SceneId::GAMESCREEN_ID);
    windowLayer().Kill(SceneId::GAMESCREEN_ID);
    Screen::Kill();
  }

  Screen& screen() override { return *this; }
  void pauseGame() override { calls.push_back("pause"); }
  void resumeGame() override { calls.push_back("resume"); }
  void saveOnExit() override { calls.push_back("save"); }
  void onLevelComplete() override { calls.push_back("next"); }
  void countLevelWithoutHint() override {}
  void setBonusScore() override { calls.push_back("bonus"); }
  void setMemoryList(bool show) override { calls.push_back(show ? "list shown" : "list hidden"); }
  [[nodiscard]] std::vector<platform::Rect> memoryListBounds() const override { return memoryList; }
  [[nodiscard]] int bonusScore() const override { return bonus; }
  void helpClosed(TWindowState page) override { lastHelp = page; }
  void startMemorizing(double seconds) override {
    memorizing = true;
    secondsToMemorize = seconds;
  }
  void endMemorizing() override {
    secondsToMemorize = -0.5;
    memorizing = false;
    setMemoryList(false);
  }
  [[nodiscard]] double memorizeSeconds() const override { return secondsToMemorize; }
  void startNewCampaign() override {}
  void setTutoring(bool on) override { lesson = on; }
  [[nodiscard]] bool tutoring() const override { return lesson; }
  void setLevelTables(platform::Xml arcade, platform::Xml story) override {
    arcadeTable = std::move(arcade);
    storyXML = std::move(story);
  }
  void useArcadeTable() override {}
  [[nodiscard]] const platform::Xml& storyTable() const override { return storyXML; }
  [[nodiscard]] bool hasParticles() const override { return particlesMade; }
  void makeParticles(const platform::Xml& /*settings*/, const platform::Texture& /*picture*/) override {
    particlesMade = true;
  }

  int starts = 0;
  /// Where the items to memorise show, as the windows are told.
  std::vector<platform::Rect> memoryList;
  std::vector<std::string> calls;
  bool particlesMade = false;
  /// What the windows read of the level and set on it: the time bonus, the help page closed last, the memorise
  /// countdown, the journal lesson and the level tables.
  int bonus = 0;
  TWindowState lastHelp = TWindowState::NONE;
  bool memorizing = false;
  double secondsToMemorize = 0;
  bool lesson = false;
  platform::Xml arcadeTable, storyXML;
};

}  // namespace game
