// A program that a test starts, listens to and kills, to see what outlasts a process that dies at any moment.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace support {

class ChildProcess {
 public:
  /// Starts `program` with `arguments`. What it writes to its standard output comes back through `read`.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  /// Kills it if it is still running.
  ~ChildProcess();

  /// What it has written since the last call, waiting up to `limit` for the first of it. Empty once it has ended.
  [[nodiscard]] std::string read(std::chrono::milliseconds limit);
  /// Ends it with SIGKILL, and gives what it had written that was not yet read.
  std::string kill();
  /// Waits for it to end by itself, and gives its exit status: 128 + the signal's number when a signal ended it.
  int wait();

 private:
  std::string drain();

  int child_ = -1;
  int output_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace support
