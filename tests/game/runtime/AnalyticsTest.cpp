/*
 * Runs the analytics wrapper against a scripted extension that records its calls, so each test
 * compares whole argument lists. Init() opens the extension's session and TrackEvent() passes
 * events to it. The user id outlives the wrapper object in a store on the device, and without the
 * extension the same calls must pass quietly.
 */
#include <gmock/gmock.h>

#include "game/runtime/GALib.h"
#include "game/runtime/Settings.h"
#include "platform/core/Json.h"
#include "platform/core/Store.h"
#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

using platform::Value;
using testing::ElementsAre;

// Scripts the extension to answer userId with u-1, the value the second run must hand back by
// itself.
platform::RuntimeOptions withAnalytics() {
  return {.config = platform::parseJson(
              R"({"extensions": {"gameAnalytics": {"calls": {"userId": {"result": "u-1"}}}}})", "test configuration")};
}

struct Analytics : testing::Test {
  Settings settings = [] {
    Settings built;
    built.Version = "1.2.1 FREE";
    built.analyticsSecretKey = "secret";
    built.analyticsGameKey = "game";
    return built;
  }();

  // Needs a stage built with withAnalytics(), since the context is null without the extension.
  static platform::ScriptedExtension& client() {
    return dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(GALib::kExtension));
  }
};

TEST_F(Analytics, KeepsOneUserIdOnADeviceFromRunToRun) {
  support::HeadlessStage app(withAnalytics());
  GALib(settings).Init();
  // The first run has no stored id yet, so start gets three arguments.
  EXPECT_THAT(client().callsOf("start"), ElementsAre(Value::List{"secret", "game", "1.2.1 FREE"}));
  EXPECT_THAT(client().callsOf("designEvent"), ElementsAre(Value::List{"Game:SessionBegin", 0, ""}));

  app.restart();
  // A new wrapper holds nothing from the first run, so the fourth argument can come only from the
  // store, and the extension is not asked for an id again.
  GALib(settings).Init();
  EXPECT_THAT(client().callsOf("start"), ElementsAre(Value::List{"secret", "game", "1.2.1 FREE", "u-1"}));
  EXPECT_TRUE(client().callsOf("userId").empty());
}

TEST_F(Analytics, BeginsOneSessionARunAndPassesEventsOnAsTheyAre) {
  support::HeadlessStage app(withAnalytics());
  GALib analytics(settings);
  analytics.Init();
  analytics.Init();
  analytics.TrackEvent(DesignEvent::EVENT_PRESS_HINT, 5, "lamp");
  EXPECT_THAT(client().callsOf("designEvent"),
              ElementsAre(Value::List{"Game:SessionBegin", 0, ""}, Value::List{"Game:PressHint", 5, "lamp"}));
  EXPECT_THAT(client().callsOf("setEditor"), ElementsAre(Value::List{false}));
}

TEST_F(Analytics, AreDroppedWithoutTheExtension) {
  support::HeadlessStage app;
  GALib analytics(settings);
  // An event sent before Init() must be harmless too.
  analytics.TrackEvent(DesignEvent::EVENT_CHECK_CREDITS);
  analytics.Init();
  // Initialisation reports success even when there is no extension to talk to.
  EXPECT_TRUE(analytics.initGALib());
  analytics.TrackEvent(DesignEvent::EVENT_FINISH_CLASSIC);
  EXPECT_EQ(platform::extensions().context(GALib::kExtension), nullptr);
  EXPECT_FALSE(platform::store(GALib::kUserStore).has("userID"));
}

}  // namespace
}  // namespace game
