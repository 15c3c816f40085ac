/*
 * Serves scripted replies from a thread of its own while the test asks and inspects from another.
 * Every request to an `answer` route passes through `respond`, which records it and then either
 * calls the route's responder or misbehaves. `mutex_` guards the recorded requests and `closing_`;
 * the kind of misbehaviour is atomic and can change between requests. Closing down has to wake
 * stalled replies before the thread can be joined.
 */
#include "tests/support/LoopbackServer.h"

#include <chrono>

namespace support {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
// A stalled reply gives up on its own after this, in case a test forgets it.
constexpr auto kLongestStall = std::chrono::seconds(60);

std::string lower(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

std::string Received::param(const std::string& name) const {
  const auto found = params.find(name);
  return found == params.end() ? std::string() : found->second;
}

// Members are initialised in the order of their declaration, so `thread_` starts last, when the
// port, the mutex and the flags it may use already exist.
LoopbackServer::LoopbackServer()
    // The socket listens from here on, so requests wait for the thread to take them.
    : port_(server_.bind_to_any_port("127.0.0.1")), thread_([this] { server_.listen_after_bind(); }) {
  // Stopping a server that has not begun to listen does nothing, and it would then listen for ever.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
  {
    // Set under the lock, so a stalling reply can't check the flag, miss the notification and
    // sleep on. Without the release, the join could wait for the whole stall.
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  released_.notify_all();
  server_.stop();
  thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackServer::refuse() { server_.stop(); }

void LoopbackServer::answer(const std::string& method, const std::string& path, Responder responder) {
  auto handler = [this, responder = std::move(responder)](const httplib::Request& request,
                                                          httplib::Response& response) {
    respond(responder, request, response);
  };
  // Any method but POST is registered as GET.
  if (method == "POST") {
    server_.Post(path, handler);
  } else {
    server_.Get(path, handler);
  }
}

void LoopbackServer::respond(const Responder& responder, const httplib::Request& request, httplib::Response& response) {
  Received received{.method = request.method, .path = request.path, .body = request.body};
  for (const auto& [name, value] : request.params) received.params.emplace(name, value);
  // A header sent twice keeps its last value, whereas `params` keeps all values of a name.
  for (const auto& [name, value] : request.headers) received.headers[lower(name)] = value;
  // For `/a?x=1%202` this keeps `x=1%202`; without a question mark it stays empty.
  if (const auto mark = request.target.find('?'); mark != std::string::npos) {
    received.rawQuery = request.target.substr(mark + 1);
  }
  {
    // Recorded before any misbehaviour, so requests that get a broken reply are kept too. The lock
    // ends with this block, which lets a responder call `received` without a deadlock.
    const std::lock_guard lock(mutex_);
    received_.push_back(received);
  }

  switch (misbehaviour_.load()) {
    case Misbehaviour::None: {
      const Reply reply = responder(received);
      response.status = reply.status;
      response.set_content(reply.body, reply.type);
      return;
    }
    case Misbehaviour::Stall:
      stall();
      response.status = 504;
      return;
    case Misbehaviour::CutOff:
      // Promises 65536 bytes, sends 16 and gives up, so the client sees a body shorter than its
      // declared length.
      response.set_content_provider(kChunk, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("{\"subObjects\":{\"cut", 16);
        return false;
      });
      return;
    case Misbehaviour::ServerError:
      response.status = 500;
      response.set_content("{\"subObjects\":{},\"error\":\"down\"}", "application/json");
      return;
    case Misbehaviour::Garbage:
      response.set_content("<html><body>Gateway says hello", "text/html");
      return;
    case Misbehaviour::EndlessBody:
      // Chunked, so no length is announced. It goes on until the server closes or a write fails,
      // as when the client has hung up.
      response.set_chunked_content_provider("application/json", [this](std::size_t, httplib::DataSink& sink) {
        static const std::string chunk(kChunk, '[');
        {
          const std::lock_guard lock(mutex_);
          if (closing_) return false;
        }
        return sink.write(chunk.data(), chunk.size());
      });
      return;
  }
}

void LoopbackServer::stall() {
  std::unique_lock lock(mutex_);
  // Waiting releases the mutex, so other requests can still be recorded meanwhile.
  released_.wait_for(lock, kLongestStall, [this] { return closing_; });
}

std::vector<Received> LoopbackServer::received() const {
  const std::lock_guard lock(mutex_);
  return received_;
}

std::vector<Received> LoopbackServer::received(std::string_view path) const {
  std::vector<Received> matching;
  // Iterates over a copy, so moving the matches out leaves the record intact.
  for (Received& request : received()) {
    if (request.path == path) matching.push_back(std::move(request));
  }
  return matching;
}

// A depth of 3 gives `[[[]]]`.
std::string LoopbackServer::deeplyNested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

}  // namespace support
