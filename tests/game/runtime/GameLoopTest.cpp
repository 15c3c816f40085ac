/*
 * Drives the running game frame by frame with probe screens that count their starts, kills,
 * updates, pauses and keys. A change of screen fades the old one out, kills it, starts the new
 * one, waits in the dark until that one is ready, and fades in. The tests pin the frame counts,
 * the volumes that follow the fade, and what happens to keys, pauses and failed loads along the
 * way.
 */
#include <gmock/gmock.h>

#include "game/runtime/Game.h"
#include "game/runtime/Screen.h"
#include "game/runtime/SoundAsset.h"
#include "platform/audio/Audio.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/Viewport.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Screens.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::Key;
using testing::ElementsAre;
using testing::HasSubstr;

/// A screen that counts what the game does to it. It is built at once, or never.
struct Probe : Screen {
  // Passing false keeps the screen unready after Start(), which holds the game in the dark until
  // finishBuilding() is called.
  explicit Probe(bool buildsAtOnce = true) : Screen(support::screenOwner()), buildsAtOnce(buildsAtOnce) {}

  void Start() override {
    Screen::Start();
    ++starts;
    add<platform::Quad>(10, 10);
    setReady(buildsAtOnce);
  }
  void Kill() override {
    ++kills;
    Screen::Kill();
  }
  /// Ends a build that was held back.
  void finishBuilding() { setReady(true); }
  void Update() override { ++updates; }
  void OnKeyDown(Key key) override { keys.push_back(key); }
  void Suspend() override { ++suspensions; }
  void Resume() override { ++resumptions; }

  bool buildsAtOnce;
  int starts = 0, kills = 0, updates = 0, suspensions = 0, resumptions = 0;
  std::vector<Key> keys;
};

struct GameLoop : testing::Test {
  // Members are built in this order, so the game exists before the probes ask for their owner, and
  // it is destroyed after them.
  support::RunningGame game;
  Probe first;
  Probe second;

  static bool fading() { return support::fading(); }
  static double musicVolume() { return platform::audio().music().volume(); }
  // Reads one effects channel as a sample of the effects' volume.
  static double sfxVolume() { return platform::audio().channel(7).volume(); }
  /// Frames until `done`.
  int framesUntil(const std::function<bool()>& done) {
    int frames = 0;
    // The cap turns a condition that never comes true into a wrong frame count instead of an
    // endless loop.
    while (!done() && frames < 1000) {
      game.step();
      ++frames;
    }
    return frames;
  }
};

TEST_F(GameLoop, FadesOutInElevenFramesAndInInTwelve) {
  game.goTo(first);
  const int updatesBefore = first.updates;
  // The two numbers are the music and effects volumes that the fade in must end at.
  support::fadeTo(second, 0.5, 0.25);
  EXPECT_EQ(framesUntil([&] { return second.starts == 1; }), 11);
  EXPECT_EQ(first.kills, 1);
  EXPECT_EQ(first.updates - updatesBefore, 11) << "up to and including the frame of the switch";
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(framesUntil([] { return !fading(); }), 12);
  EXPECT_EQ(musicVolume(), 0.5);
  EXPECT_EQ(sfxVolume(), 0.25);
  // The old screen gets its last update in the frame of the switch and the new one its first in
  // the frame after, so no frame updates both.
  EXPECT_EQ(second.updates, 12);
}

TEST_F(GameLoop, FollowsTheFadeWithTheVolumesUnlessMuted) {
  game.goTo(first);
  support::fadeTo(second);
  game.step(4);
  // Four frames have taken 0.4 off the full volume, a tenth for each frame.
  EXPECT_DOUBLE_EQ(musicVolume(), 0.6);
  EXPECT_DOUBLE_EQ(sfxVolume(), 0.6);
  game.settle();

  support::setMuted(true);
  game.goTo(first);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(sfxVolume(), 0);
  // Unmuting brings the volumes back at once, with no frame run in between.
  support::setMuted(false);
  EXPECT_EQ(musicVolume(), 1);
  EXPECT_EQ(sfxVolume(), 1);
}

TEST_F(GameLoop, DropsAFadeAskedForDuringAnother) {
  game.goTo(first);
  support::fadeTo(second);
  // One frame puts the first fade under way, so the next request meets a fade in progress and is
  // lost, not queued.
  game.step();
  support::fadeTo(first);
  game.settle();
  EXPECT_EQ(support::RunningGame::currentScreen(), &second);
}

// Fading to the screen already shown is no shortcut: it is killed once and started again.
TEST_F(GameLoop, RestartsTheCurrentScreenWhenFadingToIt) {
  game.goTo(first);
  game.goTo(first);
  EXPECT_EQ(first.starts, 2);
  EXPECT_EQ(first.kills, 1);
}

TEST_F(GameLoop, WaitsInTheDarkForAScreenThatIsNotBuilt) {
  Probe never(false);
  game.goTo(first);
  support::fadeTo(never);
  // Five seconds is far longer than a normal fade, so the game is waiting for the screen here and
  // not still fading.
  game.wait(5s);
  EXPECT_EQ(support::RunningGame::currentScreen(), &never);
  EXPECT_TRUE(fading());
  EXPECT_EQ(support::root().timeRatio(), 0);
  EXPECT_NE(support::HeadlessStage::findText("Now Loading..."), nullptr);
  support::HeadlessStage::screenshot("game-loading");
  never.finishBuilding();
  game.settle();
  EXPECT_EQ(support::HeadlessStage::findText("Now Loading..."), nullptr);
}

TEST_F(GameLoop, GivesKeysToTheScreenOutsideAFadeAndKeepsTheBackKeyFromTheApp) {
  game.goTo(first);
  // pressKey() tells whether the key's default action may go ahead. The screen receives both keys,
  // but Back alone has its default stopped.
  EXPECT_FALSE(platform::stage().pressKey(Key::Back)) << "its default is suppressed";
  EXPECT_TRUE(platform::stage().pressKey(Key::Escape));
  support::fadeTo(second);
  EXPECT_TRUE(platform::stage().pressKey(Key::Back)) << "during a fade the key is not even suppressed";
  game.settle();
  EXPECT_THAT(first.keys, ElementsAre(Key::Back, Key::Escape));
  EXPECT_TRUE(second.keys.empty());
}

TEST_F(GameLoop, PausesWhileTheAppIsAway) {
  game.goTo(first);
  const int updates = first.updates;
  platform::runtime().setActive(false);
  game.step(5);
  EXPECT_EQ(first.suspensions, 1);
  EXPECT_EQ(first.updates, updates) << "the frame loop stands still";
  EXPECT_FALSE(support::root().display().started());

  platform::runtime().setActive(true);
  game.step();
  EXPECT_EQ(first.resumptions, 1);
  // A single step after the return adds a single update, so the frames missed while away are not
  // made up.
  EXPECT_EQ(first.updates, updates + 1);
  EXPECT_TRUE(support::root().display().started());
}

// Builds its own game instead of using the fixture, because the setting has to be in place before
// the game is constructed.
TEST(GameAlone, IgnoresTheAppGoingAwayUnlessItsSettingsSayOtherwise) {
  Settings settings = support::aloneSettings();
  settings.handleDeactivate = "false";
  support::RunningGame game(settings);
  Probe screen;
  game.goTo(screen);
  platform::runtime().setActive(false);
  game.step();
  EXPECT_EQ(screen.suspensions, 0);
  EXPECT_FALSE(support::paused());
}

/// A screen whose picture is not there.
struct Broken : Probe {
  // Starts unready, and only the load's callback would make it ready. The picture is missing, so
  // the game must find its own way out of the dark.
  Broken() : Probe(false) {}
  void Start() override {
    Probe::Start();
    load({"not_there.png"}, [this] { setReady(true); });
  }
};

TEST_F(GameLoop, SaysWhatCouldNotBeLoadedAndGoesHome) {
  Broken broken;
  game.goTo(first);
  // Makes a probe the home screen, so that the way home can be recognised by its address.
  support::makeHomeScreen(second);
  support::fadeTo(broken);
  game.wait(1s);
  std::vector<std::string> shown;
  for (const auto* field : support::HeadlessStage::showing<platform::TextField>()) shown.push_back(field->text());
  EXPECT_THAT(shown, testing::Contains(HasSubstr(support::graphicsFolder() + "not_there.png")));
  support::HeadlessStage::screenshot("game-load-failure");
  // After one second the message is up and the broken screen is still current. The way home begins
  // later, within the next three seconds.
  EXPECT_EQ(support::RunningGame::currentScreen(), &broken);
  game.wait(3s);
  game.settle();
  EXPECT_EQ(support::RunningGame::currentScreen(), &second);
  EXPECT_EQ(broken.kills, 1);
}

}  // namespace
}  // namespace game
