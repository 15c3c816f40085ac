/*
 * Plays the shell's startup on a headless stage and checks what each setting changes in it. A
 * ShellApp is built from settings, hooks are replaced where a test needs fakes, and then start
 * runs the immediate part or startAndLoad goes on until the game is hosted. Hooks must be set
 * between building and starting, because the immediate part already calls them. Results are read
 * from the stage, the shell's context and the order and text of the log lines.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/display/TextField.h"
#include "platform/display/Window.h"
#include "platform/native/Protocol.h"
#include "shell/GameConfig.h"
#include "shell/ServiceHooks.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using support::ShellApp;
using support::ShellOptions;
using testing::ElementsAre;
using namespace std::chrono_literals;

ShellOptions with(std::map<std::string, std::string> settings) {
  ShellOptions options;
  options.settings = std::move(settings);
  return options;
}

TEST(Startup, ShowsLoadingAtOnceAndHostsTheGameASecondLater) {
  ShellApp app(with({{"ctx", "ark"}, {"var", "greeting,hi"}}));
  app.start();
  ASSERT_NE(app.stage().findText("Loading..."), nullptr);
  EXPECT_EQ(shell::context().appController, nullptr);
  EXPECT_EQ(shell::variables().get("greeting"), std::nullopt);
  // The two waits close in on the delay of one second: at 0.9 s there must be no controller yet,
  // and at 1.1 s it must be there.
  app.stage().wait(900ms);
  EXPECT_EQ(shell::context().appController, nullptr);
  app.stage().wait(200ms);
  ASSERT_NE(shell::context().appController, nullptr);
  EXPECT_EQ(app.stage().findText("Loading..."), nullptr);
  EXPECT_EQ(shell::variables().get("greeting"), "hi");
  EXPECT_TRUE(app.host().wired());
  EXPECT_EQ(app.controller().harness(), nullptr) << "ark is no testing context";
  // The order of the log lines stands for the order of the steps, so moving a step in the startup
  // shows up here.
  EXPECT_LT(app.lineIndex("immediateStartup()"), app.lineIndex("Ark Context"));
  EXPECT_LT(app.lineIndex("Ark Context"), app.lineIndex("delayedStartup"));
  EXPECT_LT(app.lineIndex("delayedStartup"), app.lineIndex("Fully Initialized."));
  EXPECT_LT(app.lineIndex("Fully Initialized."), app.lineIndex("Loading game:game.so"));
}

TEST(Startup, WritesTheDebugLogAsDbgSays) {
  struct Case {
    const char* dbg;
    bool panel;
    bool platformLog;
  };
  // The value is compared exactly: "True" with a capital counts as off, just like "-". "logcat"
  // writes the platform log without opening the panel.
  for (const Case c :
       {Case{"true", true, true}, Case{"logcat", false, true}, Case{"-", false, false}, Case{"True", false, false}}) {
    SCOPED_TRACE(c.dbg);
    ShellApp app(with({{"dbg", c.dbg}, {"ctx", "ark"}}));
    app.startAndLoad();
    EXPECT_EQ(app.root().tField() != nullptr, c.panel);
    EXPECT_EQ(app.logged("Ark Context"), c.platformLog);
    EXPECT_EQ(app.logged("[DEBUG] Ark Context"), c.panel);
    EXPECT_TRUE(app.logged("immediateStartup()")) << "these reach the platform log whatever dbg says";
    EXPECT_TRUE(app.logged("Fully Initialized."));
  }
}

TEST(Startup, DebugPanelDropsItsOldestLinesOnEachTap) {
  ShellApp app(with({{"dbg", "true"}, {"ctx", "ark"}}));
  app.startAndLoad();
  platform::TextField& panel = *app.root().tField();
  while (panel.text().size() <= 1000) app.root().textDebug("a line to make the panel longer");
  support::HeadlessStage::screenshot("shell-debug-panel");
  const std::string before = panel.text();
  app.stage().tap({300, 300});
  // A tap cuts the first 500 characters. The loop above made the text longer than 1000, so a
  // remainder is sure to be left to compare.
  EXPECT_EQ(panel.text(), before.substr(500));
  while (panel.text().size() > 500) app.stage().tap({300, 300});
  // The text is now 500 characters or fewer, so this tap takes the rest. An empty panel leaves the
  // stage, and the next line written brings it back.
  app.stage().tap({300, 300});
  EXPECT_EQ(panel.text(), "");
  EXPECT_FALSE(panel.showing());
  app.root().textDebug("back again");
  EXPECT_TRUE(panel.showing());
}

TEST(Startup, SizesTheWindowOnlyInTheDesktopContext) {
  for (const char* ctx : {"desktop", "unlisted", "ark"}) {
    SCOPED_TRACE(ctx);
    // Width and height are given in all three runs and only the context differs, so a window that
    // keeps 1024 by 600 shows that the context decides.
    ShellApp app(with({{"ctx", ctx}, {"wid", "800"}, {"hei", "500"}}));
    app.start();
    const platform::Stage& stage = platform::stage();
    // The string_view makes this a comparison of text; two plain char pointers would be compared
    // by address.
    const bool sized = std::string_view(ctx) == "desktop";
    EXPECT_EQ(stage.windowWidth(), sized ? 800 : 1024);
    EXPECT_EQ(stage.windowHeight(), sized ? 500 : 600);
  }
}

TEST(Startup, ScalesTheStageAsStgSays) {
  struct Case {
    const char* stg;
    platform::ScaleMode mode;
    platform::StageAlign align;
  };
  using platform::ScaleMode;
  using platform::StageAlign;
  // "-" stands for a value that matches no mode and falls back to ShowAll, centred.
  const Case cases[] = {
      {"noScale", ScaleMode::NoScale, StageAlign::TopLeft},
      {"noScaleForced", ScaleMode::NoScale, StageAlign::TopLeft},
      {"noScaleBottomAlign", ScaleMode::NoBorder, StageAlign::Bottom},
      {"exact", ScaleMode::ExactFit, StageAlign::Center},
      {"exactFit", ScaleMode::ExactFit, StageAlign::Center},
      {"-", ScaleMode::ShowAll, StageAlign::Center},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stg);
    ShellOptions options = with({{"stg", c.stg}});
    options.withGame = false;
    ShellApp app(options);
    app.startAndLoad();
    EXPECT_EQ(platform::stage().scaleMode(), c.mode);
    EXPECT_EQ(platform::stage().align, c.align);
  }
}

TEST(Startup, HoldsADeviceRecordAnswerUntilTheHostExists) {
  for (const bool synced : {true, false}) {
    ShellApp app(with({{"ctx", "ark"}, {"dso", "-"}}));
    // The fake answers inside the call itself, while the host is made only about a second later.
    // The answer therefore has to be kept and handed over once there is a host.
    shell::hooks().startDeviceRecord = [&](const std::string&, const std::function<void()>& ready,
                                           const std::function<void()>& offline) { synced ? ready() : offline(); };
    app.startAndLoad();
    // dsoReady is true after the offline answer as well; only the log line tells the two outcomes
    // apart.
    EXPECT_TRUE(app.host().dsoReady);
    EXPECT_TRUE(app.logged(synced ? "GameWrapper::onDSOReady" : "GameWrapper::onDSOFailed"));
  }
}

TEST(Startup, FillsTheDeviceRecordsDefaultsAndChecksItsStartMessage) {
  for (const bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "clr" : "no clr");
    ShellApp app(with({{"dso", "coins,10;name,Guest"}, {"clr", clear ? "true" : "-"}}));
    // The record already has a name but no coins, so of the defaults "coins,10;name,Guest" only
    // coins may be written. The message entry names the location that the start has to check.
    std::map<std::string, platform::Value> record{{"name", "Ada"}, {"air.com.quorvel.testapp_message", "promo.xml"}};
    std::vector<std::string> locations;
    int flushes = 0;
    shell::hooks().startDeviceRecord = [](const std::string&, const std::function<void()>& ready,
                                          const std::function<void()>&) { ready(); };
    // Reading through operator[] adds an empty value for a missing name, so coins reads as empty
    // here before its default is written.
    shell::hooks().readDeviceRecord = [&](const std::string& name) { return record[name]; };
    shell::hooks().writeDeviceRecord = [&](const std::string& name, const platform::Value& value) {
      record[name] = value;
    };
    shell::hooks().flushDeviceRecord = [&] { ++flushes; };
    shell::hooks().checkOverlays = [&](const std::string& location) { locations.push_back(location); };
    // start alone is enough, because the fake record reports ready at once and the defaults are
    // filled in that same call.
    app.start();
    EXPECT_EQ(record["coins"], "10");
    EXPECT_EQ(record["name"], "Ada") << "a value the record has is kept";
    EXPECT_THAT(locations, ElementsAre("promo.xml"));
    // The message is replaced after its location was passed on, so the same promotion isn't taken
    // up again: with clr it becomes "appgratis.xml", otherwise "complete".
    EXPECT_EQ(record["air.com.quorvel.testapp_message"], clear ? "appgratis.xml" : "complete");
    // One flush covers both the defaults and the message, however many values were written.
    EXPECT_EQ(flushes, 1);
    EXPECT_TRUE(app.logged("Variable:name already exists. With a value of:Ada"));
  }
}

TEST(Startup, KeepsOnMakingAdaptersWhenOneFails) {
  ShellApp app(with({{"adm", "unit"}, {"cbi", "app"}, {"zap", "-"}}));
  std::vector<std::string> made;
  // adm throws, yet cbi must still be made. zap is set to "-", which counts as not set, so its
  // factory must not run.
  shell::hooks().createAdapter["adm"] = [] { throw std::runtime_error("no such network"); };
  shell::hooks().createAdapter["cbi"] = [&] { made.push_back("cbi"); };
  shell::hooks().createAdapter["zap"] = [&] { made.push_back("zap"); };
  app.start();
  EXPECT_TRUE(app.logged("Error setting up admob newtork"));
  EXPECT_THAT(made, ElementsAre("cbi")) << "only adapters whose key is set";
}

TEST(Startup, WithoutAdManagersShowsNoAdverts) {
  ShellApp app(with({{"ctx", "ark"}, {"gsa", "true"}}));
  // A lambda that only throws would return void, which doesn't fit the hook. The decltype takes
  // over the hook's own result type without calling it.
  shell::hooks().createAdManagers = [](bool) -> decltype(shell::hooks().createAdManagers(false)) {
    throw std::runtime_error("the connector can't be built");
  };
  app.startAndLoad();
  EXPECT_TRUE(app.logged("Error initializing ad managers!!"));
  EXPECT_EQ(shell::context().interstitialAdManager, nullptr);
  EXPECT_TRUE(app.logged("show advertisement:gameStart"));
  // The game goes on reporting its state and opt-ins though there is no interstitial manager, so
  // these calls must get past the null pointer.
  app.probe().call("call", {protocol::calls::reportGameState, platform::Value::List{"game_end"}});
  app.probe().call("call", {protocol::calls::customOptIn, platform::Value::List{true}});
  EXPECT_TRUE(app.host().wired());
}

}  // namespace
