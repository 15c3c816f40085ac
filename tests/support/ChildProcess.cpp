/*
 * Starts a program with its standard output on a pipe, then reads from it, kills it or waits for
 * it. `ended_` records that the child has been reaped: from then on its process number may belong
 * to another process, so it is neither signalled nor waited for again.
 */
#include "tests/support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

[[noreturn]] void fail(const std::string& what, int error) {
  throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  int pipe[2];
  // Both ends close themselves in the child at exec; the copy made on standard output doesn't
  // inherit the flag and stays open.
  if (::pipe2(pipe, O_CLOEXEC) != 0) fail("pipe", errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  // `posix_spawn` returns its error instead of setting `errno`. A constructor that throws gets no
  // destructor call, so the read end is closed here.
  if (error != 0) {
    ::close(pipe[0]);
    fail("starting " + program.string(), error);
  }
  child_ = child;
  output_ = pipe[0];
}

ChildProcess::~ChildProcess() {
  if (!ended_) {
    // Reaped here rather than through `wait`, whose error would have nowhere to go from a destructor.
    ::kill(child_, SIGKILL);
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  ::close(output_);
}

std::string ChildProcess::read(std::chrono::milliseconds limit) {
  pollfd ready{output_, POLLIN, 0};
  if (::poll(&ready, 1, static_cast<int>(limit.count())) <= 0) return {};
  return drain();
}

std::string ChildProcess::kill() {
  if (!ended_) ::kill(child_, SIGKILL);
  // Reaped before draining, so the child can write nothing more after the last read.
  wait();
  return drain();
}

int ChildProcess::wait() {
  if (!ended_) {
    while (::waitpid(child_, &status_, 0) < 0) {
      if (errno != EINTR) fail("waiting for the child", errno);
    }
    ended_ = true;
  }
  // SIGKILL, signal 9, gives 137; a plain exit with 3 gives 3.
  return WIFSIGNALED(status_) ? 128 + WTERMSIG(status_) : WEXITSTATUS(status_);
}

// Reads whatever is waiting in the pipe, without waiting for more.
std::string ChildProcess::drain() {
  std::string text;
  char buffer[4096];
  // Polls without waiting before each read, since reading an empty pipe would block while the
  // child lives.
  for (pollfd ready{output_, POLLIN, 0}; ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN);) {
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

}  // namespace support
