#include "shell/ShellContext.h"

#include <cstdio>
#include <cstdlib>

#include "shell/AppController.h"

namespace shell {
namespace {

ShellContext* current = nullptr;

[[noreturn]] void stop(const char* why) {
  std::fprintf(stderr, "hollowmere2: %s\n", why);
  std::abort();
}

}  // namespace

ShellContext::ShellContext(ALSettings settings) : settings(std::move(settings)) {
  if (current) stop("a second shell context was made while one was in use");
  current = this;
}

ShellContext::~ShellContext() {
  takeDownApp();
  // What the hooks hold may still reach the services' instances as it goes.
  hooks = ServiceHooks{};
  while (!held_.empty()) {
    // Out of the list before it goes, so that what it reaches as it goes finds the rest in place.
    auto last = std::move(held_.back().second);
    held_.pop_back();
    last.reset();
  }
  current = nullptr;
}

void ShellContext::takeDownApp() {
  appController.reset();
  interstitialAdManager.reset();
  rewardAdManager.reset();
  ctx.reset();
}

ShellContext& context() {
  if (!current) stop("the shell was used outside a run: no shell context exists");
  return *current;
}

bool hasContext() { return current != nullptr; }

ServiceHooks& hooks() { return context().hooks; }

}  // namespace shell
