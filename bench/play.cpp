// A hidden-object level at the Gate on the software renderer at 1024 x 600 (and one at 1920 x 1080): a frame of play as
// the finger pans the scene, also zoomed, at night and under the magic lens, each reported with its 99th percentile;
// and the load and build of a level. The frames need a display: `xvfb-run -a -s "-screen 0 1280x800x24"
// build/release/bench_play`.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "game/model/ConstClass.h"
#include "game/model/TSaveGame.h"
#include "game/play/GameScreen.h"
#include "game/play/HOClass.h"
#include "game/play/Spotlight.h"
#include "game/runtime/Game.h"
#include "game/runtime/Main.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Window.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/game/FixtureScenes.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFramesPerRun = 240;

/// Forty things of the sizes a real scene holds.
std::vector<support::FixtureItem> busyScene() {
  std::vector<support::FixtureItem> items = support::findables(40);
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i].width = 60 + static_cast<int>(i * 17 % 80);
    items[i].height = 50 + static_cast<int>(i * 29 % 90);
    items[i].x = 210 + static_cast<int>(i * 131 % 700);
    items[i].y = static_cast<int>(i * 71 % 480);
  }
  return items;
}

struct Variant {
  GameMode mode = GameMode::CLASSIC_MODE;
  FindMode find = FindMode::PICTURE_MODE;
  bool lens = false;
  bool zoomed = false;
  int width = 1024;
  int height = 600;
};

class PlayBench {
 public:
  /// On the game's own baked scenes, or on made ones of as many things.
  PlayBench(bool window, bool bakedScenes, int width = 1024, int height = 600) {
    setenv("HOLLOWMERE2_RENDERER", "software", 1);
    if (!bakedScenes) {
      for (const char set : {'A', 'B'}) scenes_.addScene(1, set, busyScene());
    }
    platform::RuntimeOptions options{
        .headless = !window, .width = width, .height = height, .storageFolder = saves_.path()};
    if (!bakedScenes) options.appFolder = scenes_.appFolder();
    options.seed = 1;
    app_.emplace(options);
    main_ = std::make_unique<Main>(Settings::alone());
    platform::stage().addChild(main_->root());
    settle();
    if (!support::hasProfile()) (void)support::createProfile("Bench");
  }
  ~PlayBench() {
    main_.reset();
    app_.reset();
  }

  void startLevel(const Variant& variant) {
    support::newFreeGameFromTheExtras(variant.mode, variant.find, Difficulty::NORMAL_DIFFICULTY, /*mirror=*/false,
                                      variant.lens);
    support::PlayView::enter();
    settle();
    if (variant.zoomed) support::playScreen().sceneLayer().setScale(2);
  }

  /// One frame in which the finger has moved: the scene, the lens or the night spot follows it.
  void frame(int count) {
    GameScreen& play = support::playScreen();
    const double step = count % 60 < 30 ? 1 : -1;
    platform::Sprite& scene = play.sceneLayer();
    if (scene.scaleX > 1) scene.x += step;
    if (platform::Image* lens = play.lensFrame()) lens->x += step;
    if (scene.clipRect) scene.clipRect->x += step;
    if (Spotlight* spot = play.nightSpot()) spot->updateSpot(300 + count % 200, 300, 200, 200);
    SDL_PumpEvents();
    app_->step(platform::Seconds(1 / 60.0));
    if (auto* native = app_->window().native()) native->present();
  }

  /// Kills the level and builds it again, as the next level would be.
  void rebuild() {
    GameScreen& play = support::playScreen();
    play.Kill();
    support::newGameDue();
    play.Start();
    while (!play.ready()) {
      app_->step(platform::Seconds(1 / 60.0));
      std::this_thread::yield();
    }
  }

 private:
  /// Until no fade runs. Pictures decode on threads of their own, which take real time.
  void settle() {
    const auto limit = Clock::now() + std::chrono::seconds(20);
    do {
      app_->step(platform::Seconds(1 / 60.0));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while ((support::fading() || !main_->started()) && Clock::now() < limit);
  }

  support::FixtureScenes scenes_;
  support::TemporaryFolder saves_;
  std::optional<platform::Runtime> app_;
  std::unique_ptr<Main> main_;
};

void reportPercentile(benchmark::State& state, std::vector<double>& times) {
  std::ranges::sort(times);
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["median_ms"] = times[times.size() / 2];
}

void PlayFrame(benchmark::State& state, Variant variant) {
  PlayBench bench(true, true, variant.width, variant.height);
  bench.startLevel(variant);
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    for (int count = 0; count < kFramesPerRun; ++count) {
      const auto start = Clock::now();
      bench.frame(count);
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  reportPercentile(state, times);
}

void LoadAndBuildLevel(benchmark::State& state, bool bakedScenes) {
  PlayBench bench(false, bakedScenes);
  bench.startLevel({});
  std::vector<double> times;
  for ([[maybe_unused]] auto _ : state) {
    const auto start = Clock::now();
    bench.rebuild();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  reportPercentile(state, times);
}

BENCHMARK_CAPTURE(PlayFrame, Classic, Variant{})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PlayFrame, Zoomed, Variant{.zoomed = true})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PlayFrame, Night, Variant{.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(PlayFrame, NightZoomed,
                  Variant{.mode = GameMode::NIGHT_MODE, .find = FindMode::NIGHT_MODE, .zoomed = true})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(PlayFrame, MagicLens, Variant{.lens = true})->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(PlayFrame, FullHdZoomed, Variant{.zoomed = true, .width = 1920, .height = 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(LoadAndBuildLevel, TheGate, true)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(LoadAndBuildLevel, FortyBlocks, false)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace game
