// A real process plays an arcade level to its end and leaves from the summary, and is killed just before each operation
// on its disk from the level's end to the save that follows it, both stores' renames among them. Each time the game
// starts again, it must show the stars, the score and the level of the summary, once the player has seen it.
#include <csignal>
#include <sstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/model/TPlayer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/RunningGame.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct Progress {
  int stars = 0;
  int score = 0;
  int level = 0;
  bool operator==(const Progress&) const = default;
};

std::string describe(const Progress& progress) {
  return fmt::format("{} stars, score {}, level {}", progress.stars, progress.score, progress.level);
}

struct KilledAtTheLevelEnd : testing::Test {
  [[nodiscard]] static platform::RuntimeOptions over(const std::filesystem::path& saves) {
    platform::RuntimeOptions options;
    options.storageFolder = saves;
    return options;
  }

  /// As the game shows it when it starts again over these saves.
  [[nodiscard]] Progress shownAfterARestart(const std::filesystem::path& saves) const {
    support::RunningGame game(support::aloneSettings(), over(saves));
    const TPlayer& player = support::profile();
    return {player.starEarned, player.arcade.score, player.arcade.currentLevel};
  }
};

TEST_F(KilledAtTheLevelEnd, MendEveryRestartShowsTheLastSummarySeen) {
  const auto run = [](const support::TemporaryFolder& saves, std::optional<int> operation) {
    std::vector<std::string> arguments{saves.path().string()};
    if (operation) arguments.push_back(std::to_string(*operation));
    support::ChildProcess writer(LEVEL_END_WRITER, arguments);
    std::string said;
    for (std::string part; !(part = writer.read(30s)).empty();) said += part;
    const int ended = writer.wait();
    std::optional<Progress> seen;
    if (Progress shown; std::istringstream(said) >> shown.stars >> shown.score >> shown.level) seen = shown;
    return std::pair{ended, seen};
  };
  // The robot plays alike each time, and the summary it sees is this one.
  const support::TemporaryFolder unkilled;
  const auto [finished, summary] = run(unkilled, std::nullopt);
  ASSERT_EQ(finished, 0);
  ASSERT_TRUE(summary);
  EXPECT_EQ(shownAfterARestart(unkilled.path()), *summary);
  EXPECT_EQ(summary->level, 2);
  EXPECT_GT(summary->stars, 5);
  // Before the level is in, or as its start saved it, with the five stars of the profile.
  const Progress before[] = {{.stars = 5, .score = 0, .level = 0}, {.stars = 5, .score = 0, .level = 1}};

  int operation = 1;
  for (;; ++operation) {
    const support::TemporaryFolder saves;
    const auto [ended, seen] = run(saves, operation);
    if (ended == 0) break;
    ASSERT_EQ(ended, 128 + SIGKILL) << "stopped at operation " << operation;
    const Progress found = shownAfterARestart(saves.path());
    if (seen) {
      EXPECT_EQ(found, *summary) << "killed at operation " << operation << " after the summary showed:\n  found "
                                 << describe(found) << "\n  seen  " << describe(*summary);
    } else {
      EXPECT_TRUE(found == before[0] || found == before[1] || found == *summary)
          << "killed at operation " << operation << " before the summary showed: found " << describe(found);
    }
  }
  EXPECT_GT(operation, 10) << "the level end and the save on leaving were both reached";
}

}  // namespace
}  // namespace game
