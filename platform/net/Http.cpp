/*
 * Moves requests forward a little in each frame, on one libcurl multi handle that they share. send
 * only stores an Exchange, which joins a Transfer to its deadline and to a handle on the owner's
 * callbacks. poll drops what was cancelled, has transfer move bytes and collect endings, then
 * reports, so callbacks run from poll alone, even for a request refused at once.
 */
#include "platform/net/Http.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/net/Transfer.h"

namespace platform {
namespace {

using RealTime = std::chrono::steady_clock;

// A virtual clock would reach any time limit before a server had the chance to answer. So the first frame after a
// request waits for it this long in real time, and each later frame a moment.
constexpr auto kFirstWait = 300ms;
constexpr int kMomentInMilliseconds = 2;
// A fast download brings more in a frame than one round of reading takes in.
constexpr auto kReadingTimePerFrame = 4ms;

struct Callbacks {
  Http::Completion done;
  Http::Progress progress;
};

}  // namespace

struct Http::Connections {
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle{curl_multi_init(), curl_multi_cleanup};
};

struct Http::Exchange {
  // The deadline is declared before the transfer, so request.timeout is read before the request is
  // moved away.
  Exchange(CURLM* connections, HttpRequest request, Handle given, Seconds now)
      : deadline(now + request.timeout), transfer(connections, std::move(request)), callbacks(std::move(given)) {}

  // The progress callback may cancel the request, so the handle is asked again before done.
  // Cancelling ahead of done keeps it to one run and marks the exchange for poll to erase.
  void report() {
    const auto listener = callbacks.lock<Callbacks>();
    if (!listener) return;
    const std::size_t received = transfer.response().body.size();
    if (std::exchange(reportedBytes, received) != received && listener->progress) {
      listener->progress(received, transfer.expectedBytes());
    }
    if (!transfer.finished() || !callbacks.active()) return;
    callbacks.cancel();
    if (listener->done) listener->done(transfer.response());
  }

  Seconds deadline;
  Transfer transfer;
  Handle callbacks;
  std::size_t reportedBytes = 0;
  bool waitedFor = false;
};

std::string formEncode(const HttpFields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : fields) pairs.push_back(percentEncode(name) + "=" + percentEncode(value));
  return join(pairs, "&");
}

Http::Http(Clock& clock, bool virtualClock) : clock_(clock), virtualClock_(virtualClock) {}

// exchanges_ is declared after connections_ and so goes first: each Transfer leaves the multi
// handle while that still exists.
Http::~Http() = default;

Handle Http::send(Scope& owner, HttpRequest request, Completion done, Progress progress) {
  if (!connections_) connections_ = std::make_unique<Connections>();
  Handle callbacks = owner.keep(Callbacks{std::move(done), std::move(progress)});
  exchanges_.push_back(
      std::make_unique<Exchange>(connections_->handle.get(), std::move(request), callbacks, clock_.now()));
  return callbacks;
}

void Http::poll() {
  const auto isOver = [](const auto& exchange) { return !exchange->callbacks.active(); };
  std::erase_if(exchanges_, isOver);
  if (exchanges_.empty()) return;

  transfer();
  // By index, since a callback may send another request.
  for (std::size_t i = 0, count = exchanges_.size(); i < count; ++i) {
    // A request sent from a callback lies beyond count and waits for the next poll. Growing the
    // vector moves only the pointers, so this reference holds.
    Exchange& exchange = *exchanges_[i];
    exchange.waitedFor = true;
    if (clock_.now() >= exchange.deadline) exchange.transfer.fail("no answer in time");
    exchange.report();
  }
  std::erase_if(exchanges_, isOver);
}

void Http::transfer() {
  CURLM* const connections = connections_->handle.get();
  const auto isAwaited = [](const auto& exchange) { return !exchange->waitedFor && !exchange->transfer.finished(); };
  const auto start = RealTime::now();
  for (bool more = true; more;) {
    int running = 0;
    int count = 0;
    curl_multi_perform(connections, &running);
    while (const CURLMsg* message = curl_multi_info_read(connections, &count)) {
      // finish may remove the handle, which ends the message's life, so the result is passed by
      // value.
      Transfer::of(message->easy_handle).finish(message->data.result);
    }
    if (running == 0) return;

    int ready = 0;
    curl_multi_poll(connections, nullptr, 0, virtualClock_ ? kMomentInMilliseconds : 0, &ready);
    const auto spent = RealTime::now() - start;
    const bool awaiting = virtualClock_ && spent < kFirstWait && std::ranges::any_of(exchanges_, isAwaited);
    // On a virtual clock, a new request left unanswered holds the loop for 300 ms; if it is the
    // only one and ends after 50 ms, the loop returns then. Otherwise another round needs ready
    // sockets and less than 4 ms spent.
    more = awaiting || (ready > 0 && spent < kReadingTimePerFrame);
  }
}

}  // namespace platform
