// Over the empty saves folder it is given, makes a profile that holds five stars, starts the arcade, plays its first
// level to the end, and leaves for the main menu from the level's summary, which saves again. Once the summary shows,
// it writes on a line of its own what the player saw there: the stars, the score and the level that comes next. Given a
// number N, it kills itself just before the Nth operation on its disk after the level is under way, which reaches every
// gap between two steps of both saves.

#include <cstdio>
#include <exception>
#include <string>

#include "game/model/TPlayer.h"
#include "game/play/GameScreen.h"
#include "game/windows/TWindowState.h"
#include "tests/support/KillingDisk.h"
#include "tests/support/game/LevelRobot.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"
#include "tests/support/game/Situations.h"
#include "tests/support/game/WindowRobot.h"

namespace {

constexpr int kStarsBefore = 5;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: level-end-writer SAVES_FOLDER [OPERATION]\n", stderr);
    return 2;
  }
  try {
    const auto disk = std::make_shared<support::KillingDisk>(argc == 3 ? std::stol(argv[2]) : 0, false);
    platform::RuntimeOptions options;
    options.storageFolder = argv[1];
    options.disk = disk;
    support::RunningGame game(support::aloneSettings(), options);
    support::WindowRobot windows(game);
    windows.press("ARCADE");
    windows.type("Ada");
    windows.press("DONE");
    windows.press("SELECT");
    // Stars from earlier play, which no restart gives back by itself as it does to a profile with none.
    support::starsEarned(kStarsBefore);
    support::saveTheGame();
    windows.press("ARCADE");
    windows.press("PLAY!");
    windows.settle();
    disk->arm();
    support::LevelRobot levels(game);
    if (const game::TWindowState ended = levels.playLevel(); ended != game::TWindowState::ARCADE_LEVEL_COMPLETE) {
      std::fprintf(stderr, "level-end-writer: the level ended in window %d, not in its summary\n",
                   static_cast<int>(ended));
      return 1;
    }
    const game::TPlayer& player = support::profile();
    std::printf("%d %d %d\n", player.starEarned, player.arcade.score, player.arcade.currentLevel);
    std::fflush(stdout);
    windows.press("MAIN MENU");
    windows.settle();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "level-end-writer: %s\n", error.what());
    return 1;
  }
  return 0;
}
