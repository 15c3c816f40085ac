// Plays the saving story over the saves in the folder it is given, from wherever they left off, until it is killed.
// Before each save it writes that save's number on a line of its own. Given a number N, it kills itself just before
// the Nth operation on its disk, which reaches every gap between two steps of a save.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "game/model/SaveSlot.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "platform/core/Runtime.h"
#include "tests/game/model/SavingStory.h"
#include "tests/support/KillingDisk.h"

namespace {

using namespace game;

/// A bound, so that a writer that nobody kills still ends.
constexpr int kMostSaves = 200000;

void announce(int save) {
  std::printf("%d\n", save);
  std::fflush(stdout);
}

void playTurn(TSaveGame& saves, StarReward& stars, int profile, int turn) {
  // As a level end: the level, its stars and what they buy go out in one save.
  const TSaveGame::Together together(saves);
  TPlayer& player = saves.currentPlayer;
  player.story.currentLevel = turn + 1;
  player.story.score = 1000 * turn + profile;
  stars.BonusSuccess(story::kStarsPerTurn);
  // As the extras window sells a mode.
  for (const auto mode : story::kBoughtModes) {
    if (player.starEarned < story::kModePrice || player.*mode) continue;
    player.*mode = true;
    player.starEarned -= story::kModePrice;
    break;
  }
  saves.save();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: save-writer FOLDER [OPERATION]\n", stderr);
    return 2;
  }
  try {
    const long stopAt = argc == 3 ? std::stol(argv[2]) : 0;
    platform::Runtime runtime({.headless = true,
                               .storageFolder = argv[1],
                               .seed = 1,
                               .disk = std::make_shared<support::KillingDisk>(stopAt)});
    TGlobalClass context;
    TSaveGame saves(context);
    saves.init();
    saves.loadAll();
    StarReward stars(saves, context, {});

    int turn = 0;
    for (const SaveSlot& slot : saves.slots) turn += story::turnsOf(story::heldIn(slot));
    for (; 2 * turn < kMostSaves; ++turn) {
      const int profile = turn % story::kProfiles;
      announce(2 * turn);
      if (saves.slots.at(profile).usedSlot) {
        saves.loadPlayer(profile);
      } else if (!saves.createProfile(story::nameOf(profile))) {
        std::fputs("save-writer: no free slot\n", stderr);
        return 1;
      }
      announce(2 * turn + 1);
      playTurn(saves, stars, profile, turn / story::kProfiles + 1);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "save-writer: %s\n", error.what());
    return 1;
  }
  return 0;
}
