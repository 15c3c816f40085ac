#include <gmock/gmock.h>

#include "game/runtime/Global.h"
#include "game/runtime/Main.h"
#include "platform/display/AssetStore.h"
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
