// How often a simple greedy player wins the first, a middle and the last match-3 board of each campaign. It takes the
// swap that clears the most, favouring target kinds and the tiles under the goal item, and never looks ahead.
//
//   build/release/bench_match3_greedy
#include <benchmark/benchmark.h>

#include "game/match3/ArcadeTargets.h"
#include "game/match3/Match3Board.h"
#include "game/match3/StoryGoal.h"
#include "platform/core/Random.h"
#include "tests/support/game/Match3Strategy.h"

namespace {

using namespace game;

constexpr int kGames = 400;
constexpr int kFrameLimit = 200000;

/// Plays one game to its end, and says whether it was won.
using Player = std::optional<support::TileSwap> (*)(const Match3Grid&, const std::vector<int>&);

bool playGreedily(Match3Board& board, const std::function<std::vector<int>()>& wantedKinds,
                  Player player = support::greedySwap) {
  for (int frame = 0; !board.finished() && frame < kFrameLimit; ++frame) {
    if (board.still()) {
      const auto swap = player(board.tiles().kinds(), wantedKinds());
      if (swap) board.swapTile(swap->from, swap->to);
    }
    board.update();
  }
  return board.phase() == Match3Board::Phase::Won;
}

void StoryBoard(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  int won = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (int game = 0; game < kGames; ++game) {
      platform::Random random(game);
      const StoryMatch3Level numbers = StoryMatch3Level::of(level);
      StoryGoal goal(numbers.minTarget, {}, random);
      Match3Board board(kStoryMatch3, Match3Position::deal(kStoryMatch3, numbers.startingMove, random), goal, random);
      won += playGreedily(board, [] { return std::vector<int>{}; });
    }
  }
  state.counters["winRate"] = static_cast<double>(won) / kGames / static_cast<double>(state.iterations());
}

void arcadeBoard(benchmark::State& state, Player player) {
  const int level = static_cast<int>(state.range(0));
  int won = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (int game = 0; game < kGames; ++game) {
      platform::Random random(game);
      const ArcadeMatch3Level numbers = ArcadeMatch3Level::of(level);
      const Match3Position position = Match3Position::deal(kArcadeMatch3, numbers.moves, random);
      ArcadeTargets targets(ArcadeTargets::allocate(numbers, position.availableTypeAr, random));
      Match3Board board(kArcadeMatch3, position, targets, random);
      won += playGreedily(
          board,
          [&targets] {
            std::vector<int> wanted;
            for (const ArcadeTarget& target : targets.list()) {
              if (!target.fulfilled()) wanted.push_back(target.type);
            }
            return wanted;
          },
          player);
    }
  }
  state.counters["winRate"] = static_cast<double>(won) / kGames / static_cast<double>(state.iterations());
}

// The story's boards 0, 7 and 14 are those of story levels 5, 40 and 75; the arcade's 0, 29 and 59 those of arcade
// levels 5, 150 and 300, when no board is skipped.
BENCHMARK(StoryBoard)->Arg(0)->Arg(7)->Arg(14)->Iterations(1)->Unit(benchmark::kMillisecond);
void ArcadeBoard(benchmark::State& state) { arcadeBoard(state, support::greedySwap); }
/// The player that follows each swap's cascade, as the robots play.
void ArcadeBoardCascading(benchmark::State& state) { arcadeBoard(state, support::cascadingSwap); }

BENCHMARK(ArcadeBoard)->Arg(0)->Arg(29)->Arg(59)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ArcadeBoardCascading)->Arg(0)->Arg(29)->Arg(59)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
