/*
 * Checks the store contexts: which one a setting selects, the addresses it takes from the
 * configuration, and the direct links it reads. Each test starts a ShellApp before making
 * contexts, since the options given to the app supply the configuration and the link document. A
 * context is usable as soon as it is made, but its direct links arrive only when the stage steps.
 */
#include <gtest/gtest.h>

#include "shell/ALSettings.h"
#include "shell/AppContext.h"
#include "tests/support/shell/ShellApp.h"

namespace {

using shell::AppContext;
using shell::UrlHandlerKind;

TEST(StoreContexts, FollowTheCtxSetting) {
  support::ShellApp app;
  struct Row {
    const char* ctx;
    int platform;
    const char* name;
    UrlHandlerKind handler;
    const char* link;
    bool moreGames;
    bool testing;
    const char* logLine;
  };
  // Several settings do not map one to one. "nookhub" differs from "nook" only in its log line,
  // "appebee" yields the googleplay context, and "mobil8" gives the name "mobile8". "mobiroo"
  // shares platform 7 and the name "ark" but keeps more games switched on, which "ark" does not.
  // Matching is case sensitive: "Amazon" is not recognised and falls back to the desktop context,
  // one of those with `testing` set.
  const Row rows[] = {
      {"nook", 0, "nook", UrlHandlerKind::Nook, "NA", true, false, "Nook Context"},
      {"nookhub", 0, "nook", UrlHandlerKind::Nook, "NA", true, false, "NookHub Context"},
      {"amazon", 1, "amazon", UrlHandlerKind::Standard, "https://www.amazon.com/gp/mas/dl/android?p=", true, false,
       "Amazon Context"},
      {"appworld", 4, "appworld", UrlHandlerKind::Standard, "NA", true, false, "AppWorld Context"},
      {"nabi", 5, "nabi", UrlHandlerKind::Nabi, "NA", true, false, "Nabi Context"},
      {"googleplay", 6, "googleplay", UrlHandlerKind::Standard, "https://play.google.com/store/apps/details?id=", true,
       false, "Google Context"},
      {"tstore", 12, "tstore", UrlHandlerKind::Standard, "NA", true, false, "tStore Context"},
      {"appebee", 6, "googleplay", UrlHandlerKind::Standard, "https://play.google.com/store/apps/details?id=", true,
       false, "appebee Context"},
      {"ark", 7, "ark", UrlHandlerKind::Standard, "NA", false, false, "Ark Context"},
      {"meep", 10, "meep", UrlHandlerKind::Standard, "meepstore://details?id=", true, false, "Meep Context"},
      {"mobil8", 15, "mobile8", UrlHandlerKind::Standard, "NA", false, false, "Mobil8 Context"},
      {"opera", 16, "opera", UrlHandlerKind::Standard, "https://apps.opera.com/en_ua/?package=", true, false,
       "Opera Context"},
      {"synapsy", 13, "synapsy", UrlHandlerKind::Standard, "NA", true, false, "Synapsy"},
      {"mobiroo", 7, "ark", UrlHandlerKind::Standard, "NA", true, false, "Ark Context"},
      {"samsung", 3, "samsung", UrlHandlerKind::Standard, "samsungapps://ProductDetail/", true, false,
       "Samsung Context"},
      {"desktop", 2, "desktop", UrlHandlerKind::Standard, "https://www.amazon.com/gp/mas/dl/android?p=", true, true,
       "Desktop Context"},
      {"snappcloud", 8, "snappcloud", UrlHandlerKind::SnappCloud, "NA", true, false, "SnappCloud Context Created"},
      {"ios", 9, "ios", UrlHandlerKind::IOS, "NA", true, false, "iOS Context Created"},
      {"", 2, "desktop", UrlHandlerKind::Standard, "https://www.amazon.com/gp/mas/dl/android?p=", true, true,
       "Unkown Context"},
      {"Amazon", 2, "desktop", UrlHandlerKind::Standard, "https://www.amazon.com/gp/mas/dl/android?p=", true, true,
       "Unkown Context"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ctx);
    const auto context = AppContext::forSetting(row.ctx);
    EXPECT_EQ(context->platform, row.platform);
    EXPECT_EQ(context->getPlatformName(), row.name);
    EXPECT_EQ(context->urlHandler, row.handler);
    EXPECT_EQ(context->defaultDirectLink, row.link);
    EXPECT_EQ(context->useMoreGames, row.moreGames);
    EXPECT_EQ(context->testing, row.testing);
    EXPECT_EQ(AppContext::logLineFor(row.ctx), row.logLine);
    // The advert file is named after the platform and not the setting, so "mobiroo" reads
    // ads/adverts-ark.xml.
    EXPECT_EQ(context->localAdURL, std::string("ads/adverts-") + row.name + ".xml");
    EXPECT_EQ(context->inGameAdURL, "") << "the advert server is offline by default";
  }
}

TEST(StoreContexts, TakeTheirAddressesFromTheConfiguration) {
  support::ShellOptions options;
  options.config = platform::Value::Map{
      {"servers", platform::Value::Map{{"adverts", "http://127.0.0.1:9"}, {"moreGames", "http://127.0.0.1:8"}}},
      {"storeHosts", platform::Value::Map{{"synapsy", "http://127.0.0.1:7/packages/"}}}};
  support::ShellApp app(options);
  const auto context = AppContext::synapsyContext();
  // With an advert server configured, the address is that server, a fixed path and the platform's
  // name. Without one it stays empty, as the table test expects.
  EXPECT_EQ(context->inGameAdURL, "http://127.0.0.1:9/selector/ads/?d=synapsy");
  EXPECT_EQ(context->moreGamesBaseURL, "http://127.0.0.1:8");
  EXPECT_EQ(context->defaultDirectLink, "http://127.0.0.1:7/packages/");
}

TEST(PlatformNames, AreUnknownOutsideTheTable) {
  // The position in this list is the platform number, so the order is part of the contract. The
  // names at 11 and 14, "mobiroo" and "appebee", exist here although the contexts of those
  // settings carry 7 and 6.
  const char* names[] = {"nook",       "amazon",  "desktop",    "samsung", "appworld", "nabi",
                         "googleplay", "ark",     "snappcloud", "ios",     "meep",     "mobiroo",
                         "tstore",     "synapsy", "appebee",    "mobile8", "opera"};
  // The table has 17 names, 0 to 16; the numbers just outside it, -1 and 17, give "unknown"
  // instead of reading past an end.
  for (int i = 0; i < 17; ++i) EXPECT_EQ(shell::platformToString(i), names[i]);
  EXPECT_EQ(shell::platformToString(-1), "unknown");
  EXPECT_EQ(shell::platformToString(17), "unknown");
}

// Begins with a UTF-8 byte order mark, uses both kinds of quotes and lists com.a twice, all of
// which the reader has to accept.
const char* kLinks =
    "\xEF\xBB\xBF<directLinks>"
    "<googleplay><link name='com.a' uri='https://store/a?id=com.a'/>"
    "<link name=\"com.a\" uri=\"https://store/second\"/></googleplay>"
    "<ark><link name=\"air.com.b\" uri=\"ark://b\"/></ark>"
    "</directLinks>";

TEST(DirectLinks, ArriveAfterTheContextIsMade) {
  support::ShellOptions options;
  options.directLinks = kLinks;
  options.settings["id"] = "-";
  support::ShellApp app(options);
  // This id ends up in the referrer of the Google Play link, so it is set before the links are
  // read.
  shell::settings().applicationId = "com.quorvel.testapp";
  const auto google = AppContext::googlePlayContext();
  const auto mobiroo = AppContext::mobirooContext();
  const auto nook = AppContext::nookContext();
  // The links are not there yet in the frame that makes the context; code that needs them has to
  // allow for an empty list until the stage has stepped.
  EXPECT_TRUE(google->directLinks.empty());
  app.stage().step();
  // Both entries for com.a are kept, in the order of the document.
  ASSERT_EQ(google->directLinks.size(), 2u);
  EXPECT_EQ(google->directLinks[0].packageName, "com.a");
  // The link already has a query, so the referrer is joined with an ampersand, and the equals sign
  // inside its value is written as %3D.
  EXPECT_EQ(google->directLinks[0].url, "https://store/a?id=com.a&referrer=utm_source%3Dcom.quorvel.testapp");
  ASSERT_EQ(mobiroo->directLinks.size(), 1u) << "mobiroo is ark to every lookup";
  EXPECT_EQ(mobiroo->directLinks[0].url, "ark://b") << "only Google Play adds the referrer";
  // The document has no section for nook, which simply leaves the list empty.
  EXPECT_TRUE(nook->directLinks.empty());
  EXPECT_TRUE(app.logged("links loaded"));
}

// A document that breaks off before its closing tags gives no links at all, not even part of a
// list, and the reason is logged.
TEST(DirectLinks, ThatCantBeReadLeaveTheListEmpty) {
  for (const char* broken : {"<directLinks><ark>", ""}) {
    support::ShellOptions options;
    options.directLinks = broken;
    support::ShellApp app(options);
    const auto context = AppContext::arkContext();
    app.stage().step();
    EXPECT_TRUE(context->directLinks.empty());
    EXPECT_TRUE(app.logged("Could not parse direct link xml data.")) << broken;
  }
}

}  // namespace
