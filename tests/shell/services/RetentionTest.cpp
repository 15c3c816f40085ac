/*
 * Plays through the newsletter, push notifications, quick launch and picture or text sharing in a
 * test shell, checking what the player sees and what the device is asked to do. Settings switch
 * the newsletter and quick launch on, while push and sharing depend on a simulated extension being
 * in the config. Reporting the "main_menu" state puts the menu buttons up and reporting "playing"
 * takes them down, so a test reports the state before it taps. Opened links are gathered in lists,
 * by a listener or a replaced shell hook, and compared afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "platform/display/Viewport.h"
#include "platform/native/Extension.h"
#include "platform/native/Links.h"
#include "platform/native/Protocol.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/ServiceHooks.h"
#include "shell/services/retention/QuickLaunchManager.h"
#include "shell/services/retention/RetentionManager.h"
#include "shell/services/retention/SharingManager.h"
#include "shell/services/retention/SimulatedSharing.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::ScriptedExtension;
using platform::Value;
using shell::services::QuickLaunchManager;
using shell::services::RetentionManager;
using support::ShellApp;
using support::ShellOptions;
using testing::HasSubstr;
using namespace std::chrono_literals;

// Shapes a scripted answer for a simulated extension: the value sits under "result", below the
// name of the call.
Value result(Value value) { return Value::Map{{"result", std::move(value)}}; }

ShellOptions retention(std::map<std::string, std::string> settings, Value extensions = Value::Map{}) {
  ShellOptions options;
  options.withServices = true;
  options.settings = std::move(settings);
  // try_emplace leaves an existing entry alone, so a test that passes its own "ctx" keeps it and
  // the others get the default.
  options.settings.try_emplace("ctx", "googleplay");
  options.config = Value::Map{{"extensions", std::move(extensions)}};
  return options;
}

// The extension must have been simulated through the app's config, since the cast result is used
// unchecked.
ScriptedExtension& simulated(const char* id) {
  return *dynamic_cast<ScriptedExtension*>(platform::extensions().context(id));
}

// Records links opened after it is made. The listener holds a pointer to this object, so it must
// stay where it was created. The scope is declared last and so is destroyed first, while the list
// the listener writes to still exists.
struct Links {
  std::vector<std::string> opened;
  platform::Scope scope;
  Links() {
    platform::linkOpened().connect(scope, [this](const std::string& link) { opened.push_back(link); });
  }
};

TEST(Newsletter, ItsButtonShowsOnTheMainMenuAndWritesTheSignUpMail) {
  ShellApp app(retention({{"eml", "name,Forest;showEmailAd,false"}}));
  app.startAndLoad();
  Links links;
  RetentionManager& newsletter = RetentionManager::getInstance();
  app.host().reportGameState("main_menu");
  // Having a parent is the test for being on show: the button object stays the same and is put on
  // the display or taken off as the state changes.
  ASSERT_TRUE(newsletter.menuButton()->parent());
  EXPECT_EQ(newsletter.menuButton()->y, RetentionManager::kButtonTop);
  support::HeadlessStage::screenshot("shell-newsletter-button");
  app.stage().tap(*newsletter.menuButton());
  ASSERT_EQ(links.opened.size(), 1u);
  // The link is percent-encoded as a mail link needs, so it is decoded before its subject and line
  // breaks are compared. "Forest" in the subject comes from the setting's "name" entry.
  const std::string mail = platform::percentDecode(links.opened[0]);
  EXPECT_TRUE(mail.starts_with("mailto:newsletter@quorvel.com?subject=Newsletter Sign Up From - Forest&body=With"))
      << mail;
  EXPECT_THAT(mail, HasSubstr("subscribers!\n\nYou can unsubscribe"));
  EXPECT_THAT(mail, HasSubstr("Read our Privacy Policy:\nhttps://"));
  EXPECT_TRUE(app.logged("TrackingManager: EmailOpenedFromMenu"));

  // "showEmailAd,false" stops just the opt-in that stands in for an advert; the menu button from
  // the same setting has already worked above.
  EXPECT_FALSE(RetentionManager::showEmailSignUpAd()) << "the opt-in in place of an advert is switched off";
  EXPECT_TRUE(app.logged("RetentiondManager: Email Ad Disabled"));
  app.host().reportGameState("playing");
  EXPECT_FALSE(newsletter.menuButton()->parent());
}

TEST(Newsletter, ItsOptInTakesAnAdvertsPlaceUntilOneOfItsButtonsIsTapped) {
  // The "list" entry replaces the address the sign-up mail goes to, which the check on the opened
  // link confirms.
  ShellApp app(retention({{"eml", "list,club@example.org"}}));
  app.startAndLoad();
  app.stage().step();
  Links links;
  RetentionManager& newsletter = RetentionManager::getInstance();
  ASSERT_TRUE(newsletter.optIn());
  ASSERT_TRUE(RetentionManager::showEmailSignUpAd());
  ASSERT_TRUE(RetentionManager::showEmailSignUpAd()) << "a second time while it shows changes nothing";
  EXPECT_EQ(app.stage().showing<platform::Movie>().back(), newsletter.optIn().get());
  ASSERT_NE(app.root().gpuDisplayReference(), nullptr);
  // While the opt-in is up the game's display takes no touches, so a tap can't reach the game
  // behind it. Either button must give that back, or the game would stay dead to touch.
  EXPECT_FALSE(app.root().gpuDisplayReference()->touchable);
  support::HeadlessStage::screenshot("shell-newsletter-opt-in");

  app.stage().tap(*newsletter.optIn()->find("btn_signUp"));
  EXPECT_FALSE(newsletter.optIn()->parent());
  EXPECT_TRUE(app.root().gpuDisplayReference()->touchable);
  ASSERT_EQ(links.opened.size(), 1u);
  // With no "name" in the setting the subject says "game". The opt-in's subject has a colon where
  // the menu button's has a dash, which lets the two sources be told apart.
  EXPECT_TRUE(platform::percentDecode(links.opened[0])
                  .starts_with("mailto:club@example.org?subject=Newsletter Sign Up From : game"));

  // Signing up does not stop the opt-in from being shown again. Declining closes it without
  // opening a link, so the count stays at the 1 left by the sign-up.
  ASSERT_TRUE(RetentionManager::showEmailSignUpAd());
  app.stage().tap(*newsletter.optIn()->find("btn_noThanks"));
  EXPECT_FALSE(newsletter.optIn()->parent());
  EXPECT_EQ(links.opened.size(), 1u);
  EXPECT_TRUE(app.logged("TrackingManager: EmailOpenedFromAd"));
  EXPECT_TRUE(app.logged("TrackingManager: EmailCancelledFromAd"));
}

TEST(Newsletter, ScalesWithAForcedUnscaledStageInPortrait) {
  ShellOptions options = retention({{"eml", "name,Forest"}, {"stg", "noScaleForced"}});
  options.width = 600;
  options.height = 1024;
  ShellApp app(options);
  app.startAndLoad();
  // Doubles both sides, from 600 by 1024 to 1200 by 2048, so the expected scale is 2. The resize
  // comes before the button or the opt-in is shown.
  app.stage().resize(1200, 2048);
  RetentionManager& newsletter = RetentionManager::getInstance();
  app.host().reportGameState("main_menu");
  EXPECT_EQ(newsletter.menuButton()->scaleX, 2);
  EXPECT_EQ(newsletter.menuButton()->scaleY, 2);
  EXPECT_EQ(newsletter.menuButton()->y, 100);
  ASSERT_TRUE(RetentionManager::showEmailSignUpAd());
  EXPECT_EQ(newsletter.optIn()->scaleX, 2);
  // This is the height before scaling: 1024, although at scale 2 the movie covers 2048.
  EXPECT_EQ(newsletter.optIn()->authoredHeight(), 1024) << "the portrait movie";
}

TEST(Newsletter, IsAbsentWithoutItsSetting) {
  ShellApp app(retention({}));
  app.startAndLoad();
  app.host().reportGameState("main_menu");
  // Without the setting the button is null, not just off the display, so callers have to test it
  // before asking for its parent.
  EXPECT_FALSE(RetentionManager::getInstance().menuButton());
  EXPECT_FALSE(RetentionManager::showEmailSignUpAd());
}

TEST(PushNotifications, OpenTheLinkOfANotificationThePlayerOpenedOrDismissed) {
  // Push is given both a yes to being supported and a yes to being enabled; init is then expected
  // exactly once.
  ShellApp app(retention(
      {}, Value::Map{{"device.push", Value::Map{{"calls", Value::Map{{"isSupported", result(true)},
                                                                     {"areNotificationsEnabled", result(true)}}}}}}));
  std::vector<std::string> opened;
  app.startAndLoad();
  shell::hooks().openStoreLink = [&](const std::string& link) { opened.push_back(link); };
  ScriptedExtension& push = simulated("device.push");
  EXPECT_EQ(push.callsOf("init").size(), 1u);
  // Five events are raised and two should open a link: a notification the player opened and an
  // alert the player dismissed, each carrying one under "custom".
  push.raise({"resumedFromNotification", R"({"title":"New scene","custom":{"link":"market://details?id=a"}})"});
  push.raise({"alertDismissed", R"({"custom":{"link":"https://example.org/news"}})"});
  // Arriving while the app is in front is not the player's choice, so its link stays unopened.
  push.raise({"foregroundNotification", R"({"custom":{"link":"https://example.org/ignored"}})"});
  // A notification without a link is a normal case: it opens nothing and must not upset the events
  // around it.
  push.raise({"resumedFromNotification", R"({"custom":{}})"});
  push.raise({"tokenRegistered", "token-that-stays-private"});
  app.stage().step();
  EXPECT_THAT(opened, testing::ElementsAre("market://details?id=a", "https://example.org/news"));
  // The token identifies the device to the push service, so no log line may contain it.
  for (const std::string& line : app.lines()) EXPECT_THAT(line, testing::Not(HasSubstr("token-that-stays-private")));
}

TEST(QuickLaunch, OffersItsOptInAndSettingsOnTheMainMenuOnlyWhenSwitchedOnExactly) {
  // The extension is present in both passes, so the setting alone decides. The match is exact:
  // "True" with a capital doesn't count as "true".
  for (const std::string setting : {"True", "-"}) {
    ShellApp app(retention({{"qui", setting}}, Value::Map{{"sdk.quickLaunch", Value::Map{}}}));
    app.startAndLoad();
    EXPECT_FALSE(QuickLaunchManager::instance()->active) << setting;
  }
  std::vector<std::string> locations;
  ShellApp app(retention({{"qui", "true"}}, Value::Map{{"sdk.quickLaunch", Value::Map{}}}));
  app.startAndLoad();
  shell::hooks().checkOverlays = [&](const std::string& location) { locations.push_back(location); };
  app.host().reportGameState("main_menu");
  const auto& button = QuickLaunchManager::instance()->settingsButton();
  ASSERT_TRUE(button->parent());
  // The button is placed by its right edge, which must land on 1024, so its x depends on its
  // width.
  EXPECT_EQ(button->x + button->width(), 1024);
  EXPECT_THAT(locations, testing::Contains("showQuickLaunchSettingsOverlay"));
  app.stage().tap(*button);
  ScriptedExtension& sdk = simulated("sdk.quickLaunch");
  EXPECT_EQ(sdk.callsOf("showOptIn").size(), 1u);
  // The tap accounts for the first showSettings call, and the hook called below for the second.
  // Both routes end in the same extension call.
  EXPECT_EQ(sdk.callsOf("showSettings").size(), 1u);
  shell::hooks().showQuickLaunchSettings();  // the quick-launch overlay's button
  EXPECT_EQ(sdk.callsOf("showSettings").size(), 2u);
  app.host().reportGameState("playing");
  EXPECT_FALSE(button->parent());
}

TEST(Sharing, SharesAPictureWithALinkToTheStorePage) {
  ShellApp app(retention({}, Value::Map{{"device.sharing", Value::Map{}}}));
  app.startAndLoad();
  auto picture = platform::Bitmap::create(8, 8);
  // The game hands over encoded picture bytes, but the extension receives the path of a file
  // written for it, as the checks below show.
  app.host().callByName(protocol::calls::shareImage, {picture->encodePng(), "My find", "Look at this"});
  app.host().callByName(protocol::calls::shareText, {"Title", "Words"});
  ScriptedExtension& sharing = simulated("device.sharing");
  ASSERT_EQ(sharing.callsOf("shareImage").size(), 1u);
  const auto shared = sharing.callsOf("shareImage")[0];
  EXPECT_EQ(shared[1].asText(), "My find");
  // The store link is added after the player's message. The "=" inside the referrer is written %3D
  // so that the store reads it as part of one parameter's value.
  EXPECT_EQ(shared[2].asText(),
            "Look at this Play for free - https://play.google.com/store/apps/details?id=air.com.quorvel.testapp"
            "&referrer=utm_source%3DshareImage");
  const auto jpeg = platform::readFile(shared[0].asText());
  // FF D8 are the bytes that open a JPEG file, so the PNG that was passed in has been converted on
  // the way.
  EXPECT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  // Shared text goes out as given; the store link is added to pictures' messages.
  EXPECT_EQ(sharing.callsOf("shareText").at(0), (Value::List{"Title", "Words"}));
  // An empty message still gets the link, with the joining space left at the front.
  EXPECT_TRUE(shell::services::SharingManager::shareImageText("").starts_with(" Play for free - "));
}

// The game shares by name through its API; on the desktop the simulated sharing shows what the device would send.
TEST(Sharing, AGamesShareShowsOnTheSimulatedSheetUntilDone) {
  using shell::services::SimulatedSharing;
  // "simulation" picks an extension that draws a sheet instead of the plain scripted one, which is
  // why the cast below is to another type.
  ShellOptions options = retention({}, Value::Map{{"device.sharing", Value::Map{{"simulation", "sharing"}}}});
  options.testGame = Value::Map{};
  ShellApp app(options);
  app.startAndLoad();
  EXPECT_LT(app.lineIndex("SharingManager: the device shares texts and pictures"), app.lineIndex("immediateStartup()"))
      << "made at the start-up, before anything can share";
  // A cast to a reference throws if the extension is of another type, so the test fails here and
  // not at some later use.
  auto& sharing = dynamic_cast<SimulatedSharing&>(*platform::extensions().context("device.sharing"));

  auto picture = platform::Bitmap::create(400, 200);
  for (auto& pixel : picture->edit()) pixel = platform::premultiplied(0x3366cc, 255);
  app.probe().call("call", {protocol::calls::shareImage, Value::List{picture->encodePng(), "My find", "Look at this"}});
  ASSERT_NE(sharing.sheet(), nullptr);
  // The sheet hangs directly on the stage, outside the game's own display.
  EXPECT_EQ(sharing.sheet()->parent(), &platform::stage());
  const SimulatedSharing::Share& shared = sharing.shares().at(0);
  EXPECT_EQ(shared.title, "My find");
  EXPECT_THAT(shared.text, testing::StartsWith("Look at this Play for free - https://play.google.com/store/apps/"));
  // Reads the written file back to show that it is a real picture that kept its width of 400.
  const auto jpeg = platform::Bitmap::decode(platform::readFile(shared.picture), shared.picture);
  EXPECT_EQ(jpeg->width(), 400);
  EXPECT_NE(support::HeadlessStage::findText("SIMULATED SHARING"), nullptr);
  EXPECT_NE(support::HeadlessStage::findText(shared.text), nullptr) << "the text and its link, as sent";
  // The share is logged as complete while the sheet is still up; the tap on the done button comes
  // later and just takes it down.
  EXPECT_TRUE(app.logged("Share Complete."));
  app.stage().step();
  support::HeadlessStage::screenshot("shell-simulated-sharing");
  EXPECT_EQ(support::HeadlessStage::objectAt({100, 100})->parent(), sharing.sheet()) << "it takes the taps";
  app.stage().tap(*sharing.doneButton());
  EXPECT_EQ(sharing.sheet(), nullptr);

  app.probe().call("call", {protocol::calls::shareText, Value::List{"Hollowmere", "I found them all"}});
  ASSERT_NE(sharing.sheet(), nullptr);
  // The list of shares outlasts the sheet: entry 0 is still the picture, and entry 1 is this text,
  // with no picture path.
  EXPECT_EQ(sharing.shares().at(1).text, "I found them all");
  EXPECT_TRUE(sharing.shares().at(1).picture.empty());

  // A picture the game gets wrong fails its own call, and puts nothing up.
  app.stage().tap(*sharing.doneButton());
  EXPECT_THROW(app.probe().call("call", {protocol::calls::shareImage, Value::List{"not a picture", "t", "m"}}),
               std::exception);
  EXPECT_EQ(sharing.sheet(), nullptr);
  // The failed call leaves no trace in the list, which still holds the one picture and the one
  // text.
  EXPECT_EQ(sharing.shares().size(), 2u);
}

TEST(Sharing, WithoutTheDevicesSharingAShareFailsToItsCaller) {
  ShellApp app(retention({}));
  app.startAndLoad();
  EXPECT_TRUE(app.logged("SharingManager: there is no sharing on this device"));
  // The missing extension is just logged at start-up and does no harm there. The error comes when
  // a share is tried, and is thrown so that the caller learns of it.
  EXPECT_THROW(app.host().callByName(protocol::calls::shareText, {"Title", "Words"}), std::exception);
}

}  // namespace
