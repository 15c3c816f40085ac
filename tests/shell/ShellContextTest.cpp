/*
 * Checks that one run of the shell leaves nothing to the next: the context, variables, settings,
 * hooks and the two service singletons all start afresh. The first test fills a run, destroys it
 * and compares a second run with the defaults before and after its start. Since only one context
 * may exist at a time, the first app has to be gone before the second is built.
 */
#include <gtest/gtest.h>

#include "shell/ShellContext.h"
#include "shell/services/DeviceSharedObject.h"
#include "shell/services/gameservices/GameServicesManager.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using shell::services::DeviceSharedObject;
using shell::services::GameServicesManager;
using support::ShellApp;
using support::ShellOptions;

TEST(ShellContexts, ARestartStartsWithNothingOfTheRunBefore) {
  {
    ShellApp first(ShellOptions{.settings = {{"ctx", "desktop"}, {"var", "colour,red"}, {"goo", "id"}},
                                .width = 600,
                                .height = 1024,
                                .withServices = true});
    first.startAndLoad();
    // These asserts show that the first run really changed the values; without them, finding
    // defaults in the second run would prove nothing.
    ASSERT_EQ(shell::context().ORIENTATION, "portrait");
    ASSERT_EQ(shell::context().renderMode, "gpu");
    ASSERT_NE(shell::context().sessionId, 0);
    ASSERT_EQ(shell::variables().get("colour"), "red");
    ASSERT_NE(DeviceSharedObject::instance(), nullptr);
    ASSERT_NE(GameServicesManager::REFERENCE(), nullptr);
    ASSERT_TRUE(first.gameLoaded());
  }
  EXPECT_FALSE(shell::hasContext()) << "the run's context goes with its app";

  ShellApp second(ShellOptions{.settings = {{"ctx", "ark"}}});
  const shell::ShellContext& run = second.context();
  EXPECT_EQ(run.ORIENTATION, "unknown");
  EXPECT_EQ(run.renderMode, "cpu");
  EXPECT_EQ(run.sessionId, 0);
  EXPECT_EQ(run.originalScreenRect, platform::Rect());
  EXPECT_EQ(run.instance, nullptr);
  EXPECT_EQ(run.ctx, nullptr);
  EXPECT_EQ(run.appController, nullptr);
  EXPECT_EQ(run.interstitialAdManager, nullptr);
  EXPECT_EQ(shell::variables().get("colour"), std::nullopt);
  EXPECT_EQ(shell::settings().getSetting("goo"), std::nullopt);
  EXPECT_FALSE(shell::hooks().startDeviceRecord) << "this run has no services";
  EXPECT_EQ(DeviceSharedObject::instance(), nullptr);
  EXPECT_EQ(GameServicesManager::REFERENCE(), nullptr);

  second.startAndLoad();
  // The reference was taken before the start, so the same context object must now hold the new
  // value.
  EXPECT_EQ(run.ORIENTATION, "landscape");
  EXPECT_TRUE(second.gameLoaded());
}

TEST(ShellContextsDeathTest, ThereIsOneAtATimeAndNothingRunsOutsideOne) {
  // The statement dies in a child process, so the test program itself lives on.
  EXPECT_DEATH(std::ignore = shell::context(), "no shell context exists");
  EXPECT_DEATH(
      {
        shell::ShellContext one;
        shell::ShellContext two;
      },
      "a second shell context");
}

}  // namespace
