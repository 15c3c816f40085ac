/*
 * Checks which promotion the panel shows, judged by whether a web page can be reached. A small
 * server on this machine plays that page from its own thread and can hold its answers back, which
 * lets a test time out or cancel a check that is still open. Any answer brings the offer of more
 * games; no address, no answer or cross-promotion switched off brings the request for a review.
 */
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "game/runtime/AdsClass.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr const char* kMoreGames = "Like this game?\nWe have more awesome game:";
constexpr const char* kReview = "If you like this game,\nplease consider to\ngive us a REVIEW!";

/// A web page on this machine that answers with `status`, unless told to hold its answers.
class LoopbackPage {
 public:
  explicit LoopbackPage(int status = 200) {
    server_.Get("/", [this, status](const httplib::Request&, httplib::Response& response) {
      // Counts the request before it may have to wait, so a held request is counted too.
      ++requests;
      std::unique_lock lock(mutex_);
      // Waiting gives up the lock, so answer() can take it to clear the flag, and the condition is
      // tested again on each wake-up.
      released_.wait(lock, [this] { return !held_; });
      response.status = status;
      response.set_content("hello", "text/plain");
    });
    // The game's connections would otherwise keep the server from stopping.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port, which has to be known before url() can be used, so binding
    // happens here and listening on the thread.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stopping it before it runs would leave it running.
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~LoopbackPage() {
    // A handler still waiting would keep the server from finishing, so answers are released before
    // the stop, and the thread is joined last.
    answer();
    server_.stop();
    thread_.join();
  }

  [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  void holdAnswers() {
    const std::lock_guard lock(mutex_);
    held_ = true;
  }
  void answer() {
    {
      const std::lock_guard lock(mutex_);
      held_ = false;
    }
    released_.notify_all();
  }

  // The server's thread raises this while the test reads it, hence the atomic.
  std::atomic<int> requests = 0;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  std::thread thread_;
};

struct PromoPanel : testing::Test {
  support::RunningGame game;

  /// The panel as the play screen builds it, checking against `url`.
  std::unique_ptr<AdsClass> panel(const std::string& url) {
    auto built = std::make_unique<AdsClass>(support::playContextPart(), url);
    built->initAds(support::screenLayer(), 362, 190);
    return built;
  }
  void waitForTheCheck(const AdsClass& ads) {
    // The fatal check needs a function that returns nothing, and it leaves this helper alone, not
    // the test that called it.
    ASSERT_TRUE(game.waitUntil([&] { return !ads.checking(); }, 5s));
  }
  static bool shows(const char* text) { return support::HeadlessStage::findText(text) != nullptr; }
};

TEST_F(PromoPanel, PointsToMoreGamesWhenThePageAnswersAtAll) {
  // An error status proves the connection just as well as a success does.
  for (const int status : {200, 404}) {
    LoopbackPage page(status);
    const auto ads = panel(page.url());
    EXPECT_FALSE(shows(kMoreGames) || shows(kReview)) << "hidden until a check ends";
    ads->checkConnection();
    // The second call comes while the first check is open and must not send another request.
    ads->checkConnection();
    waitForTheCheck(*ads);
    EXPECT_TRUE(shows(kMoreGames)) << status;
    EXPECT_FALSE(shows(kReview));
    EXPECT_EQ(page.requests, 1) << "one check at a time";
    ads->kill();
  }
}

TEST_F(PromoPanel, AsksForAReviewWhenOffline) {
  const auto unconfigured = panel("");
  // With no address there is nothing to wait for, so the answer stands as soon as the call
  // returns.
  unconfigured->checkConnection();
  EXPECT_TRUE(shows(kReview)) << "with no address the device counts as offline";
  // The text search covers the whole stage, so a panel left here would satisfy the check made for
  // the next one.
  unconfigured->kill();

  std::string closed;
  {
    LoopbackPage page;
    // The page is destroyed at the end of this block, which leaves an address where nothing
    // listens.
    closed = page.url();
  }
  const auto ads = panel(closed);
  ads->checkConnection();
  waitForTheCheck(*ads);
  EXPECT_TRUE(shows(kReview));
  EXPECT_FALSE(shows(kMoreGames));
}

TEST_F(PromoPanel, AsksForAReviewWithoutCheckingWhenCrossPromotionIsOff) {
  LoopbackPage page;
  support::crossPromotion(false);
  const auto ads = panel(page.url());
  ads->checkConnection();
  EXPECT_TRUE(shows(kReview));
  // Gives a request that was wrongly sent some frames to arrive before the count is read.
  game.step(5);
  EXPECT_EQ(page.requests, 0);
}

TEST_F(PromoPanel, GivesUpAfterTwoHundredAndFortyFramesOfPlay) {
  LoopbackPage page;
  page.holdAnswers();
  const auto ads = panel(page.url());
  ads->checkConnection();
  // The time-out counts calls, so the test makes them itself. PING_DURATION calls leave the check
  // open and the next one ends it.
  for (int frame = 0; frame < AdsClass::PING_DURATION; ++frame) ads->checkTimeOut();
  EXPECT_TRUE(ads->checking());
  ads->checkTimeOut();
  EXPECT_FALSE(ads->checking());
  EXPECT_TRUE(shows(kReview));
  page.answer();
  game.step(10);
  EXPECT_FALSE(shows(kMoreGames)) << "a late answer changes nothing";
}

TEST_F(PromoPanel, HidesAndDropsTheCheckWhenThePlayerMovesOn) {
  LoopbackPage page;
  page.holdAnswers();
  const auto ads = panel(page.url());
  ads->checkConnection();
  ads->RemoveAds();
  // Hiding the panel and cancelling the check are separate steps; the answer released afterwards
  // must not bring the panel back.
  ads->forceCancel();
  page.answer();
  game.step(10);
  EXPECT_FALSE(shows(kMoreGames) || shows(kReview));

  // A cancelled panel can be used again, and the page, no longer held, now answers at once.
  ads->checkConnection();
  waitForTheCheck(*ads);
  ASSERT_TRUE(shows(kMoreGames));
  ads->RemoveAds();
  EXPECT_FALSE(shows(kMoreGames));
}

}  // namespace
}  // namespace game
