/*
 * Checks a link, starts the desktop's opener for it as a separate process and then raises the
 * signal. A refused link or a failed start raises nothing.
 */
#include "platform/native/Links.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kSchemeCharacters = "abcdefghijklmnopqrstuvwxyz0123456789+-.";
constexpr std::string_view kRefusedSchemes[] = {"file", "javascript", "data"};

// Beginning with a letter also keeps the opener from reading the link as one of its options.
bool leadsOutside(const std::string& url) {
  // Schemes are compared in lower case, so "FILE:" is refused like "file:". Without a colon the
  // whole text lands in `scheme`, and the npos test below refuses it.
  const std::size_t colon = url.find(':');
  const std::string scheme = toLower(url.substr(0, colon));
  return colon != std::string::npos && scheme.find_first_of(kLetters) == 0 &&
         scheme.find_first_not_of(kSchemeCharacters) == std::string::npos &&
         std::ranges::count(kRefusedSchemes, scheme) == 0 &&
         std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

// True means only that the opener started. The link is passed as one argument, with no shell to
// interpret it. A detached thread waits for the child, so that it leaves no zombie and the caller
// isn't held up.
bool startOpener(std::string url) {
  std::string opener = "xdg-open";
  char* const arguments[] = {opener.data(), url.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
    logError(opener + ": " + std::generic_category().message(error));
    return false;
  }
  // The opener may last as long as the browser it starts.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool openLink(const std::string& url) {
  if (!leadsOutside(url)) {
    logError(percentEncode(url, ":/?&= ") + ": not a link that the app opens");
    return false;
  }
  if (!runtime().options().headless && !startOpener(url)) return false;
  linkOpened().emit(url);
  return true;
}

Signal<const std::string&>& linkOpened() {
  static Signal<const std::string&> signal;
  return signal;
}

}  // namespace platform
