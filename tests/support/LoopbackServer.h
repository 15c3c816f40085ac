// An HTTP server on the loopback address, on a port of its own, for the tests of what the app asks of servers. Set its
// handlers before the first request.
//
// Routes made with `answer` keep every request they receive, and answer as told until the server is told to
// misbehave: then each of them stalls, cuts its reply off, fails with 500, sends garbage or sends a body without end.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <httplib.h>

namespace support {

/// One request as the server received it.
struct Received {
  std::string method;
  std::string path;
  /// The query's values, decoded; for a form, its fields.
  std::multimap<std::string, std::string> params;
  /// By their names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;
  /// The query as it came, still encoded.
  std::string rawQuery;

  /// The first value of that name, or empty.
  [[nodiscard]] std::string param(const std::string& name) const;
  [[nodiscard]] bool has(const std::string& name) const { return params.contains(name); }
};

enum class Misbehaviour { None, Stall, CutOff, ServerError, Garbage, EndlessBody };

class LoopbackServer {
 public:
  /// What a route sends back: its body, and its type.
  struct Reply {
    std::string body;
    std::string type = "application/json";
    int status = 200;
  };
  using Responder = std::function<Reply(const Received&)>;

  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  [[nodiscard]] httplib::Server& handlers() { return server_; }
  /// "http://127.0.0.1:port" followed by `path`.
  [[nodiscard]] std::string url(const std::string& path) const;

  /// A route for "GET" or "POST" at a path, which may be a regular expression. Runs on the server's thread.
  void answer(const std::string& method, const std::string& path, Responder responder);
  void answer(const std::string& method, const std::string& path, std::string body) {
    answer(method, path, [body = std::move(body)](const Received&) { return Reply{body}; });
  }
  void misbehave(Misbehaviour how) { misbehaviour_ = how; }
  /// From now on, connections are refused.
  void refuse();

  [[nodiscard]] std::vector<Received> received() const;
  /// Those whose path is exactly this.
  [[nodiscard]] std::vector<Received> received(std::string_view path) const;

  /// A JSON text of arrays nested `depth` deep.
  [[nodiscard]] static std::string deeplyNested(int depth);

 private:
  void respond(const Responder& responder, const httplib::Request& request, httplib::Response& response);
  /// Until the server goes.
  void stall();

  httplib::Server server_;
  int port_;
  std::atomic<Misbehaviour> misbehaviour_ = Misbehaviour::None;
  mutable std::mutex mutex_;
  std::vector<Received> received_;
  std::condition_variable released_;
  bool closing_ = false;
  std::thread thread_;
};

}  // namespace support
