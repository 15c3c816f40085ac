#include <gmock/gmock.h>

#include "game/runtime/Global.h"
#include "game/runtime/Main.h"
#include "game/runtime/Screen.h"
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
  EXPECT_EQ(registry.graphicsPath, "data/graphic/sd/");
  EXPECT_EQ(registry.soundsPath, "data/sounds/");
  EXPECT_EQ(registry.scale, 0.8);
  ASSERT_FALSE(registry.screens.empty());
  EXPECT_EQ(registry._gameEngine._currentScreen, registry.screens.front()) << "current, but not started";
  EXPECT_EQ(registry.homeScreen, registry.screens.front());

  const auto screens = registry.screens;
  platform::AssetStore* const store = registry.assetManager;
  registry.init(true, true, true);
  EXPECT_EQ(registry.graphicsPath, "data/graphic/sd/");
  EXPECT_EQ(registry.screens, screens);
  EXPECT_EQ(registry.assetManager, store);
  EXPECT_FALSE(registry.assetEncrypt);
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
    EXPECT_EQ(game.registry().graphicsPath, folder) << size << " at " << width;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The stage is the window's own size, and the game's 1024 x 600 is stretched over it: a host that scales the stage
// instead changes nothing that the player sees or touches.
TEST(TheGame, StretchesItsPictureOverTheWindowHoweverTheHostScalesTheStage) {
  struct Marked : Screen {
    void Start() override {
      Screen::Start();
      mark = add<platform::Quad>(50, 50);
      mark->setPosition(100, 100);
      ready = true;
    }
    std::shared_ptr<platform::Quad> mark;
  } screen;
  support::RunningGame game;
  game.goTo(screen);
  const auto& mark = screen.mark;
  EXPECT_EQ(platform::stage().scaleMode(), platform::ScaleMode::NoScale);
  EXPECT_EQ(platform::stage().align, platform::StageAlign::TopLeft);

  for (const platform::ScaleMode mode : {platform::ScaleMode::NoScale, platform::ScaleMode::ExactFit}) {
    platform::stage().setScaleMode(mode);
    game.resize(2048, 1200);
    EXPECT_EQ(support::HeadlessStage::centerOf(*mark), platform::Point(250, 250));
    EXPECT_EQ(support::HeadlessStage::objectAt({250, 250}), mark.get());
    game.resize(1024, 900);
    EXPECT_EQ(support::HeadlessStage::centerOf(*mark), platform::Point(125, 187.5)) << "each axis by its own factor";
    game.resize(1024, 600);
  }
}

}  // namespace
}  // namespace game
