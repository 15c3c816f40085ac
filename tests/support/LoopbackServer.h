// An HTTP server on the loopback address, on a port of its own, for the tests of what the app asks of servers. Set its
// handlers before the first request.
#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace support {

class LoopbackServer {
 public:
  LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer();

  [[nodiscard]] httplib::Server& handlers() { return server_; }
  /// "http://127.0.0.1:port" followed by `path`.
  [[nodiscard]] std::string url(const std::string& path) const;

 private:
  httplib::Server server_;
  int port_;
  std::thread thread_;
};

}  // namespace support
