// The arcade's 300 levels won in order by the robot, from a new profile, in the real game hosted by the real shell
// with the players' settings, and the memory the process holds on the way: resident after level 20, resident after
// level 300, and the most it ever held. A level that leaves something behind shows as growth between the two. Prints
// one JSON line, and the resident memory after every twentieth level on stderr:
//
//   build/release/bench_arcade_memory
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "game/runtime/Global.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/RunRobot.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/WindowRobot.h"
#include "tests/support/shell/ShellApp.h"

namespace {

constexpr int kSettledLevel = 20;
constexpr double kKilobytesInAMegabyte = 1024;

/// A field of /proc/self/status that counts kilobytes, such as "VmRSS", in megabytes.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / kKilobytesInAMegabyte;
  }
  return 0;
}

}  // namespace

int main() {
  const support::TemporaryFolder saves;
  support::ShellOptions options;
  // As the players' descriptor has them: the test console and the debug log would keep every line of 300 levels.
  options.settings = {{"ctx", "ark"}, {"dso", "skip"}, {"dbg", "-"}};
  options.withServices = true;
  options.builtInGame = hollowmere2ModuleEntry();
  options.storageFolder = saves.path();
  support::ShellApp app(std::move(options));
  app.startAndLoad();
  const bool onMenu =
      app.stage().waitUntil([] { return !support::fading() && support::currentScreen() == &support::mainMenu(); });
  if (!onMenu) {
    std::fprintf(stderr, "bench_arcade_memory: the hosted game did not reach its main menu\n");
    return 1;
  }
  support::WindowRobot hand(app.stage());
  hand.createProfile("Robin");
  hand.press("SELECT");
  support::RunRobot robot(app.stage());
  robot.startArcade();

  std::optional<double> settled;
  const auto ended = robot.playOn([&settled](int level) {
    if (level == kSettledLevel + 1) settled = statusMegabytes("VmRSS");
    if (level % kSettledLevel == 1)
      std::fprintf(stderr, "after level %d: %.1f MB\n", level - 1, statusMegabytes("VmRSS"));
    return false;
  });
  const double last = statusMegabytes("VmRSS");
  if (ended != game::TWindowState::ARCADE_COMPLETE_ALL || !settled) {
    std::fprintf(stderr, "bench_arcade_memory: the robot did not win the arcade's last level\n");
    return 1;
  }
  std::printf("{\"levels\":%zu,\"residentAfterLevel20Mb\":%.1f,\"residentAfterLevel300Mb\":%.1f,\"peakMb\":%.1f}\n",
              robot.road.size(), *settled, last, statusMegabytes("VmHWM"));
  return 0;
}
