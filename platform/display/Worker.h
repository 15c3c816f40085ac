// Runs one job on a thread of its own. The thread is one of SDL's: SDL keeps things for each thread that calls it, such
// as the text of its last error, and frees them only when a thread of its own ends.
#pragma once

#include <functional>

struct SDL_Thread;

namespace platform {

class Worker {
 public:
  /// `job` must not throw.
  explicit Worker(std::function<void()> job);
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  /// Waits for the job to end.
  ~Worker();

 private:
  std::function<void()> job_;
  SDL_Thread* thread_;
};

}  // namespace platform
