/*
 * Runs the shell against a local server that plays the advert feed, and checks how a slot gets,
 * shows, rotates and drops its adverts. A test sets the server's answers first, then starts the
 * shell, places a slot and waits for its pictures, which arrive after the feed itself. When the
 * feed gives nothing, the slot turns to the list shipped for the store context. Statistics, log
 * lines and the requests the server received serve as evidence of what happened on the way.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/display/Stage.h"
#include "platform/native/Protocol.h"
#include "platform/native/ScriptedExtension.h"
#include "shell/ServiceHooks.h"
#include "shell/overlays/InGameAd.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/shell/ShellApp.h"

namespace {

namespace protocol = platform::protocol;

using platform::Value;
using shell::overlays::Advert;
using shell::overlays::InGameAd;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;
using namespace std::chrono_literals;

// The start method gives this extension an empty configuration entry, and the tests read back the
// calls made to it.
constexpr const char* kNookShop = "com.quorvel.nookshop";

// Reads from the build's own data folder, so the server can send the same pictures that ship with
// the app.
std::string shipped(const std::string& file) {
  return platform::readFile(platform::executableFolder() / "data" / file);
}

/// A route that always sends `body` as `type`.
support::LoopbackServer::Responder replying(std::string body, std::string type) {
  // The reply is moved into the responder and copied out for each request, so one route can answer
  // many times.
  return [reply = support::LoopbackServer::Reply{std::move(body), std::move(type)}](const support::Received&) {
    return reply;
  };
}

/// The shell in a store context, with house adverts, counting the statistics it sends.
struct HouseAdverts : testing::Test {
  // Declared before the app and the slot, the server is destroyed after both.
  support::LoopbackServer server;
  std::vector<std::pair<int, std::string>> stats;
  // Optional, so that a test can prepare the server before the shell starts, and can start a
  // second shell later.
  std::optional<support::ShellApp> app;

  void start(const std::string& ctx, std::string advertServer, std::map<std::string, std::string> more = {},
             int width = 1024, int height = 600) {
    // An emplace leaves an existing entry alone: a "ctx" already in the further settings would win
    // over the argument.
    more.emplace("ctx", ctx);
    Value config = Value::Map{{"servers", Value::Map{{"adverts", std::move(advertServer)}}},
                              {"extensions", Value::Map{{kNookShop, Value::Map{}}}}};
    app.emplace(support::ShellOptions{
        .settings = more, .config = config, .width = width, .height = height, .withOverlays = true});
    // Hooked up before loading starts, so statistics sent during the start are recorded as well.
    shell::hooks().logStat = [this](int stat, const std::string& data) { stats.emplace_back(stat, data); };
    app->startAndLoad();
  }
  /// The feed of three adverts, each with its picture on the server.
  void serveThreeAdverts() {
    // The order of the names here is the order of rotation that the tests expect: story, arcade,
    // extras.
    std::string feed = "<adverts>";
    for (const char* kind : {"story", "arcade", "extras"}) {
      const std::string picture = std::string("/pictures/") + kind + ".png";
      server.answer("GET", picture, replying(shipped(std::string("ads/hollowmere2-") + kind + ".png"), "image/png"));
      feed += std::string("<advert id=\"") + kind + "\" imageUrl=\"" + server.url(picture) +
              "\" link=\"https://shop.example/" + kind + "\"/>";
    }
    server.answer("GET", "/selector/ads/", replying(feed + "</adverts>", "text/xml"));
  }
  // Places a slot directly, without a request from the game. The log is connected before loading,
  // or the first lines would be missed.
  InGameAd& showSlot(int x, int y) {
    slot = std::make_unique<InGameAd>(platform::stage(), shell::context().ctx, "com.quorvel.testapp");
    slot->log = [this](std::string_view line, int) { slotLog.emplace_back(line); };
    slot->loadAndShowAd(x, y);
    return *slot;
  }
  bool settled() {
    return app->stage().waitUntil(
        [this] {
          // The rotator, its current advert and that advert's texture come one after the other, so
          // each is tested before the next is used.
          return slot->adRotator() && slot->adRotator()->current() && slot->adRotator()->current()->picture().texture;
        },
        5s);
  }
  std::unique_ptr<InGameAd> slot;
  std::vector<std::string> slotLog;
};

TEST_F(HouseAdverts, AnUnreachableFeedFallsBackToTheShippedListOnce) {
  server.refuse();
  start("nook", server.url(""));
  InGameAd& ad = showSlot(40, 300);
  ASSERT_TRUE(settled());
  EXPECT_EQ(std::ranges::count_if(slotLog,
                                  [](const std::string& line) {
                                    return line.starts_with(
                                        "[ERROR] could not load ad from server. We will load local version.:");
                                  }),
            1);
  // The shipped list for this context holds a single advert, with a picture path inside the app in
  // place of a URL.
  ASSERT_EQ(ad.adRotator()->adverts().size(), 1U);
  EXPECT_EQ(ad.adRotator()->current()->imageUrl, "ads/hollowmere2-story.png");
  EXPECT_THAT(stats, Contains(Pair(9, "")));
  EXPECT_EQ(ad.container()->position(), platform::Point(40, 300));
  EXPECT_EQ(platform::stage().getChildIndex(*ad.container()), 1) << "Just above the game";
  support::HeadlessStage::screenshot("house-advert-offline");

  // Drops what was sent while loading, so the exact comparison below sees the tap alone.
  stats.clear();
  app->stage().tap(*ad.adRotator()->current());
  // The tap sends two statistics in this order, and the second carries the same number that the
  // store extension is given below.
  EXPECT_THAT(stats, ElementsAre(Pair(5, "1"), Pair(6, "2940000000102")));
  auto& shop = dynamic_cast<platform::ScriptedExtension&>(*platform::extensions().context(kNookShop));
  EXPECT_THAT(shop.callsOf("showDetails"), ElementsAre(Value::List{"2940000000102"}));
}

TEST_F(HouseAdverts, TheFeedsAdvertsRotateBothWays) {
  serveThreeAdverts();
  start("nook", server.url(""));
  InGameAd& ad = showSlot(0, 0);
  ASSERT_TRUE(settled());
  const auto requests = server.received("/selector/ads/");
  ASSERT_EQ(requests.size(), 1U);
  // The slot's context and app id, as passed to its constructor, travel as these two parameters.
  EXPECT_EQ(requests[0].param("d"), "nook");
  EXPECT_EQ(requests[0].param("g"), "com.quorvel.testapp");

  std::vector<std::string> shown;
  // Four steps through three adverts show that going forward wraps round: the fourth is the first
  // again.
  for (int i = 0; i < 4; ++i) {
    shown.push_back(ad.adRotator()->current()->id);
    ad.showNextAd();
  }
  EXPECT_THAT(shown, ElementsAre("story", "arcade", "extras", "story"));
  ad.adRotator()->showAdvert(0);
  // Going back from index 0 wraps to the last advert.
  ad.adRotator()->previousAdvert();
  EXPECT_EQ(ad.adRotator()->current()->id, "extras");
}

TEST_F(HouseAdverts, MendAFeedIsBoundedInItsAdvertsAndTheBytesOfTheirPictures) {
  // Thirty adverts, the first with a picture larger than all of them together may be.
  server.answer("GET", "/pictures/huge.png", replying(std::string(5 * 1024 * 1024, 'x'), "image/png"));
  // The pattern takes digits only, so huge.png keeps its own route.
  server.answer("GET", "/pictures/[0-9]+\\.png", replying(shipped("ads/hollowmere2-story.png"), "image/png"));
  std::string feed = "<adverts><advert id=\"huge\" imageUrl=\"" + server.url("/pictures/huge.png") + "\"/>";
  // The ids 1 to 29 join "huge" to make thirty. Twenty are kept from the front, which are "huge"
  // and 1 to 19, so the last id is "19".
  for (int index = 1; index < 30; ++index) {
    feed += "<advert id=\"" + std::to_string(index) + "\" imageUrl=\"" +
            server.url("/pictures/" + std::to_string(index) + ".png") + "\"/>";
  }
  server.answer("GET", "/selector/ads/", replying(feed + "</adverts>", "text/xml"));
  start("nook", server.url(""));
  InGameAd& ad = showSlot(0, 0);
  ASSERT_TRUE(app->stage().waitUntil([&] { return ad.adRotator() != nullptr; }, 5s));
  ASSERT_EQ(ad.adRotator()->adverts().size(), 20U);
  EXPECT_EQ(ad.adRotator()->adverts().back()->id, "19");
  const Advert& second = *ad.adRotator()->adverts()[1];
  // The second picture still arrives, so the oversized one before it does not use up or block the
  // loading of the others.
  ASSERT_TRUE(app->stage().waitUntil([&] { return static_cast<bool>(second.picture().texture); }, 10s));
  // That something does not happen can only be seen after giving it time: a late texture or
  // request would turn up in this second.
  app->stage().wait(1s);
  EXPECT_FALSE(ad.adRotator()->adverts()[0]->picture().texture) << "too large";
  // Adverts beyond the limit are dropped before their pictures are asked for.
  for (int index = 20; index < 30; ++index) {
    EXPECT_TRUE(server.received("/pictures/" + std::to_string(index) + ".png").empty()) << index;
  }
}

TEST_F(HouseAdverts, MendAnAdvertsPictureComesFromTheFeedsServerOrTheAppAlone) {
  // A second server on the same machine stands for a foreign one; its answer is ready, so only the
  // slot's own choice can keep the picture away.
  support::LoopbackServer elsewhere;
  const std::string picture = shipped("ads/hollowmere2-story.png");
  server.answer("GET", "/pictures/own.png", replying(picture, "image/png"));
  elsewhere.answer("GET", "/pictures/far.png", replying(picture, "image/png"));
  server.answer("GET", "/selector/ads/",
                replying("<adverts><advert id=\"far\" imageUrl=\"" + elsewhere.url("/pictures/far.png") +
                             "\"/><advert id=\"own\" imageUrl=\"" + server.url("/pictures/own.png") +
                             "\"/><advert id=\"shipped\" imageUrl=\"ads/hollowmere2-arcade.png\"/></adverts>",
                         "text/xml"));
  start("nook", server.url(""));
  InGameAd& ad = showSlot(0, 0);
  ASSERT_TRUE(app->stage().waitUntil([&] { return ad.adRotator() != nullptr; }, 5s));
  const auto& adverts = ad.adRotator()->adverts();
  // The advert with the foreign picture stays in the rotation; it is only its picture that is not
  // loaded.
  ASSERT_EQ(adverts.size(), 3U);
  ASSERT_TRUE(
      app->stage().waitUntil([&] { return adverts[1]->picture().texture && adverts[2]->picture().texture; }, 10s));
  app->stage().wait(1s);
  EXPECT_FALSE(adverts[0]->picture().texture);
  EXPECT_TRUE(elsewhere.received("/pictures/far.png").empty()) << "another server is never asked";
}

TEST_F(HouseAdverts, AnEmptyFeedFallsBackAndAStoreWithoutAListStaysEmpty) {
  // This feed is reachable and well formed but holds no adverts, and is handled like one that
  // can't be reached.
  server.answer("GET", "/selector/ads/", replying("<adverts/>", "text/xml"));
  start("appworld", server.url(""));
  showSlot(0, 0);
  ASSERT_TRUE(settled());
  EXPECT_EQ(slot->adRotator()->current()->imageUrl, "ads/hollowmere2-extras.png");

  app.reset();
  slot.reset();
  // The server keeps its record across both shells, so the count is compared with this one and not
  // with zero.
  const std::size_t asked = server.received("/selector/ads/").size();
  // More games are off in the mobil8 store, and no list is shipped for it: it is asked for twice, then nothing.
  start("mobil8", server.url(""));
  showSlot(0, 0);
  app->stage().wait(1s);
  EXPECT_EQ(slot->adRotator(), nullptr);
  // The log is not emptied between the two halves, so the single error line is the count for both
  // together.
  EXPECT_EQ(std::ranges::count_if(slotLog, [](const std::string& line) { return line.starts_with("[ERROR]"); }), 1);
  EXPECT_EQ(server.received("/selector/ads/").size(), asked) << "The mobil8 context never asks the feed";
}

TEST_F(HouseAdverts, AForcedScaleStretchesTheSlotAndTheAdsSettingScalesItsPictures) {
  serveThreeAdverts();
  // The window is twice 1024 by 600 in each direction, which gives the scale of 2 and moves the
  // slot from (100, 50) to (200, 100).
  start("nook", server.url(""), {{"stg", "noScaleForced"}, {"ads", "0.5"}}, 2048, 1200);
  InGameAd& ad = showSlot(100, 50);
  ASSERT_TRUE(settled());
  EXPECT_EQ(ad.container()->position(), platform::Point(200, 100));
  EXPECT_EQ(ad.container()->scaleX, 2);
  EXPECT_EQ(ad.container()->scaleY, 2);
  EXPECT_EQ(ad.adRotator()->current()->width(), 150);
}

TEST_F(HouseAdverts, ShuttingDownEndsTheSlotAndWhatArrivesLaterIsIgnored) {
  serveThreeAdverts();
  start("nook", server.url(""));
  slot = std::make_unique<InGameAd>(platform::stage(), shell::context().ctx, "com.quorvel.testapp");
  // Before anything is placed a shutdown has no effect, and the same slot can still be loaded on
  // the next line.
  slot->shutdownAd();
  EXPECT_FALSE(slot->disposed()) << "Nothing was placed yet";
  slot->loadAndShowAd(0, 0);
  // This shutdown comes straight after the load, with the adverts still on their way.
  slot->shutdownAd();
  EXPECT_TRUE(slot->disposed());
  // Leaves time for the feed's answer to arrive; it must not build a rotator in the ended slot.
  app->stage().wait(1s);
  EXPECT_EQ(slot->adRotator(), nullptr);
  slot->loadAndShowAd(0, 0);
  // An ended slot stays ended: loading it again makes no container.
  EXPECT_EQ(slot->container(), nullptr);
}

TEST_F(HouseAdverts, ASlotHiddenWhileItsAdvertsAreOnTheWayStaysHiddenUntilShown) {
  serveThreeAdverts();
  start("nook", server.url(""));
  InGameAd& ad = showSlot(0, 0);
  // Hidden before the stage has stepped, so the adverts can only arrive afterwards.
  ad.hideAd();
  ASSERT_TRUE(settled());
  // Loading went on while hidden, but the finished container was not put on the stage.
  EXPECT_EQ(ad.container()->parent(), nullptr);
  ad.showAd();
  EXPECT_EQ(ad.container()->parent(), &platform::stage());
  EXPECT_EQ(ad.adRotator()->parent(), ad.container());
}

TEST_F(HouseAdverts, TheGamesBannerRequestsPlaceReplaceAndRemoveOneSlot) {
  // No advert server is set, so the advert that shows comes from the shipped list.
  start("nook", "");
  app->probe().call("send", {protocol::CMD_SHOW_AD, Value::List{20, 30}});
  ASSERT_TRUE(app->stage().waitUntil([] { return support::HeadlessStage::showing<Advert>().size() == 1; }, 5s));
  app->probe().call("send", {protocol::CMD_SHOW_AD, Value::List{40, 30}});
  // Three steps let the second request be carried out. A slot left over from the first would make
  // two adverts visible.
  app->stage().step(3);
  EXPECT_EQ(support::HeadlessStage::showing<Advert>().size(), 1U) << "The old slot went first";
  app->probe().call("send", {protocol::CMD_REMOVE_AD});
  app->stage().step();
  EXPECT_TRUE(support::HeadlessStage::showing<Advert>().empty());
}

}  // namespace
