// The game on the baked scenes where there are some, and plain ones for the rest, with a
// profile in the middle of a story and a hand to read its cut-scenes.
#pragma once

#include <gmock/gmock.h>

#include "game/runtime/Global.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/MagicItem.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"
#include "tests/support/game/WindowRobot.h"

namespace game {

using namespace std::chrono_literals;

inline Screen* current() { return support::currentScreen(); }
inline DialogScreen& dialog() { return support::conversation(); }
inline MCanvasDisplay& canvas() { return support::painting(); }

/// The magic item of the painting, if it has one: it waits above the stage until its cue.
inline std::vector<MagicItem*> keepsakes() {
  std::vector<MagicItem*> found;
  for (const auto& child : support::screenLayer().children()) {
    if (auto* item = dynamic_cast<MagicItem*>(child.get()); item && item->visible) found.push_back(item);
  }
  return found;
}

/// What the story's cut-scenes lead to.
enum class Next { Painting, Play, Match3, Promotion, PortalToPainting, Conversation, Door };

/// The game on the baked scenes where there are some, and plain ones for the others.
class Story : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new support::FixtureScenes();
    folder->addEveryScene();
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }

  void SetUp() override;

  /// Enters the screen with the story stored at `level`, as the routing does.
  void visit(Screen& screen, int level);

  /// Where a cut-scene led, once it has left and its fade is over.
  void expectNext(Next next, int level);

  static inline support::FixtureScenes* folder = nullptr;
  std::unique_ptr<support::RunningGame> game;
  std::unique_ptr<support::WindowRobot> robot;
};

}  // namespace game
