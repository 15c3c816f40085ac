// What the player is told of the saves, seen in a real window of an X display: the saves' folder is a file, so the
// first save fails, and the notice says so over the menu while the game goes on.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "game/runtime/Global.h"
#include "game/runtime/Main.h"
#include "platform/core/Runtime.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/Stage.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using RealTime = std::chrono::steady_clock;

/// The frame loop in real time, for so long or until `done`.
bool runUntil(platform::Runtime& app, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = RealTime::now() + limit;
  while (!done()) {
    if (RealTime::now() > end) return false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (platform::NativeWindow* window = platform::NativeWindow::withId(event.window.windowID)) window->handle(event);
    }
    app.step(platform::Seconds(1 / 60.0));
    for (platform::NativeWindow* window : platform::NativeWindow::all()) window->present();
    std::this_thread::sleep_for(16ms);
  }
  return true;
}

TEST(InAWindow, ASaveThatFailsIsToldOverTheGame) {
  setenv("HOLLOWMERE2_RENDERER", "software", 1);
  const support::TemporaryFolder saves;
  std::ofstream(saves.path() / "stores") << "a file where the saves' folder should be";
  platform::Runtime app({.title = "Hollowmere 2 telling of its saves", .storageFolder = saves.path(), .seed = 1});
  auto main = std::make_unique<Main>(Settings::alone());
  platform::stage().addChild(main->root());
  ASSERT_TRUE(runUntil(
      app, [&] { return main->started() && !support::fading(); }, 30s));

  EXPECT_TRUE(support::createProfile("Ada")) << "play goes on";
  ASSERT_EQ(support::saveNoticesTold().size(), 1u);
  const std::string told = support::saveNoticesTold()[0];
  EXPECT_THAT(told, testing::HasSubstr((saves.path() / "stores").string()));
  runUntil(
      app, [] { return false; }, 1s);
  EXPECT_NE(support::HeadlessStage::findText(told), nullptr) << "on the stage";
  support::HeadlessStage::screenshot("save-failed-notice");

  support::saveTheGame();
  EXPECT_EQ(support::saveNoticesTold().size(), 1u) << "once in a run";
  main.reset();
}

}  // namespace
}  // namespace game
