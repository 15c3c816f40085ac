// The full save of five full profiles, beside a bare write and fsync of the same bytes to the same folder, and the
// two steps of the save that come before the disk: the tables put into the stores, and the stores written whole as
// JSON, which a save does only for the entries that changed. And the reading of those stores' entries into the
// profiles, as the app's start does once they are open.
#include <filesystem>
#include <string>
#include <type_traits>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "game/model/ConstClass.h"
#include "game/model/SaveKeys.h"
#include "game/model/SaveSlot.h"
#include "game/model/SaveStores.h"
#include "game/model/SharedList.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "platform/core/Json.h"
#include "platform/core/Store.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

// As long as a profile's lists grow in play: a pool holds a scene's items, a board its 64 tiles.
constexpr int kItemsInAScene = 40;
constexpr int kTiles = 64;

/// Every field of the slot set, every list as long as play makes it.
void fillFully(SaveSlot& slot, int profile) {
  int number = 100 * profile;
  for (const SaveKey& key : saveKeys()) {
    ++number;
    std::visit(
        [&](auto* field) {
          using T = std::remove_pointer_t<decltype(field)>;
          if constexpr (std::is_same_v<T, bool>) {
            *field = number % 2 == 0;
          } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            *field = static_cast<T>(number);
          } else if constexpr (std::is_same_v<T, double>) {
            *field = number + 0.375;
          } else if constexpr (std::is_same_v<T, std::string>) {
            *field = "Player " + std::to_string(profile + 1);
          } else if constexpr (std::is_same_v<T, IntList>) {
            const bool fixed = key.reading == Reading::ByElement;
            const bool board = key.name.starts_with("tileType");
            std::vector<int> elements(fixed ? (*field).size() : board ? kTiles : kItemsInAScene);
            for (std::size_t index = 0; index < elements.size(); ++index) elements[index] = number + int(index);
            *field = elements;
          } else if constexpr (std::is_same_v<T, FlagList>) {
            std::vector<bool> elements = key.reading == Reading::ByElement ? **field : std::vector<bool>(3);
            for (std::size_t index = 0; index < elements.size(); ++index) elements[index] = index % 2 == 0;
            *field = elements;
          } else {
            std::vector<std::vector<int>> pools(kSceneCount, std::vector<int>(kItemsInAScene));
            for (auto& pool : pools) {
              for (int item = 0; item < kItemsInAScene; ++item) pool[item] = item;
            }
            *field = pools;
          }
        },
        key.field(slot));
  }
}

struct FiveProfiles {
  support::HeadlessStage app;
  TGlobalClass context;
  TSaveGame saves{context};

  FiveProfiles() {
    saves.init();
    for (int profile = 0; profile < kSlotCount; ++profile) fillFully(saves.slots[profile], profile);
    saves.loadPlayer(0);
  }

  /// What a level end changes: the score, in the main store, and the stars, in the other.
  void play(int level) {
    saves.currentPlayer.arcade.score = level;
    saves.currentPlayer.starEarned = level;
  }
};

void writeAndSync(const std::filesystem::path& file, const std::string& bytes) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (descriptor < 0 || ::write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
      ::fsync(descriptor) != 0) {
    std::abort();
  }
  ::close(descriptor);
}

void FullSaveOfFiveProfiles(benchmark::State& state) {
  FiveProfiles game;
  int level = 0;
  for ([[maybe_unused]] auto _ : state) {
    game.play(++level);
    game.saves.save();
  }
}
BENCHMARK(FullSaveOfFiveProfiles)->Unit(benchmark::kMillisecond);

void BareWriteAndFsyncOfTheSameBytes(benchmark::State& state) {
  FiveProfiles game;
  game.saves.save();
  const std::string main = platform::toJson(platform::store(kMainStore).entries());
  const std::string second = platform::toJson(platform::store(kSecondStore).entries());
  const std::filesystem::path folder = platform::store(kMainStore).file().parent_path();
  state.counters["bytes"] = double(main.size() + second.size());
  for ([[maybe_unused]] auto _ : state) {
    writeAndSync(folder / "bare-main.json", main);
    writeAndSync(folder / "bare-second.json", second);
  }
}
BENCHMARK(BareWriteAndFsyncOfTheSameBytes)->Unit(benchmark::kMillisecond);

void TablesPutIntoTheStores(benchmark::State& state) {
  FiveProfiles game;
  int level = 0;
  for ([[maybe_unused]] auto _ : state) {
    game.play(++level);
    game.saves.currentSlot() = game.saves.currentPlayer;
    game.saves.putAll();
  }
}
BENCHMARK(TablesPutIntoTheStores)->Unit(benchmark::kMillisecond);

void StoresWrittenAsJson(benchmark::State& state) {
  FiveProfiles game;
  game.saves.save();
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(platform::toJson(platform::store(kMainStore).entries()));
    benchmark::DoNotOptimize(platform::toJson(platform::store(kSecondStore).entries()));
  }
}
BENCHMARK(StoresWrittenAsJson)->Unit(benchmark::kMillisecond);

void StoresReadIntoFiveProfiles(benchmark::State& state) {
  FiveProfiles game;
  game.saves.save();
  SaveStores stores;
  for ([[maybe_unused]] auto _ : state) {
    SaveSlots slots;
    int lastPlayer = 0;
    benchmark::DoNotOptimize(stores.load(slots, lastPlayer));
  }
}
BENCHMARK(StoresReadIntoFiveProfiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
