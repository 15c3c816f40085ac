#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using namespace std::chrono_literals;

support::ShellOptions theGame(std::map<std::string, std::string> settings = {}) {
  support::ShellOptions options;
  options.gameModule = GAME_MODULE;
  options.settings = std::move(settings);
  options.settings.try_emplace("ctx", "ark");
  return options;
}

TEST(HostedGame, ShakesHandsBeforeItHearsOfItsPlatform) {
  support::ShellApp app(theGame());
  app.startAndLoad();
  ASSERT_TRUE(app.host().wired());
  EXPECT_LT(app.lineIndex("Passed Init"), app.lineIndex("API log:API ready"));
  EXPECT_LT(app.lineIndex("API log:API ready"), app.lineIndex("on container message:qvSetPlatform/1"));
  EXPECT_LT(app.lineIndex("on container message:qvSetPlatform/1"), app.lineIndex("API created successfully."));
  EXPECT_TRUE(app.host().gameLoader->visible);
  app.stage().step();
  EXPECT_TRUE(app.root().usesGpuDisplay()) << "the game makes its display once the shell is ready";
}

TEST(HostedGame, HearsThePauseTheResumeAndTheQuit) {
  support::ShellApp app(theGame());
  app.startAndLoad();
  platform::runtime().setActive(false);
  EXPECT_TRUE(app.logged("on container message:qvwGamePausing/1"));
  platform::runtime().setActive(true);
  app.stage().wait(300ms);
  EXPECT_TRUE(app.logged("on container message:qvwGameResumed/1"));
  app.controller().quitGame();
  EXPECT_TRUE(app.logged("on container message:qvwGameQuitting/1"));
  app.stage().step();
  EXPECT_FALSE(app.gameLoaded());
}

}  // namespace
