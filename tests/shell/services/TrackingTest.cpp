/*
 * Runs the whole app with simulated extensions and checks what the tracking manager passes to its
 * two services. The configuration scripts the extensions' answers, the app is started and loaded,
 * and events go out through static calls. The calls that each extension recorded are then compared
 * as lines of text. One test has both services on, the other has both off, each for its own
 * reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/native/Extension.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/services/tracking/TrackingManager.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using platform::ScriptedExtension;
using platform::Value;
using shell::services::TrackingManager;
using support::ShellApp;
using testing::ElementsAre;

constexpr const char* kEventKey = "flurry-secret-key";
constexpr const char* kTrackingId = "UA-secret-id";

// Only `isSupported` gets a scripted answer; the events extension is present with nothing
// scripted.
Value analytics(bool screensSupported) {
  return Value::Map{
      {"extensions",
       Value::Map{{TrackingManager::kEventsExtension, Value::Map{}},
                  {TrackingManager::kScreensExtension,
                   Value::Map{{"calls", Value::Map{{"isSupported", Value::Map{{"result", screensSupported}}}}}}}}}};
}

ScriptedExtension& simulated(const char* id) {
  return *dynamic_cast<ScriptedExtension*>(platform::extensions().context(id));
}

/// Each call, with its arguments, as one line.
std::vector<std::string> calls(const char* id) {
  std::vector<std::string> lines;
  for (const auto& call : simulated(id).calls) {
    std::string line = call.name;
    // A map becomes `{...}`, so an expectation shows that parameters were passed but not which:
    // level 4 would give the same line as level 3.
    for (const Value& argument : call.arguments)
      line += " " + (argument.isMap() ? std::string("{...}") : argument.asText());
    lines.push_back(line);
  }
  return lines;
}

TEST(Tracking, SendsEachEventToBothServicesAndNoKeyToTheLog) {
  ShellApp app({.settings = {{"ctx", "ark"}, {"flr", kEventKey}, {"ana", kTrackingId}},
                .config = analytics(true),
                .withServices = true});
  app.startAndLoad();
  TrackingManager::trackCustomEvent("AdCalled-test");
  TrackingManager::trackCustomEventWithParams("levelWon", Value::Map{{"level", 3}});
  // A null value counts as no parameters, so this is expected as `logEvent`, not
  // `logEventWithParams`.
  TrackingManager::trackCustomEventWithParams("plain", Value());
  TrackingManager::endSession();
  EXPECT_THAT(calls(TrackingManager::kEventsExtension),
              ElementsAre(std::string("startSession ") + kEventKey, "logEvent AdCalled-test",
                          "logEventWithParams levelWon {...}", "logEvent plain", "endSession"));
  const auto screens = calls(TrackingManager::kScreensExtension);
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens[1], std::string("sendScreenView ") + kTrackingId + " GameLaunch") << "the first thing sent";
  // Ending the session sends no screen view, so the last event is still the last call.
  EXPECT_EQ(screens.back(), std::string("sendScreenView ") + kTrackingId + " plain");
  for (const std::string& line : app.lines()) {
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(kEventKey)));
    EXPECT_THAT(line, testing::Not(testing::HasSubstr(kTrackingId)));
  }
}

TEST(Tracking, LeavesAServiceOffWhenItsSettingOrItsDeviceSupportIsMissing) {
  // The events service is off for want of its `flr` setting; the screens service has its setting,
  // but the device answers false.
  ShellApp app({.settings = {{"ctx", "ark"}, {"ana", kTrackingId}}, .config = analytics(false), .withServices = true});
  app.startAndLoad();
  EXPECT_FALSE(TrackingManager::getInstance().useGoogle);
  EXPECT_FALSE(TrackingManager::getInstance().useFlurry);
  TrackingManager::trackCustomEvent("GameDeactivate");
  TrackingManager::endSession();
  EXPECT_TRUE(simulated(TrackingManager::kEventsExtension).calls.empty());
  // Support was asked for and nothing followed, so neither the event nor the end of the session
  // got through.
  EXPECT_THAT(calls(TrackingManager::kScreensExtension), ElementsAre("isSupported"));
  EXPECT_TRUE(app.logged("TrackingManager: GameDeactivate"));
}

}  // namespace
