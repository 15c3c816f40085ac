#include <gmock/gmock.h>

#include "game/model/TSaveGame.h"
#include "game/runtime/Global.h"
#include "game/runtime/Main.h"
#include "game/runtime/RegistryView.h"
#include "game/runtime/Screen.h"
#include "game/runtime/SoundAsset.h"
#include "game/screens/AchievementScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/dumLoading.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "tests/support/game/RunningGame.h"

namespace game {
namespace {

TEST(TheRegistry, IsMadeOnceWithThePathsOfItsTextureSize) {
  support::HeadlessStage app;
  Global registry(support::aloneSettings());
  registry.init(false);
  EXPECT_EQ(registry.graphicsPath(), "data/graphic/sd/");
  EXPECT_EQ(registry.soundsPath(), "data/sounds/");
  EXPECT_EQ(registry.scale(), 0.8);
  ASSERT_FALSE(registry.screens().empty());
  const RegistryView view(registry);
  EXPECT_EQ(registry.currentScreen(), &view.startScreen()) << "current, but not started";
  EXPECT_EQ(view.homeScreen(), &view.mainMenu());

  const auto screens = registry.screens();
  const platform::AssetStore* const store = &view.screenAssets();
  registry.init(true, true, true);
  EXPECT_EQ(registry.graphicsPath(), "data/graphic/sd/");
  EXPECT_EQ(registry.screens(), screens);
  EXPECT_EQ(&view.screenAssets(), store);
  EXPECT_FALSE(registry.assetEncrypt());
}

// The windows open by the scene that the screen entered last names: a screen that names none, as the start screen and
// most cut scenes, leaves it as it was.
TEST(TheRegistry, TakesTheSceneOfEachScreenEnteredThatNamesOne) {
  support::RunningGame game;
  struct Unnamed : Screen {
    Unnamed() : Screen(support::screenOwner()) {}
    void Start() override {
      Screen::Start();
      setReady(true);
    }
  } unnamed;
  Global& registry = global();
  EXPECT_EQ(registry.currentSceneID(), SceneId::MAINMENU_ID);
  const struct {
    Screen& screen;
    SceneId scene;
  } steps[] = {
      {support::achievementScreen(), SceneId::ACHIEVEMENTSCREEN_ID},
      {unnamed, SceneId::ACHIEVEMENTSCREEN_ID},
      {support::mainMenu(), SceneId::MAINMENU_ID},
  };
  for (const auto& [screen, scene] : steps) {
    game.goTo(screen);
    EXPECT_EQ(registry.currentScreen(), &screen);
    EXPECT_EQ(registry.currentSceneID(), scene);
  }
}

// Reaching the game when none runs, or one of its parts before the registry has made it, is a mistake in the code. It
// is told in one message that names what was reached, instead of following a pointer to nothing.
TEST(TheRegistry, SaysWhatWasReachedWhenItIsNotThere) {
  using testing::HasSubstr;
  using testing::ThrowsMessage;
  support::HeadlessStage app;
  EXPECT_THAT([] { (void)global(); }, ThrowsMessage<std::logic_error>(HasSubstr("no game runs")));
  {
    Global registry(support::aloneSettings());
    EXPECT_EQ(&global(), &registry);
    const std::pair<std::function<void()>, const char*> early[] = {
        {[] { (void)RegistryView(global()).saveData(); }, "save data"},
        {[] { (void)RegistryView(global()).sounds(); }, "sound library"},
        {[] { (void)RegistryView(global()).windows(); }, "window layer"},
        {[] { (void)RegistryView(global()).screenLayer(); }, "screen layer"},
    };
    for (const auto& [reach, name] : early) {
      EXPECT_THAT(reach, ThrowsMessage<std::logic_error>(HasSubstr(name))) << "before init";
    }
    EXPECT_THAT([] { Global second(support::aloneSettings()); },
                ThrowsMessage<std::logic_error>(HasSubstr("while one runs")));
    EXPECT_EQ(&global(), &registry) << "the game that runs stays the one reached";
  }
  EXPECT_THAT([] { (void)global(); }, ThrowsMessage<std::logic_error>(HasSubstr("no game runs"))) << "once it is gone";
}

TEST(TheGame, StartsAtOnceOnItsOwnAndChoosesItsTexturesByTheScreen) {
  const std::tuple<const char*, int, const char*> rows[] = {
      {"all", 1024, "data/graphic/sd/"}, {"all", 1280, "data/graphic/hd/"}, {"sd", 1280, "data/graphic/sd/"}};
  for (const auto& [size, width, folder] : rows) {
    support::HeadlessStage app({.width = width});
    Settings settings = support::aloneSettings();
    settings.publisher = "Chrome";
    settings.textureSize = size;
    Main game(settings);
    EXPECT_TRUE(game.started());
    EXPECT_EQ(game.registry().graphicsPath(), folder) << size << " at " << width;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The stage is the window's own size, and the game's 1024 x 600 is shown on it as large as it fits, in its own
// proportions and centred: a window of another shape has bars at its sides or above and below, and a round button
// stays round.
TEST(TheGame, KeepsItsPicturesProportionsCentredInAWindowOfAnyShape) {
  support::RunningGame game;
  struct Marked : Screen {
    Marked() : Screen(global()) {}
    void Start() override {
      Screen::Start();
      mark = add<platform::Quad>(50, 50);
      mark->setPosition(100, 100);
      setReady(true);
    }
    std::shared_ptr<platform::Quad> mark;
  } screen;
  game.goTo(screen);
  const auto& mark = screen.mark;
  EXPECT_EQ(platform::stage().scaleMode(), platform::ScaleMode::NoScale);
  EXPECT_EQ(platform::stage().align, platform::StageAlign::TopLeft);

  const struct {
    int width, height;
    platform::Point centre;
    double side;
  } windows[] = {
      {2048, 1200, {250, 250}, 100},
      {1024, 900, {125, 275}, 50},         // bars above and below
      {1624, 600, {425, 125}, 50},         // bars at the sides
      {600, 600, {73.24, 197.46}, 29.30},  // a square window: the mark stays square
  };
  for (const auto& [width, height, centre, side] : windows) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    game.resize(width, height);
    const platform::Rect shown = mark->stageTransform().apply(mark->localBounds());
    EXPECT_NEAR(shown.x + shown.width / 2, centre.x, 0.6);
    EXPECT_NEAR(shown.y + shown.height / 2, centre.y, 0.6);
    EXPECT_NEAR(shown.width, side, 0.05);
    EXPECT_NEAR(shown.height, side, 0.05);
    EXPECT_EQ(support::HeadlessStage::objectAt(centre), mark.get()) << "a touch reaches what it sees";
  }
  game.resize(1024, 600);
}

}  // namespace
}  // namespace game
