/*
 * Drives a WebView, and in the last test an HtmlPage by itself, against loopback servers that
 * answer with pages made up in the tests. The fixture puts one view on the stage and gathers what
 * it signals in two lists and a counter. A test registers its answers first, loads a path, runs
 * the headless app until a signal arrives, and then looks at the title, the pixels, the scroll
 * position or the requests that reached the server. What a view must not fetch is shown by the
 * absence of such a request.
 */
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/net/HtmlPage.h"
#include "platform/net/WebView.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/LoopbackServer.h"

namespace {

using platform::WebView;
using support::LoopbackServer;
using testing::ElementsAre;
using namespace std::chrono_literals;

LoopbackServer::Responder replying(std::string body, std::string type) {
  return [reply = LoopbackServer::Reply{std::move(body), std::move(type)}](const support::Received&) { return reply; };
}

// Fills the whole bitmap at full opacity, 255, so that a pixel of the decoded picture can be
// compared directly with the colour passed in.
std::string solidPng(int width, int height, platform::Color color) {
  auto bitmap = platform::Bitmap::create(width, height);
  std::ranges::fill(bitmap->edit(), platform::premultiplied(color, 255));
  return bitmap->encodePng();
}

// The order of the members matters: they are destroyed from the last to the first, so the fixture
// lets go of the view while the app and the server still exist.
struct WebViews : testing::Test {
  LoopbackServer server;
  support::HeadlessStage app;
  std::shared_ptr<WebView> view = std::make_shared<WebView>(400, 300);
  std::vector<std::string> changes;
  std::vector<std::string> errors;
  // A count and not a flag, so that a test with several loads can note the number beforehand and
  // wait for it to grow.
  int completions = 0;
  /// Which changes to let through.
  std::function<bool(const std::string&)> allow = [](const std::string&) { return false; };

  // The handlers capture the fixture itself and look up `allow` at the moment of each change, so a
  // test may replace it between two taps and the new rule applies at once.
  WebViews() {
    platform::stage().addChild(view);
    view->complete.connect(view->scope(), [this] { ++completions; });
    view->error.connect(view->scope(), [this](const std::string& why) { errors.push_back(why); });
    view->locationChanging.connect(view->scope(), [this](WebView::LocationChange& change) {
      changes.push_back(change.location);
      change.cancelled = !allow(change.location);
    });
  }
  /// A page with a style sheet, a picture and two links, 60 pixels of heading and then a long column.
  void servePages() {
    // The relative style sheet resolves to /pages/look.css, while the picture's address starts at
    // the server's root. The picture with a file address is there to be left out, and the 2000
    // pixel block makes the page far taller than the view, so that there is something to scroll.
    server.answer("GET", "/pages/index.html",
                  replying(R"(<html><head><title>Ways to play</title><link rel="stylesheet" href="look.css"></head>
                    <body><h1 id="top">Play</h1><img src="/pictures/red.png" width="40" height="20">
                    <p><a id="story" href="story.html">Story</a> <a href="https://shop.example/app">Store</a></p>
                    <img src="file:///etc/hostname"><div style="height:2000px"></div></body></html>)",
                           "text/html"));
    // These rules fix the geometry that the tests count on: without margins the heading takes y 0
    // to 60, and the picture, as a block 20 pixels high, takes y 60 to 80 from the left edge.
    server.answer("GET", "/pages/look.css",
                  replying("body { margin: 0; background-color: #00ff00; } h1 { height: 60px; margin: 0; "
                           "font-size: 20px; } img { display: block; }",
                           "text/css"));
    server.answer("GET", "/pictures/red.png", replying(solidPng(4, 2, 0xFF0000), "image/png"));
    server.answer(
        "GET", "/pages/story.html",
        replying("<html><head><title>Story</title></head><body>Seventy-five levels</body></html>", "text/html"));
  }
  /// The app's clock keeps to real time meanwhile, so that a server slowed by a busy machine still answers in time.
  bool load(const std::string& path) {
    // Only completions after this point count. Errors are not reset here, so one left from an
    // earlier load makes the result false; a test that expects errors clears the list before it
    // loads again.
    const int before = completions;
    view->loadURL(server.url(path));
    return app.waitUntil(
               [&] {
                 std::this_thread::sleep_for(std::chrono::duration<double>(1 / platform::runtime().frameRate()));
                 // An error ends the wait as well, so a failed load does not use up the ten
                 // seconds; the check after the wait then turns it into false.
                 return completions > before || !errors.empty();
               },
               10s) &&
           errors.empty();
  }
  /// The colour that the view shows at a point of its own.
  static platform::Color colorAt(platform::Point at) {
    // The picture is of the whole stage. The view is added to the stage and never moved, so its
    // own coordinates and the stage's are the same.
    const auto picture = support::HeadlessStage::picture();
    return platform::colorOf(picture->at(int(at.x), int(at.y)));
  }
  // Works out to (12, 110): past the 60 pixel heading and the 20 pixel picture, then 30 pixels
  // down into the paragraph, close to the left edge where its first link, the story, begins. A
  // change to the style sheet's sizes must be carried over to these numbers.
  platform::Point linkPoint() { return {12, 60 + 20 + 30}; }
};

TEST_F(WebViews, ShowAPageWithItsStyleSheetAndPictures) {
  servePages();
  ASSERT_TRUE(load("/pages/index.html"));
  EXPECT_EQ(view->title(), "Ways to play");
  app.step();
  // A point near the bottom right corner, clear of text and pictures, where only the body's
  // background shows.
  EXPECT_EQ(colorAt({390, 290}), 0x00FF00U) << "The style sheet's background";
  // The middle of the picture, which covers x 0 to 40 and y 60 to 80. The file itself is only 4 by
  // 2, so at its natural size the picture would end at x 4 and y 62 and this point would miss it.
  EXPECT_EQ(colorAt({20, 70}), 0xFF0000U) << "The picture, stretched to 40 by 20";
  EXPECT_EQ(server.received("/pages/look.css").size(), 1U);
}

TEST_F(WebViews, AskBeforeFollowingALinkAndStayWhenTold) {
  servePages();
  ASSERT_TRUE(load("/pages/index.html"));
  const std::string here = view->location();

  view->tapAt(linkPoint());
  // The list holds the link alone, so the loadURL before it did not ask. It is checked right after
  // the tap with no frame in between: the question is put, and answered, while tapAt runs.
  ASSERT_THAT(changes, ElementsAre(server.url("/pages/story.html")));
  EXPECT_EQ(view->location(), here) << "Cancelled";

  allow = [](const std::string&) { return true; };
  // The first page has been counted already, so the wait has to look for a further completion.
  const int before = completions;
  view->tapAt(linkPoint());
  ASSERT_TRUE(app.waitUntil([&] { return completions > before; }, 10s));
  EXPECT_EQ(view->title(), "Story");
}

TEST_F(WebViews, ScrollWithinThePageAndNoFurther) {
  servePages();
  ASSERT_TRUE(load("/pages/index.html"));
  app.wheel(support::HeadlessStage::centerOf(*view), -5);
  EXPECT_GT(view->scrollPosition(), 0);
  view->scrollTo(1e9);
  // The furthest position is the page's height less the view's 300. Heading, picture and long
  // block make 2080, which gives 1780 before the paragraph is added; the two bounds leave room for
  // the height of the text, which depends on the font.
  EXPECT_LE(view->scrollPosition(), 2200);
  EXPECT_GT(view->scrollPosition(), 1700);
  view->scrollTo(-50);
  EXPECT_EQ(view->scrollPosition(), 0);
}

TEST_F(WebViews, NeverReadLocalFilesOrFollowAnythingButTheWeb) {
  servePages();
  ASSERT_TRUE(load("/pages/index.html"));
  EXPECT_THAT(errors, testing::IsEmpty()) << "A local picture is left out, and the page still loads";

  // Two schemes other than the web's and a bare path with no scheme at all. Each has to end in an
  // error.
  for (const char* address : {"file:///etc/hostname", "javascript:alert(1)", "/etc/hostname"}) {
    // Without this the error of the address before would satisfy the wait at once, and the later
    // addresses would go untested.
    errors.clear();
    view->loadURL(address);
    ASSERT_TRUE(app.waitUntil([&] { return !errors.empty(); }, 2s)) << address;
  }
}

TEST_F(WebViews, FetchStyleSheetsAndPicturesFromThePagesOwnServerAlone) {
  LoopbackServer elsewhere;
  // The second server answers whatever path it is asked for. The page tries it in four ways: a
  // linked style sheet, a picture, an import inside the page's own style sheet, and a background
  // picture set there.
  elsewhere.answer("GET", "/.*", replying("body { background-color: #0000ff; }", "text/css"));
  server.answer(
      "GET", "/pages/index.html",
      replying("<html><head><link rel=\"stylesheet\" href=\"" + elsewhere.url("/far.css") +
                   "\"><link rel=\"stylesheet\" href=\"look.css\"></head><body><img src=\"" +
                   elsewhere.url("/far.png") + "\"><img src=\"/pictures/red.png\"><div>News</div></body></html>",
               "text/html"));
  server.answer("GET", "/pages/look.css",
                replying("@import url(" + elsewhere.url("/imported.css") + "); div { background-image: url(" +
                             elsewhere.url("/background.png") + "); }",
                         "text/css"));
  server.answer("GET", "/pictures/red.png", replying(solidPng(4, 2, 0xFF0000), "image/png"));
  ASSERT_TRUE(load("/pages/index.html"));
  // Shows that fetching did take place for this page, without which the empty lists below would
  // prove nothing.
  EXPECT_EQ(server.received("/pictures/red.png").size(), 1U);
  for (const char* path : {"/far.css", "/far.png", "/imported.css", "/background.png"}) {
    EXPECT_TRUE(elsewhere.received(path).empty()) << path;
  }
}

TEST_F(WebViews, ReportAPageThatCannotBeReached) {
  server.refuse();
  view->loadURL(server.url("/pages/index.html"));
  ASSERT_TRUE(app.waitUntil([&] { return !errors.empty(); }, 10s));
  EXPECT_FALSE(view->loaded());
  // A load that fails reports its error and does not count as completed too.
  EXPECT_EQ(completions, 0);
}

// Writes all the opening tags first and then all the closing ones: depth 2 with a div gives two
// openings followed by two closings. With `close` left out the elements stay open, so each one
// lies inside the one before.
std::string nested(int depth, const std::string& open, const std::string& close = "") {
  std::string html = "<html><body>";
  for (int level = 0; level < depth; ++level) html += open;
  for (int level = 0; level < depth; ++level) html += close;
  return html + "</body></html>";
}

// Numbers the pictures from 0, so that no two share an address and each counts as a request of its
// own: 41 pictures run from 0.png to 40.png.
std::string pictures(int count) {
  std::string html = "<html><body>";
  for (int picture = 0; picture < count; ++picture)
    html += "<img src=\"/pictures/" + std::to_string(picture) + ".png\">";
  return html + "</body></html>";
}

TEST_F(WebViews, MendRefuseAPageThatWouldCostTooMuchBeforeLayingItOut) {
  server.answer("GET", "/pictures/[0-9]+\\.png", replying(solidPng(2, 2, 0x0000FF), "image/png"));
  // The bytes are not a picture; only their number matters. One reply is 3145728 bytes and within
  // the bound of 4194304, while two come to 6291456 and exceed it.
  server.answer("GET", "/pictures/big[0-9]\\.png", replying(std::string(3 * 1024 * 1024, 'x'), "image/png"));
  struct Case {
    std::string html;
    std::string refusal;  // empty for a page within every bound
  };
  // The first page stays within the bounds with 100 levels and 8 pictures. Some pages break two
  // bounds and show which is reported: 3000 pairs of tags make 6000 elements, over the 5000
  // allowed, yet the refusal names the depth. Line breaks hold no children, so 6000 of them reach
  // the bound on the count instead.
  const Case cases[] = {
      {nested(100, "<div>", "</div>") + pictures(8), ""},
      {nested(60000, "<div>"), "its elements nest deeper than 128"},
      {nested(3000, "<div><b id=x>", "</b></div>"), "its elements nest deeper than 128"},
      // Each end tag is one that the parser passes over, so the elements still nest.
      {nested(3000, "<span><div></span>"), "its elements nest deeper than 128"},
      {nested(3000, "<svg><foreignObject><div/>"), "its elements nest deeper than 128"},
      {nested(6000, "<br>"), "it has more than 5000 elements"},
      {"<html><body>" + std::string(600 * 1024, 'x') + "</body></html>", "it is larger than 524288 bytes"},
      {pictures(41), "it asks for more than 40 style sheets and pictures"},
      {R"(<img src="/pictures/big1.png"><img src="/pictures/big2.png">)",
       "its style sheets and pictures come to more than 4194304 bytes"},
  };
  std::vector<std::string> lines;
  platform::Scope listening;
  // The connection is tied to a scope declared after `lines`, so the scope is destroyed before the
  // list that the handler writes to.
  platform::logged().connect(listening, [&](platform::LogLevel, const std::string& line) {
    if (line.find("was refused") != std::string::npos) lines.push_back(line);
  });
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    const Case& one = cases[index];
    SCOPED_TRACE(one.refusal.empty() ? "within bounds" : one.refusal);
    // Each case has an address of its own, so no answer can be mistaken for that of another case,
    // and the logged line can be matched to its page.
    const std::string path = "/pages/" + std::to_string(index) + ".html";
    server.answer("GET", path, replying(one.html, "text/html"));
    errors.clear();
    lines.clear();
    const bool shown = load(path);
    EXPECT_EQ(shown, one.refusal.empty()) << (errors.empty() ? "" : errors.front());
    if (one.refusal.empty()) continue;
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_THAT(errors.front(), testing::HasSubstr(one.refusal));
    // The log gives the page's full address and the same reason as the error, once for each
    // refused page.
    EXPECT_THAT(lines, ElementsAre("A page from " + server.url(path) + " was refused: " + one.refusal));
  }
}

TEST_F(WebViews, MendFetchNothingMoreOfAPageOnceStopped) {
  server.answer(
      "GET", "/pages/index.html",
      replying(R"(<html><head><link rel="stylesheet" href="slow.css"></head><body>News</body></html>)", "text/html"));
  // Registered on the server's handlers directly because the reply has to be held back. The
  // picture it names can be asked for only once this style sheet has been read, so a request for
  // late.png would mean that the page went on after stop().
  server.handlers().Get("/pages/slow.css", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(300ms);
    response.set_content("body { background-image: url(/pictures/late.png); }", "text/css");
  });
  view->loadURL(server.url("/pages/index.html"));
  ASSERT_TRUE(app.waitUntil([&] { return !server.received("/pages/index.html").empty(); }, 5s));
  app.wait(100ms);
  view->stop();
  app.wait(2s);
  EXPECT_TRUE(server.received("/pictures/late.png").empty());
  EXPECT_EQ(completions, 0);
}

// Uses the page without a view. Its bound is lowered to one second while its only picture takes
// one and a half. Both callbacks write to the same list, so a single entry shows that the page was
// refused once and did not also report itself ready.
TEST(Pages, MendAreRefusedWhenTheyTakeLongerThanTheirTimeToLoad) {
  support::LoopbackServer server;
  support::HeadlessStage app;
  server.handlers().Get("/stalls.png", [](const httplib::Request&, httplib::Response& response) {
    std::this_thread::sleep_for(1500ms);
    response.set_content(solidPng(2, 2, 0), "image/png");
  });
  platform::HtmlPage page;
  page.bounds.mostTime = 1s;
  std::vector<std::string> outcomes;
  page.load(R"(<img src="/stalls.png">)", server.url("/page.html"), 400, 300, [&] { outcomes.emplace_back("ready"); },
            [&](const std::string& why) { outcomes.push_back(why); });
  app.wait(3s);
  EXPECT_THAT(outcomes, ElementsAre("it took longer than 1 s to load"));
}

}  // namespace
