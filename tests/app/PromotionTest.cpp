/*
 * Plays with the promotion overlays over the real game's main menu: the page behind MORE GAMES,
 * and the notification toggle. The fixture's start loads the app with hooks that keep the device
 * record in a map, so a test can read what an overlay stored. Both tests first wait for the menu,
 * then find things on the stage by caption, name or position and tap them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "shell/ServiceHooks.h"
#include "shell/overlays/MoreGamesShim.h"
#include "shell/overlays/OverlayManager.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using support::HeadlessStage;
using namespace std::chrono_literals;

/// The game as players get it, with the promotion overlays, over a device record kept in memory.
struct Promotion : testing::Test {
  // Declared before the app, so it is destroyed after it; the hooks reach it through this.
  std::map<std::string, std::string> record;
  std::optional<support::ShellApp> app;

  void start(std::map<std::string, std::string> settings = {}) {
    support::ShellOptions options;
    options.gameModule = GAME_MODULE;
    options.settings = std::move(settings);
    options.settings.try_emplace("ctx", "ark");
    options.settings.try_emplace("dso", "skip");
    options.withOverlays = true;
    app.emplace(options);
    // Set before startAndLoad, so that reads made during the load already come from the map.
    shell::hooks().readDeviceRecord = [this](const std::string& name) {
      // The contains check keeps a read from adding an entry: an unknown name gives an empty
      // Value.
      return record.contains(name) ? platform::Value(record[name]) : platform::Value();
    };
    shell::hooks().writeDeviceRecord = [this](const std::string& name, const platform::Value& value) {
      record[name] = value.asText();
    };
    app->startAndLoad();
  }
  bool atTheMainMenu() {
    return app->stage().waitUntil([] { return HeadlessStage::findText("MORE GAMES") != nullptr; }, 60s);
  }
  // Null while no page is up. Tests call it anew each time instead of keeping a pointer, since a
  // tap can take the page away.
  static shell::overlays::MoreGamesShim* page() {
    return dynamic_cast<shell::overlays::MoreGamesShim*>(platform::stage().getChildByName("moreGames").get());
  }
};

TEST_F(Promotion, MoreGamesShowsTheGamesWaysToPlayAndATapGoesBackToTheMenu) {
  start();
  ASSERT_TRUE(atTheMainMenu());
  // The menu takes taps once it has faded in.
  ASSERT_TRUE(app->stage().waitUntil(
      [this] {
        // Taps again on each poll until the page is there, and then stops, because a tap on the
        // open page would close it.
        if (!page()) app->stage().tap(*HeadlessStage::findText("MORE GAMES"));
        return page() != nullptr;
      },
      10s));
  ASSERT_TRUE(app->stage().waitUntil([] { return page()->children().size() > 2; }, 5s));
  EXPECT_TRUE(page()->pictureMode());
  app->stage().step(2);
  HeadlessStage::screenshot("more-games-default-app");

  app->stage().tap({512, 560});
  app->stage().step(2);
  EXPECT_EQ(page(), nullptr);
  EXPECT_FALSE(app->controller().showingMoreGames());
  ASSERT_TRUE(atTheMainMenu());
  EXPECT_NE(HeadlessStage::objectAt(HeadlessStage::centerOf(*HeadlessStage::findText("MORE GAMES"))), nullptr);
}

TEST_F(Promotion, TheNotificationToggleSitsOverTheMainMenuOfTheRealGame) {
  // The value given for notifyChannel is the name under which the toggle's answer is stored,
  // checked at the end.
  start({{"ovr", "notifyDynamic"}, {"var", "channelName,hidden object|notifyChannel,notifyHollowmere"}});
  ASSERT_TRUE(atTheMainMenu());
  ASSERT_TRUE(app->stage().waitUntil(
      [] { return shell::overlays::OverlayManager::getInstance().find("notifyDynamic")->showing(); }, 10s));
  app->stage().wait(2s);
  HeadlessStage::screenshot("overlay-over-main-menu");
  // The toggle takes the top right corner; the buttons of the menu's column stay whole below it (EXTRAS takes taps
  // only once there is a profile).
  for (const char* caption : {"STORY", "ARCADE", "MORE GAMES", "EXIT"}) {
    SCOPED_TRACE(caption);
    const platform::TextField* text = HeadlessStage::findText(caption);
    ASSERT_NE(text, nullptr);
    platform::DisplayObject* button = HeadlessStage::objectAt(HeadlessStage::centerOf(*text));
    ASSERT_NE(button, nullptr);
    const platform::Rect edge = button->localBounds();
    // Probes three points just inside the button's top edge: for x 0 and width 200 they lie at 20,
    // 100 and 180. An overlay covering one of them would be returned in the button's place.
    for (const double along : {0.1, 0.5, 0.9}) {
      const platform::Point top{edge.x + edge.width * along, edge.y + 1};
      EXPECT_EQ(HeadlessStage::objectAt(HeadlessStage::windowPoint(*button, top)), button) << along;
    }
  }
  app->stage().tap({574 + 150, 60});
  // Values are stored as text, hence the string. If nothing was written, the lookup yields an
  // empty string and the check fails.
  EXPECT_EQ(record["notifyHollowmere"], "true");
  EXPECT_NE(HeadlessStage::findText("Yes!"), nullptr);
  app->stage().step(2);
  HeadlessStage::screenshot("overlay-over-main-menu-yes");
}

}  // namespace
