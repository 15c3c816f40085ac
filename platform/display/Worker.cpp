#include "platform/display/Worker.h"

#include <SDL.h>

namespace platform {

Worker::Worker(std::function<void()> job) : job_(std::move(job)) {
  const auto run = [](void* job) {
    (*static_cast<std::function<void()>*>(job))();
    return 0;
  };
  thread_ = SDL_CreateThread(run, "worker", &job_);
  // Without a thread the job still gets done.
  if (!thread_) job_();
}

Worker::~Worker() {
  if (thread_) SDL_WaitThread(thread_, nullptr);
}

}  // namespace platform
