#include "tests/support/LoopbackServer.h"

namespace support {

LoopbackServer::LoopbackServer()
    // The socket listens from here on, so requests wait for the thread to take them.
    : port_(server_.bind_to_any_port("127.0.0.1")), thread_([this] { server_.listen_after_bind(); }) {}

LoopbackServer::~LoopbackServer() {
  server_.stop();
  thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace support
