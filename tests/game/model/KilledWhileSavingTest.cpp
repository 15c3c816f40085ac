#include <charconv>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "tests/game/model/SavingStory.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryFolder.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// Long enough for the writer to start and make some thirty saves.
constexpr int kLatestKillMicroseconds = 60000;
/// Each save of both stores takes a dozen operations on the disk.
constexpr int kLatestStopOperation = 400;
/// The players buy their modes early on, so they start again from nothing now and then.
constexpr int kKillsPerStory = 20;

std::string describe(const story::Held& held) {
  if (!held.made) return "no profile";
  std::string bought;
  for (const bool mode : held.bought) bought += mode ? '1' : '0';
  return fmt::format("{}, level {}, score {}, {} stars, bought {}", held.name, held.storyLevel, held.storyScore,
                     held.stars, bought);
}

/// The number on the last whole line, if any.
std::optional<int> lastNumber(const std::string& said) {
  const std::size_t end = said.rfind('\n');
  if (end == std::string::npos) return std::nullopt;
  const std::size_t start = said.rfind('\n', end - 1);
  const std::size_t from = start == std::string::npos || end == 0 ? 0 : start + 1;
  int number = 0;
  if (std::from_chars(said.data() + from, said.data() + end, number).ec != std::errc()) return std::nullopt;
  return number;
}

// A player's five profiles are saved over and over by a real process that is killed at random moments: by a signal
// from outside at any time, or just before any operation of a save on its disk. Each time the game starts again, every
// profile must be as the save under way left it or as the one before it did.
class KilledWhileSaving : public testing::Test {
 protected:
  void killRepeatedly(int kills) {
    const char* given = std::getenv("HOLLOWMERE_SEED");
    const std::uint64_t seed = given ? std::stoull(given) : std::random_device()();
    SCOPED_TRACE(fmt::format("seed {} (HOLLOWMERE_SEED={} replays it)", seed, seed));
    std::mt19937_64 random(seed);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
      if (kill % kKillsPerStory == 0) {
        EXPECT_TRUE(kill == 0 || saveUnderWay_ > 40) << "too few saves to test, by round " << kill;
        folder_.emplace();
        saveUnderWay_ = -1;
      }
      // Half are stopped at an operation, half at a moment.
      if (kill % 2 == 0) {
        const long operation = std::uniform_int_distribution<long>(1, kLatestStopOperation)(random);
        support::ChildProcess writer(SAVE_WRITER, {folder_->path().string(), std::to_string(operation)});
        std::string said;
        for (std::string part; !(part = writer.read(5s)).empty();) said += part;
        ASSERT_EQ(writer.wait(), 128 + SIGKILL) << "stopped at operation " << operation;
        heard(said);
        check(fmt::format("stopped at operation {} in round {}", operation, kill));
      } else {
        const auto moment =
            std::chrono::microseconds(std::uniform_int_distribution<>(0, kLatestKillMicroseconds)(random));
        support::ChildProcess writer(SAVE_WRITER, {folder_->path().string()});
        std::this_thread::sleep_for(moment);
        heard(writer.kill());
        check(fmt::format("killed after {} us in round {}", moment.count(), kill));
      }
    }
  }

 private:
  void heard(const std::string& said) {
    if (const auto save = lastNumber(said)) saveUnderWay_ = *save;
  }

  // As the game starts: through its own load.
  void check(const std::string& when) {
    support::HeadlessStage app({.storageFolder = folder_->path()});
    TGlobalClass context;
    TSaveGame saves(context);
    saves.init();
    saves.loadAll();
    for (int profile = 0; profile < story::kProfiles; ++profile) {
      const story::Held held = story::heldIn(saves.slots.at(profile));
      const story::Held before = story::afterSaves(profile, std::max(saveUnderWay_, 0));
      const story::Held after = story::afterSaves(profile, saveUnderWay_ + 1);
      EXPECT_TRUE(held == before || held == after)
          << "profile " << profile + 1 << ", " << when << ", during save " << saveUnderWay_ << ":\n  found  "
          << describe(held) << "\n  before " << describe(before) << "\n  after  " << describe(after);
      if (!held.made) continue;
      // The level lies in one store, the stars and the modes in the other.
      int spent = 0;
      for (const bool mode : held.bought) spent += mode ? story::kModePrice : 0;
      EXPECT_EQ(held.stars + spent, story::kStarsPerTurn * story::turnsOf(held))
          << "profile " << profile + 1 << " has stars that its levels don't account for, " << when << ": "
          << describe(held);
    }
  }

  std::optional<support::TemporaryFolder> folder_;
  int saveUnderWay_ = -1;
};

TEST_F(KilledWhileSaving, LosesNoProfile) { killRepeatedly(40); }

TEST_F(KilledWhileSaving, LosesNoProfileInAMarathon) { killRepeatedly(1000); }

}  // namespace
}  // namespace game
