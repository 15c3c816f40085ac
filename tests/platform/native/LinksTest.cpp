#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/native/Links.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// The folders searched for programs, empty where none are set.
std::string searchPath() {
  const char* path = std::getenv("PATH");
  return path ? path : "";
}

/// An opener in place of the system's, which writes down the arguments it was given, one a line.
void installRecordingOpener(const std::filesystem::path& folder) {
  const std::filesystem::path opener = folder / "xdg-open";
  std::ofstream(opener) << "#!/bin/sh\n"
                           "for argument in \"$@\"; do printf '%s\\n' \"$argument\" >> \"$0.arguments\"; done\n"
                           "touch \"$0.done\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  setenv("PATH", (folder.string() + ":" + searchPath()).c_str(), 1);
}

// Only a run with a window starts the opener.
TEST(InAWindow, ALinkReachesTheOpenerAsOneArgumentThatNoShellReads) {
  const support::TemporaryFolder folder;
  const std::string path = searchPath();
  installRecordingOpener(folder.path());
  Runtime app({.storageFolder = folder.path()});
  const std::filesystem::path planted = folder.path() / "planted";
  const std::string link = "https://shop.example/app?id=1&next=2;touch " + planted.string() + " $(touch " +
                           planted.string() + ") `touch " + planted.string() + "` | cat > " + planted.string();

  EXPECT_TRUE(openLink(link));
  for (int wait = 0; wait < 100 && !std::filesystem::exists(folder.path() / "xdg-open.done"); ++wait) {
    std::this_thread::sleep_for(50ms);
  }
  setenv("PATH", path.c_str(), 1);

  ASSERT_TRUE(std::filesystem::exists(folder.path() / "xdg-open.done"));
  EXPECT_EQ(readFile(folder.path() / "xdg-open.arguments"), link + "\n");
  EXPECT_FALSE(std::filesystem::exists(planted)) << "a shell ran a part of the link";
}

}  // namespace
}  // namespace platform
