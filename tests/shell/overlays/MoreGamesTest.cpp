/*
 * Runs the more-games page against a loopback server that plays the web site, with the shell on a
 * headless stage. Tests that need web content register it with servePage(), then start() builds
 * the app and installs the recorders that fill stats and opened, and openMoreGames() asks for the
 * page by protocol command. page() looks the result up on the stage by name, so a null answer
 * means the page is closed. Loading takes real time, so checks on its outcome wait for a condition
 * first. Some tests build the shim or the news page directly instead, to check addresses, layout
 * and hiding.
 */
#include <atomic>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/native/Links.h"
#include "platform/native/Protocol.h"
#include "shell/ServiceHooks.h"
#include "shell/ShellContext.h"
#include "shell/overlays/MoreGamesShim.h"
#include "shell/overlays/WebViewReviews.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::Value;
using shell::AppContext;
using shell::overlays::MoreGamesShim;
using shell::overlays::WebViewReviews;
using support::HeadlessStage;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using namespace std::chrono_literals;

constexpr const char* kGame = "com.quorvel.testapp";
constexpr const char* kPagePath = "/v/2/nook/com.quorvel.testapp/";

// The reply is built once and captured by value, so the responder does not depend on the caller's
// strings and gives a copy of the same answer for each request, whatever was asked.
support::LoopbackServer::Responder replying(std::string body, std::string type) {
  return [reply = support::LoopbackServer::Reply{std::move(body), std::move(type)}](const support::Received&) {
    return reply;
  };
}

// The data folder must lie beside the test executable, or the pictures served to the page can't be
// read.
std::string shipped(const std::string& file) {
  return platform::readFile(platform::executableFolder() / "data" / file);
}

/// The studio's more-games page as its server might send it: the game's three ways to play, each a card with its
/// picture and a link to its store page, and a link that closes the page.
std::string morePage() {
  std::string cards;
  // The list's type is deduced from the first pair, and the other two are converted to it. The
  // kind goes into both the store link and the picture's path, so it must match the names that
  // servePage() answers for.
  for (const auto& [kind, title] : {std::pair{"story", "Story"}, {"arcade", "Arcade"}, {"extras", "Extras"}}) {
    cards += std::string("<div class=\"card\"><a href=\"https://shop.example/hollowmere2?way=") + kind +
             "\"><img src=\"/pictures/" + kind + ".png\" width=\"280\" height=\"233\"></a><p>" + title + "</p></div>";
  }
  // The two closing links differ in form: the one in the bar ends in a slash and closes the page,
  // while the small one at the bottom has no final slash and is handled as an ordinary link.
  return R"(<html><head><title>More from the studio</title><link rel="stylesheet" href="/style/more.css"></head>
    <body><div class="bar"><a class="back" href="http://WRAPPER.CLOSE/">Back to the game</a>
    <h1>More ways to play Hollowmere 2</h1></div>)" +
         cards + R"(<p class="small"><a id="odd" href="wrapper://close">wrapper://close</a></p></body></html>)";
}

// The tests tap at fixed points, so these sizes matter. The first card's picture begins at x = 28
// margin + 3 border + 10 padding = 41 and is 280 wide, so it ends at 321 and a tap at x = 150 hits
// it.
constexpr const char* kStyle = R"(
body { margin: 0; background-color: #24140b; color: #e8d3a4; }
.bar { background-color: #3d2416; padding: 14px 24px; border-bottom: 4px solid #d2a24a; }
h1 { font-size: 30px; margin: 6px 0 0 0; color: #f8e6a8; }
.back { color: #e8d3a4; font-size: 18px; }
.card { display: inline-block; width: 280px; margin: 24px 0 0 28px; padding: 10px; background-color: #e8d3a4;
        border: 3px solid #d2a24a; }
.card p { color: #381b0e; font-size: 22px; font-weight: bold; text-align: center; margin: 8px 0 0 0; }
.small { font-size: 12px; margin: 30px 24px; }
)";

// Members are destroyed in reverse order, so the app goes before the vectors its callbacks write
// to and before the server it talks to. Keep server and the vectors ahead of app.
struct MoreGames : testing::Test {
  support::LoopbackServer server;
  std::vector<std::pair<int, std::string>> stats;
  std::vector<std::string> opened;
  std::optional<support::ShellApp> app;
  platform::Scope scope;

  void start(const std::string& ctx, std::string moreGamesServer, std::map<std::string, std::string> more = {}) {
    // emplace keeps an entry that is already there, so a "ctx" in the caller's own settings would
    // win over the argument.
    more.emplace("ctx", ctx);
    Value config = Value::Map{{"servers", Value::Map{{"moreGames", std::move(moreGamesServer)}}}};
    app.emplace(support::ShellOptions{.settings = more, .config = config, .withOverlays = true});
    // The recorders go in after the app exists but before it starts, so that what is logged or
    // opened during loading is caught too.
    shell::hooks().logStat = [this](int stat, const std::string& data) { stats.emplace_back(stat, data); };
    platform::linkOpened().connect(scope, [this](const std::string& url) { opened.push_back(url); });
    app->startAndLoad();
  }
  // Answers for the page and for what it refers to: one style sheet and three pictures. Call it
  // before the page is opened, as a missing picture or style would change the layout the taps rely
  // on.
  void servePage() {
    server.answer("GET", kPagePath, replying(morePage(), "text/html"));
    server.answer("GET", "/style/more.css", replying(kStyle, "text/css"));
    for (const char* kind : {"story", "arcade", "extras"}) {
      server.answer("GET", std::string("/pictures/") + kind + ".png",
                    replying(shipped(std::string("ads/hollowmere2-") + kind + ".png"), "image/png"));
    }
  }
  // Gives null both when no child has the name and when the child is of another type. The pointer
  // owns nothing and the page can go away in any step, so ask again after stepping instead of
  // keeping it.
  static MoreGamesShim* page() {
    const auto found = platform::stage().getChildByName("moreGames");
    return dynamic_cast<MoreGamesShim*>(found.get());
  }
  // A web view with a parent is one that has been put on display, which happens after loading. The
  // order of the checks matters, since the page may not exist yet in the first rounds.
  bool pageShown() {
    return app->stage().waitUntil([] { return page() && page()->webView() && page()->webView()->parent(); }, 10s);
  }
  // One step is enough for the page object to exist, but not for its web content to load, so
  // follow it with pageShown() or another wait where the content matters.
  void openMoreGames() {
    app->probe().call("send", {protocol::CMD_SHOW_MORE_GAMES});
    app->stage().step();
  }
  /// Where the link that shows `text` is, in the window.
  static platform::Point linkAt(double x, double y) { return HeadlessStage::windowPoint(*page()->webView(), {x, y}); }
};

// The address is the base, "/v/2/nook/", the game and, unless it is empty or "default", the
// developer. "D" thus adds "D/" after "G/", and a base that already ends in a slash gives a double
// slash, because the parts are joined as they are.
TEST(MoreGamesAddress, CarriesTheVersionStoreGameAndDeveloper) {
  support::HeadlessStage stage;
  shell::ShellContext shell;
  struct Case {
    std::string base;
    std::string developer;
    std::string address;
  };
  for (const Case& one : {Case{"https://more.example", "default", "https://more.example/v/2/nook/G/"},
                          Case{"https://more.example", "", "https://more.example/v/2/nook/G/"},
                          Case{"https://more.example", "D", "https://more.example/v/2/nook/G/D/"},
                          Case{"https://more.example/", "default", "https://more.example//v/2/nook/G/"}}) {
    auto context = AppContext::nookContext();
    context->moreGamesBaseURL = one.base;
    context->developer = one.developer;
    const MoreGamesShim shim(platform::stage().area(), nullptr, context, "G", "");
    EXPECT_EQ(shim.remoteURL(), one.address);
  }
  // A base handed to the constructor wins over the one in the context; the empty string in the
  // cases above leaves the context's base in force.
  auto context = AppContext::nookContext();
  context->moreGamesBaseURL = "https://more.example";
  EXPECT_EQ(MoreGamesShim(platform::stage().area(), nullptr, context, "G", "https://second.example").remoteURL(),
            "https://second.example/v/2/nook/G/");
}

TEST_F(MoreGames, ThePageShowsItsLinksGoToTheStoreAndItClosesByItsCloseAddress) {
  servePage();
  start("nook", server.url(""));
  openMoreGames();
  ASSERT_TRUE(pageShown());
  EXPECT_THAT(app->heard(), Contains(protocol::CONTAINER_MORE_GAMES_SHOWING));
  EXPECT_THAT(stats, Contains(Pair(3, "")));
  app->stage().step();
  HeadlessStage::screenshot("more-games-page");

  // The first card's picture.
  app->stage().tap(linkAt(150, 200));
  ASSERT_THAT(opened, ElementsAre("https://shop.example/hollowmere2?way=story"));
  EXPECT_THAT(stats, Contains(Pair(6, "shop.example/hollowmere2?way=story")));
  EXPECT_EQ(page()->webView()->location(), server.url(kPagePath)) << "The page stays where it is";

  // The third close address without its last "/" is no close address: it goes to the store, which won't open it.
  page()->webView()->scrollTo(1000);
  // The small paragraph has a left margin of 24, and 6 more lands inside the link's first letters.
  const double odd = 24 + 6;
  // Emptied so that the loop can stop at the first tap that logs something, and so that the exact
  // match after it sees nothing older.
  stats.clear();
  // The link's height on the page depends on the font, so the taps move down until one hits. Steps
  // of 4 can't jump over text 12 pixels high. tapAt takes the web view's own coordinates, not the
  // window's.
  for (double y = 100; y < 600 && stats.empty(); y += 4) page()->webView()->tapAt({odd, y});
  EXPECT_THAT(stats, ElementsAre(Pair(6, "close")));
  EXPECT_TRUE(page());

  // Back to the top, because the next tap counts on the bar being at its unscrolled place: the
  // link starts 24 from the left and 14 from the top, so (40, 24) is on it.
  page()->webView()->scrollTo(0);
  app->stage().tap(linkAt(40, 24));
  app->stage().step();
  EXPECT_EQ(page(), nullptr);
  EXPECT_THAT(app->heard(), Contains(protocol::CONTAINER_MORE_GAMES_DISMISSED));
  EXPECT_FALSE(app->controller().showingMoreGames());
}

TEST_F(MoreGames, AnUnreachablePageSaysSoAndATapGoesBack) {
  server.refuse();
  start("nook", server.url(""));
  openMoreGames();
  ASSERT_TRUE(
      app->stage().waitUntil([] { return page() && page()->statusText().text() == MoreGamesShim::kOffline; }, 10s));
  EXPECT_EQ(page()->webView()->parent(), nullptr) << "The web view never shows";
  HeadlessStage::screenshot("more-games-unreachable");
  app->stage().tap({512, 300});
  app->stage().step();
  EXPECT_EQ(page(), nullptr);
  // A failed load still counts as one showing: the statistic is there, and the failure adds no
  // second one.
  EXPECT_EQ(std::ranges::count(stats, std::pair(3, std::string())), 1);
}

TEST_F(MoreGames, APageThatFailsWhenItGoesToItsOwnAddressAgainSaysSoAndATapGoesBack) {
  // Atomic because the server's responder reads it while the test changes it.
  std::atomic<bool> failing = false;
  server.answer("GET", kPagePath, [&failing](const support::Received&) {
    return support::LoopbackServer::Reply{failing ? "" : "<html><body>More games</body></html>", "text/html",
                                          failing ? 503 : 200};
  });
  start("nook", server.url(""));
  openMoreGames();
  ASSERT_TRUE(pageShown());
  // The first load had to succeed, so that the web view was on display; its missing parent further
  // down then shows that the failure took it away.
  failing = true;
  page()->webView()->loadURL(page()->remoteURL());
  ASSERT_TRUE(
      app->stage().waitUntil([] { return page() && page()->statusText().text() == MoreGamesShim::kOffline; }, 10s));
  EXPECT_EQ(page()->webView()->parent(), nullptr) << "The message is not hidden under the old page";
  app->stage().tap({512, 300});
  app->stage().step();
  EXPECT_EQ(page(), nullptr);
}

// Two ways into picture mode: the "ark" context with no extra settings, and "nook" with "loc" set
// to "true". The server stands ready in both rounds, so the absence of requests comes from the
// shell's choice and not from a failed connection.
TEST_F(MoreGames, WithMoreGamesOffOrOfflineThePictureShowsAndATapCloses) {
  for (const auto& [ctx, settings] :
       {std::pair{"ark", std::map<std::string, std::string>{}}, {"nook", {{"loc", "true"}}}}) {
    SCOPED_TRACE(ctx);
    servePage();
    start(ctx, server.url(""), settings);
    openMoreGames();
    ASSERT_TRUE(
        app->stage().waitUntil([] { return page() && !HeadlessStage::showing<platform::Image>().empty(); }, 5s));
    ASSERT_TRUE(page()->pictureMode());
    app->stage().step();
    HeadlessStage::screenshot("more-games-offline");
    EXPECT_TRUE(server.received(kPagePath).empty()) << "No web request";
    EXPECT_THAT(stats, Contains(Pair(3, "")));
    app->stage().tap({512, 300});
    app->stage().step();
    EXPECT_EQ(page(), nullptr);
    app.reset();
    // Without this the second round's check could be met by the first round's entry.
    stats.clear();
  }
}

TEST_F(MoreGames, TheBackKeyClosesThePage) {
  start("ark", "");
  openMoreGames();
  ASSERT_NE(page(), nullptr);
  app->stage().key(platform::Key::Back);
  app->stage().step();
  EXPECT_EQ(page(), nullptr);
}

// The offset is taken off at both ends: the page starts at y = 60 and is 600 - 2 * 60 = 480 high.
// It is set after start(), because start() builds the app anew.
TEST_F(MoreGames, OnACentredGameThePageKeepsClearOfTheBars) {
  start("nook", "");
  shell::context().renderMode = "gpu";
  shell::context().ctx->yOffset = 60;
  const MoreGamesShim shim(platform::Rect(0, 0, 1024, 600), nullptr, shell::context().ctx, kGame, "");
  EXPECT_EQ(shim.pageRect().y, 60);
  EXPECT_EQ(shim.pageRect().height, 480);
}

TEST_F(MoreGames, TheNewsPageShowsOnceLoadedUnlessHiddenAndSendsItsLinksToTheStore) {
  servePage();
  start("nook", "");
  WebViewReviews news(platform::stage(), {100, 100, 600, 400},
                      shell::overlays::urlHandlerFor(shell::UrlHandlerKind::Nook), server.url(kPagePath));
  // Hidden before loading ends, so finishing the load must not put the web view on the stage.
  // show() then does so at once, without another load.
  news.hide();
  ASSERT_TRUE(app->stage().waitUntil([&] { return news.loaded(); }, 10s));
  EXPECT_EQ(news.webView()->parent(), nullptr);
  news.show();
  EXPECT_EQ(news.webView()->parent(), &platform::stage());
  news.webView()->tapAt({150, 200});
  EXPECT_THAT(opened, ElementsAre("https://shop.example/hollowmere2?way=story"));
  EXPECT_EQ(news.webView()->location(), server.url(kPagePath));

  // The first news page has loaded by now, so refusing connections affects just the second one,
  // which puts up a text in place of the web view.
  server.refuse();
  WebViewReviews offline(platform::stage(), {0, 0, 300, 200},
                         shell::overlays::urlHandlerFor(shell::UrlHandlerKind::Nook),
                         server.url("/newsfeed/nook/none"));
  ASSERT_TRUE(app->stage().waitUntil([&] { return offline.offlineText() != nullptr; }, 10s));
  EXPECT_EQ(offline.offlineText()->stage(), &platform::stage());
}

}  // namespace
