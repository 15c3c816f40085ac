// What the app's thread does when a file of the daily content has arrived: its digest, checked against the list, and
// the write that puts it in place whole. It runs between two frames, so it is what a download costs a frame.
#include <benchmark/benchmark.h>

#include "platform/core/Codec.h"
#include "platform/core/Files.h"
#include "tests/support/HeadlessStage.h"

namespace {

void DigestAndStoreADownloadedFile(benchmark::State& state) {
  support::HeadlessStage app;
  const std::string file(static_cast<std::size_t>(state.range(0)) * 1024 * 1024, 'x');
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(platform::md5Hex(file));
    platform::storage().write("big.dat", file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
}
BENCHMARK(DigestAndStoreADownloadedFile)->Arg(1)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
