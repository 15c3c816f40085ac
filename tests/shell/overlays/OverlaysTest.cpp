/*
 * Runs the shell with the shipped overlay packs and checks when overlays open, where they sit and
 * what their buttons do. The "ovr" setting lists the overlays, separated by semicolons, each with
 * optional alignment words after commas. Packs load after start(), so most tests call
 * waitForPacks() before they report a game state. A state sent through report() then opens or
 * closes overlays within one step. Device record hooks write to a map in the fixture, where tests
 * read what a toggle stored.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "shell/ServiceHooks.h"
#include "shell/overlays/ActionManager.h"
#include "shell/overlays/OverlayManager.h"
#include "shell/overlays/menu/CustomButton.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace fs = std::filesystem;
using platform::Value;
using shell::overlays::OverlayManager;
using shell::overlays::XMLOverlay;
using namespace std::chrono_literals;

/// The shell with the shipped overlay packs, over a device record kept in memory.
struct Overlays : testing::Test {
  // Declared before app, so it outlives the hooks' use of it while the app shuts down.
  std::map<std::string, std::string> record;
  std::optional<support::ShellApp> app;

  void start(const std::string& ovr, std::map<std::string, std::string> more = {}) {
    more.emplace("ovr", ovr);
    // Pairs are separated by "|", and name from value by a comma. Both values turn up in the
    // tests: "hidden object" in the question's text and "notifyHollowmere" as the name the choice
    // is stored under.
    more.emplace("var", "channelName,hidden object|notifyChannel,notifyHollowmere");
    app.emplace(support::ShellOptions{.settings = more, .withOverlays = true});
    // A name never stored gives an empty Value, which the toggle shows as "No". The contains()
    // check also keeps a mere read from adding an entry, which would spoil the test that expects
    // an empty record.
    shell::hooks().readDeviceRecord = [this](const std::string& name) {
      return record.contains(name) ? Value(record[name]) : Value();
    };
    // Values are kept as text, so a choice of true is found as "true".
    shell::hooks().writeDeviceRecord = [this](const std::string& name, const Value& value) {
      record[name] = value.asText();
    };
    app->startAndLoad();
  }
  // The result is dereferenced at once, so the name must be one that the "ovr" setting listed. A
  // listed pack that failed to load can still be asked for.
  static XMLOverlay& overlay(const std::string& name) { return *OverlayManager::getInstance().find(name); }
  // A failed pack counts as finished, otherwise one broken pack would hold the wait until it timed
  // out.
  void waitForPacks() {
    ASSERT_TRUE(app->stage().waitUntil([] {
      for (const auto& overlay : OverlayManager::getInstance().overlayList()) {
        if (!overlay->loaded() && !overlay->failed()) return false;
      }
      return true;
    }));
  }
  // The step after the report lets the overlays act on it, so callers can check the outcome
  // straight away.
  void report(const std::string& state) {
    app->host().reportGameState(state);
    app->stage().step();
  }
  static platform::Point panelAt(const std::string& name) { return overlay(name).menuLayer()->localToGlobal({}); }
  static bool shows(std::string_view text) { return support::HeadlessStage::findText(text) != nullptr; }
};

TEST_F(Overlays, TheNotificationToggleAppearsAtTheMainMenuAndRemembersTheChoice) {
  start("notifyDynamic");
  // Reported before its pack has loaded: the overlay shows once it has.
  report("main_menu");
  waitForPacks();
  ASSERT_TRUE(overlay("notifyDynamic").showing());
  EXPECT_EQ(panelAt("notifyDynamic"), platform::Point(1024 - 450, 0)) << "top right";
  EXPECT_TRUE(shows("Receive notifications when we\nrelease new hidden object games?"));
  EXPECT_TRUE(shows("No")) << "Nothing stored yet";
  support::HeadlessStage::screenshot("overlay-notify-no");

  // The panel's corner is at (574, 0), so this taps (724, 60), which lies on the toggle.
  app->stage().tap(panelAt("notifyDynamic") + platform::Point(150, 60));
  EXPECT_TRUE(shows("Yes!"));
  EXPECT_EQ(record["notifyHollowmere"], "true");
  support::HeadlessStage::screenshot("overlay-notify-yes");

  report("playing");
  EXPECT_FALSE(overlay("notifyDynamic").showing());
  report("game_end");
  EXPECT_TRUE(shows("Yes!")) << "It opens on what was chosen";
}

TEST_F(Overlays, OnlyTheLastLocationBeforeThePackIsReadyCounts) {
  start("notifyDynamic");
  report("main_menu");
  // Replaces the main_menu report before the pack can act on it. Were this line left out, the
  // overlay would open once loaded, as in the test before.
  report("playing");
  waitForPacks();
  EXPECT_FALSE(overlay("notifyDynamic").showing());
}

TEST_F(Overlays, ClosingANotifyOverlayKeepsItAwayForTheRunButNotQuickLaunch) {
  start("notifyDynamic;quickLaunch");
  waitForPacks();
  report("main_menu");
  // The test relies on the close button being the last button in the list. A tap there must not
  // reach the toggle beneath, which would write to the record.
  auto* close =
      dynamic_cast<platform::DisplayObject*>(support::HeadlessStage::showing<shell::overlays::CustomButton>().back());
  ASSERT_NE(close, nullptr);
  app->stage().tap(*close);
  EXPECT_FALSE(overlay("notifyDynamic").showing());
  EXPECT_TRUE(record.empty()) << "The close button covers the toggle";
  // Both of these states open the overlay in a fresh run, so staying hidden shows that the close
  // is remembered.
  report("main_menu");
  report("game_end");
  EXPECT_FALSE(overlay("notifyDynamic").showing());

  report("showQuickLaunchSettingsOverlay");
  ASSERT_TRUE(overlay("quickLaunch").showing());
  // The action's name comes first and the overlay to close second. Unlike the notify overlay, this
  // one opens again at the next report.
  shell::overlays::ActionManager::doAction("close,quickLaunch");
  EXPECT_FALSE(overlay("quickLaunch").showing());
  report("showQuickLaunchSettingsOverlay");
  EXPECT_TRUE(overlay("quickLaunch").showing());
  support::HeadlessStage::screenshot("overlay-quick-launch");
  int settingsShown = 0;
  shell::hooks().showQuickLaunchSettings = [&] { ++settingsShown; };
  shell::overlays::ActionManager::doAction("showQuickLaunchSettings");
  EXPECT_EQ(settingsShown, 1) << "the overlay's button opens the quick launch's settings";
}

TEST_F(Overlays, TheMainMenuAndQuickLaunchTakeTurns) {
  start("notifyDynamic;quickLaunch");
  waitForPacks();
  report("main_menu");
  EXPECT_TRUE(overlay("notifyDynamic").showing());
  EXPECT_FALSE(overlay("quickLaunch").showing());
  report("showQuickLaunchSettingsOverlay");
  EXPECT_FALSE(overlay("notifyDynamic").showing());
  EXPECT_TRUE(overlay("quickLaunch").showing());
}

// The panel is 450 by 135 on a stage of 1024 by 600. Right gives x = 1024 - 450 = 574, centre
// gives 574 / 2 = 287, bottom gives y = 600 - 135 = 465 and centre 232.5. The vertical word comes
// first. With "bottom" alone x becomes 0, so one word is enough to drop the XML's placing on both
// axes.
TEST_F(Overlays, TheSettingsEntryAlignsThePanelWhateverTheXmlSays) {
  struct Case {
    std::string entry;
    platform::Point at;
  };
  for (const Case& one : {Case{"quickLaunch", {574, 0}}, Case{"quickLaunch,bottom,center", {287, 465}},
                          Case{"quickLaunch,bottom", {0, 465}}, Case{"quickLaunch,center,right", {574, 232.5}}}) {
    SCOPED_TRACE(one.entry);
    start(one.entry);
    waitForPacks();
    report("showQuickLaunchSettingsOverlay");
    EXPECT_EQ(panelAt("quickLaunch"), one.at);
    app.reset();
  }
}

TEST_F(Overlays, GoJustAboveTheGameAndScaleThemselvesOnlyWhenForced) {
  start("notifyHiddenObject", {{"stg", "noScaleForced"}});
  waitForPacks();
  report("main_menu");
  platform::Stage& stage = platform::stage();
  // Index 0 is the game, so 1 is directly above it and below whatever else the shell puts on the
  // stage.
  EXPECT_EQ(stage.getChildIndex(overlay("notifyHiddenObject").container()), 1);
  EXPECT_DOUBLE_EQ(overlay("notifyHiddenObject").container().scaleX, stage.stageWidth() / 1024.0);
  EXPECT_EQ(panelAt("notifyHiddenObject"), platform::Point(0, 0)) << "Its XML places it absolutely";
  EXPECT_TRUE(shows("Receive notifications when we\nrelease new hidden object games?"));
}

TEST_F(Overlays, TextsAreLaidOutAsTheirItemsSay) {
  start("notifyDynamic");
  waitForPacks();
  report("main_menu");
  platform::TextField* toggle = support::HeadlessStage::findText("Tap to toggle");
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->style.color, 0xFFFFFFU);
  EXPECT_EQ(toggle->style.fontSize, 15);
  EXPECT_EQ(toggle->style.hAlign, platform::HAlign::Center);
  EXPECT_EQ(toggle->style.filters.size(), 1U);
  // Centred in a box 27 high and then raised by one: a text 19 high would sit at (27 - 19) / 2 - 1
  // = 3.
  EXPECT_DOUBLE_EQ(toggle->y, (27 - toggle->textBounds().height) / 2 - 1);
  // The panel's left edge, 574, plus the item's offset of 316 within it.
  EXPECT_EQ(toggle->localToGlobal({}).x, 574 + 316);
}

TEST_F(Overlays, TheCloseButtonGlowsWhileThePointerIsOverIt) {
  start("notifyDynamic");
  waitForPacks();
  report("main_menu");
  auto* close = support::HeadlessStage::showing<shell::overlays::CustomButton>().back();
  // Reads the filter anew at each call, since the value changes with the pointer. It throws if the
  // button has no filter or the first one is not a drop shadow.
  const auto blur = [&] { return std::get<platform::DropShadow>(close->filters().at(0)).blurX; };
  EXPECT_EQ(blur(), 4);
  app->stage().hover(support::HeadlessStage::centerOf(*close));
  EXPECT_EQ(blur(), 10);
  support::HeadlessStage::screenshot("overlay-notify-close-lit");
  // Well left of the panel, which starts at x = 574, so the pointer has left the button.
  app->stage().hover({10, 500});
  EXPECT_EQ(blur(), 4);
}

TEST_F(Overlays, ABrokenPackOrOneWithoutItsXmlIsSkippedAndTheRestShow) {
  support::ShellOptions options{.settings = {{"ovr", "missing;noConfig;notXml;quickLaunch"}}, .withOverlays = true};
  // Built without start(), because the pack folder has to be changed before startAndLoad() reads
  // it.
  app.emplace(options);
  // The shipped packs, and beside them two that are broken.
  const fs::path packs = app->appFolder() / "data/overlays";
  // The pack folder is a symbolic link. Its target is read first, then the link alone is removed
  // and a real folder takes its place, filled with links to the shipped packs. The broken packs
  // therefore never end up among the shipped files.
  const fs::path shipped = fs::read_symlink(packs);
  fs::remove(packs);
  fs::create_directories(packs);
  for (const auto& entry : fs::directory_iterator(shipped))
    fs::create_symlink(entry.path(), packs / entry.path().filename());
  // One file is well-formed but has no config element, the other breaks off inside a tag. Both
  // packs get a proper assets.xml, so the failure comes from the overlay's own XML.
  for (const auto& [name, xml] : {std::pair{"noConfig", "<promotion><menu id=\"root\"/></promotion>"},
                                  std::pair{"notXml", "<promotion><config"}}) {
    fs::create_directories(packs / (std::string(name) + ".pack"));
    std::ofstream(packs / (std::string(name) + ".pack") / "assets.xml")
        << "<assets><asset name=\"" << name << ".xml\"/></assets>";
    std::ofstream(packs / (std::string(name) + ".pack") / (std::string(name) + ".xml")) << xml;
  }
  app->startAndLoad();
  waitForPacks();
  for (const char* broken : {"missing", "noConfig", "notXml"}) EXPECT_TRUE(overlay(broken).failed()) << broken;
  report("showQuickLaunchSettingsOverlay");
  // quickLaunch stands last in the list, after the three that fail, so its showing proves that
  // loading went on past them.
  EXPECT_TRUE(overlay("quickLaunch").showing());
  EXPECT_FALSE(overlay("noConfig").showing());
}

}  // namespace
