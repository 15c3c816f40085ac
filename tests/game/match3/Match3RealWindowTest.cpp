// The board in a real window, dragged with the system's own mouse. It needs an X display (as under `xvfb-run`) and
// xdotool, and says so when either is missing.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "game/match3/Match3MiniGameArcade.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/Main.h"
#include "platform/core/Runtime.h"
#include "platform/display/FrameLoop.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/Match3Strategy.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "Hollowmere match-3 mouse";

/// The system's mouse, moved over the app's window, in the background so that the app keeps drawing meanwhile.
void mouse(const std::string& moves) {
  const std::string command = "xdotool search --sync --name '" + std::string(kTitle) + "' " + moves + " &";
  ASSERT_EQ(std::system(command.c_str()), 0);
}

std::string at(platform::Point point) {
  return "mousemove --window %1 " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y));
}

TEST(InAWindow, TheMouseDragsATileOntoItsNeighbour) {
  if (!std::getenv("DISPLAY") || std::system("command -v xdotool > /dev/null") != 0) {
    GTEST_SKIP() << "needs an X display and xdotool";
  }
  support::TemporaryFolder storage;
  platform::Runtime app({.title = kTitle, .storageFolder = storage.path(), .seed = 5});
  Main game(support::aloneSettings());
  platform::stage().addChild(game.root());
  platform::Scope steps;
  int movesBefore = 0;
  int movesAfter = 0;
  bool started = false;
  bool dragged = false;

  // Each step waits for the board to be where it needs it, looking again every quarter of a second, so that a slow
  // machine takes longer instead of pressing on a board that isn't there yet.
  auto readyAt = std::chrono::steady_clock::now();
  auto clicked = readyAt;
  std::function<void()> step = [&] {
    Match3MiniGameArcade& screen = support::arcadeBoard();
    const auto now = std::chrono::steady_clock::now();
    if (!screen.ready()) {
      readyAt = now;
    } else if (!started && now - readyAt > 1s) {
      started = true;
      clicked = now;
      // START, then the greedy swap, dragged from one tile's centre to its neighbour's.
      mouse(at({712, 506}) + " click 1");
    } else if (started && !dragged && screen.board() && now - clicked > 1.5s) {
      dragged = true;
      movesBefore = screen.totalMoveLeft();
      const auto swap = support::greedySwap(screen.board()->tiles().kinds());
      ASSERT_TRUE(swap);
      const platform::Point from = screen.view()->tileAt(swap->from).position();
      const platform::Point to = screen.view()->tileAt(swap->to).position();
      mouse(at(from) + " mousedown 1 sleep 0.1 " + at({(from.x + to.x) / 2, (from.y + to.y) / 2}) + " sleep 0.1 " +
            at(to) + " sleep 0.1 mouseup 1");
      clicked = now;
    } else if (dragged && (screen.totalMoveLeft() < movesBefore || now - clicked > 5s)) {
      movesAfter = screen.totalMoveLeft();
      return app.exit();
    }
    platform::delayedCall(steps, 0.25s, step);
  };
  // However the steps go, the window closes after a minute.
  platform::delayedCall(steps, 60s, [&] { app.exit(); });
  platform::delayedCall(steps, 1s, [&] {
    support::inArcadeLevel(5);
    support::fadeTo(support::arcadeBoard());
    step();
  });
  platform::runFrameLoop();

  ASSERT_TRUE(started);
  ASSERT_TRUE(dragged) << "the board came up within the minute";
  EXPECT_LE(movesAfter, movesBefore - 1) << "the drag made a matching swap, which costs a move";
}

}  // namespace
}  // namespace game
