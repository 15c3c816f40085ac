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
  PlayStandIn() : Screen(support::screenOwner()) { support::putFirst(*this); }
  ~PlayStandIn() override { support::takeOut(*this); }

  void Start() override {
    Screen::Start();
    _global.currentSceneID = SceneId::GAMESCREEN_ID;
    ++starts;
    add<platform::Quad>(kStageWidth, kStageHeight, 0x3A5A40);
    windowLayer().initializeWindow(SceneId::GAMESCREEN_ID);
    ready = true;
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
  [[nodiscard]] bool hasParticles() const override { return particlesMade; }
  void makeParticles(const platform::Xml& /*settings*/, const platform::Texture& /*picture*/) override {
    particlesMade = true;
  }

  int starts = 0;
  /// Where the items to memorise show, as the windows are told.
  std::vector<platform::Rect> memoryList;
  std::vector<std::string> calls;
  bool particlesMade = false;
};

}  // namespace game
