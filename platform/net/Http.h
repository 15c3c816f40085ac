// HTTP and HTTPS requests that never block a frame. Certificates are checked, and every request has a time limit and a
// bound on the size of its reply. A redirection is followed only within the server asked (its scheme, host and port):
// a request's headers and body go to no other.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/core/Clock.h"

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  /// A line break in one fails the request. A body is sent as a form unless "Content-Type" says otherwise.
  HttpFields headers;
  Bytes body;
  /// For the whole exchange, on the app's clock.
  Seconds timeout = 15s;
  std::size_t mostBytes = 4 * 1024 * 1024;
};

struct HttpResponse {
  /// Why it failed, naming the address without its query. Empty only for a whole reply with a status of 200 to 299.
  std::string error;
  /// 0 when no reply came.
  int status = 0;
  /// By their names in lower case.
  std::map<std::string, std::string> headers;
  Bytes body;
  /// The address that answered, after redirections.
  std::string url;
  /// The reply was longer than the request allowed.
  bool tooLarge = false;

  [[nodiscard]] bool ok() const { return error.empty(); }
};

/// "a=1&b=two%20words", for a query or a form.
[[nodiscard]] std::string formEncode(const HttpFields& fields);

/// Whether two addresses name the same server: the same scheme, host and port, a port left out being its scheme's.
/// An address that can't be read is the same as none.
[[nodiscard]] bool sameServer(const std::string& one, const std::string& other);

class Http {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  /// `total` is 0 while it is unknown.
  using Progress = std::function<void(std::size_t received, std::size_t total)>;

  /// On a virtual clock, frames wait for the network a little, so that a prompt reply comes with the next one.
  Http(Clock& clock, bool virtualClock);
  ~Http();

  /// `done` runs once, at the start of a later frame, unless the request is cancelled first.
  Handle send(Scope& owner, HttpRequest request, Completion done, Progress progress = {});
  [[nodiscard]] bool busy() const { return !exchanges_.empty(); }

  /// The runtime calls this each frame.
  void poll();

 private:
  struct Exchange;
  struct Connections;

  void transfer();

  Clock& clock_;
  bool virtualClock_;
  /// Made with the first request.
  std::unique_ptr<Connections> connections_;
  std::vector<std::unique_ptr<Exchange>> exchanges_;
};

[[nodiscard]] Http& http();

}  // namespace platform
