// A level played to its end with the mouse, in a real window of an X display, as a person at a desktop would.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "game/model/ConstClass.h"
#include "game/play/GameScreen.h"
#include "game/runtime/Main.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/core/Runtime.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/PlayRobot.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

// Both the window's title and the text xdotool searches for. It stands between single quotes in a
// shell command, so it must not contain one.
constexpr const char* kTitle = "Hollowmere 2 under the mouse";

/// The X pointer, moved and clicked by xdotool in the app's window, while the app runs in real time.
class Mouse : public support::Hand {
 public:
  // Keeps only a reference, so the runtime must outlive the mouse.
  explicit Mouse(platform::Runtime& app) : app_(app) {}

  /// Finds the window, once it is on the display.
  bool findWindow() {
    // Up to 50 tries, each after 100 ms of frames, give the window about five seconds to appear.
    // The other commands use the id found here, so this must succeed before any tap or drag.
    for (int attempt = 0; attempt < 50 && window_.empty(); ++attempt) {
      run(100ms);
      if (FILE* search = popen((std::string("xdotool search --name '") + kTitle + "'").c_str(), "r")) {
        char line[64] = {};
        // Only the first match is read. Going through a number drops the line break, which would
        // otherwise split the later shell commands. With no output the id stays empty and the loop
        // tries again.
        if (std::fgets(line, sizeof line, search)) window_ = std::to_string(std::atol(line));
        pclose(search);
      }
    }
    return !window_.empty();
  }

  void tap(platform::Point at) override {
    xdotool("mousemove --window " + window_ + " " + whole(at) + " click 1");
    // xdotool only queues the click with the display; the app sees it in the frames run here.
    run(150ms);
  }
  void drag(platform::Point from, platform::Point to, int steps) override {
    xdotool("mousemove --window " + window_ + " " + whole(from) + " mousedown 1");
    run(50ms);
    for (int step = 1; step <= steps; ++step) {
      // Steps are evenly spaced and the last lands on the target: from x 100 to 200 in 4 steps
      // gives 125, 150, 175 and 200. The frames between them let the app see separate moves.
      const double share = static_cast<double>(step) / steps;
      xdotool("mousemove --window " + window_ + " " +
              whole({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share}));
      run(30ms);
    }
    xdotool("mouseup 1");
    run(100ms);
  }
  void wait(platform::Seconds time) override { run(time); }
  bool waitUntil(const std::function<bool()>& done, platform::Seconds limit) override {
    const auto end = RealTime::now() + std::chrono::duration_cast<RealTime::duration>(limit);
    // The condition is tested before the deadline, so one that already holds returns true without
    // running a frame, and one met during the last run still counts.
    while (!done()) {
      if (RealTime::now() > end) return false;
      run(20ms);
    }
    return true;
  }

 private:
  static std::string whole(platform::Point at) {
    // Fractions are cut off, so 412.9 becomes 412.
    return std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
  }
  static void xdotool(const std::string& arguments) {
    // A failed ASSERT returns from this function only: the test is marked as failed, but the tap
    // or drag that called it carries on.
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
  }
  /// The frame loop, for so long: input, a step, and the picture.
  void run(platform::Seconds time) {
    const auto end = RealTime::now() + std::chrono::duration_cast<RealTime::duration>(time);
    // The body comes before the test of the clock, so even a wait of zero runs one whole frame.
    do {
      for (SDL_Event event; SDL_PollEvent(&event);) {
        if (platform::NativeWindow* window = platform::NativeWindow::withId(event.window.windowID)) {
          window->handle(event);
        }
      }
      for (platform::NativeWindow* window : platform::NativeWindow::all()) window->flushFingers();
      // Each pass moves the game on by exactly 1/60 s, however long the frame really took, so game
      // time follows the real clock only roughly. Input is handled before the step and drawn after
      // it.
      app_.step(platform::Seconds(1 / 60.0));
      for (platform::NativeWindow* window : platform::NativeWindow::all()) window->present();
      std::this_thread::sleep_for(16ms);
    } while (RealTime::now() < end);
  }

  platform::Runtime& app_;
  std::string window_;
};

TEST(InAWindow, PlaysALevelToItsEndWithTheMouse) {
  // Set before the runtime is made; the final 1 replaces any value the environment already has.
  setenv("HOLLOWMERE2_RENDERER", "software", 1);
  support::FixtureScenes scenes;
  scenes.addPlainScene(1);
  const support::TemporaryFolder saves;
  platform::Runtime app({.title = kTitle, .appFolder = scenes.appFolder(), .storageFolder = saves.path(), .seed = 1});
  auto main = std::make_unique<Main>(Settings::alone());
  platform::stage().addChild(main->root());
  Mouse mouse(app);
  ASSERT_TRUE(mouse.findWindow());
  ASSERT_TRUE(mouse.waitUntil([&] { return main->started() && !support::fading(); }, 30s));
  ASSERT_TRUE(support::createProfile("Mouse"));

  // Casual has no clock and no penalty for wrong taps, so a slow machine cannot run the level out
  // of time.
  support::inFreeLevel(GameMode::CLASSIC_MODE, FindMode::PICTURE_MODE, Difficulty::CASUAL_DIFFICULTY);
  support::newGameDue();
  support::PlayView::enter();
  ASSERT_TRUE(mouse.waitUntil([] { return support::PlayView::shows(); }, 30s));

  support::PlayRobot player(mouse);
  player.findAll(3 * support::PlayView::itemsToFind());
  ASSERT_TRUE(mouse.waitUntil([] { return support::windowOpen(); }, 10s));
  EXPECT_EQ(support::windowOnShow(), TWindowState::LEVEL_COMPLETE);
  EXPECT_EQ(support::PlayView::itemsLeft(), 0);
  support::HeadlessStage::screenshot("play-with-the-mouse");
  // Takes the game down while the runtime and the folders it was made with still exist.
  main.reset();
}

}  // namespace
}  // namespace game
