// The arcade's 300 levels won in order by the robot, from a new profile, in the real game hosted by the real shell,
// and the memory the process holds on the way: resident after level 20, resident after level 300, and the most it
// ever held. A level that leaves something behind shows as growth between the two. Prints one JSON line:
//
//   build/release/bench_arcade_memory
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "game/model/TPlayer.h"
#include "tests/app/ShellHostedGame.h"
#include "tests/support/game/RunRobot.h"
#include "tests/support/game/WindowRobot.h"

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
  support::ShellHostedGame game;
  game.launch();
  support::WindowRobot hand(game.stage());
  hand.createProfile("Robin");
  hand.press("SELECT");
  support::RunRobot robot(game.stage());
  robot.startArcade();

  std::optional<double> settled;
  const auto ended = robot.playOn([&settled](int level) {
    if (level == kSettledLevel + 1) settled = statusMegabytes("VmRSS");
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
