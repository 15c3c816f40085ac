// What a news or more-games page costs the app's thread before it shows: the measure that every page passes first, and
// the layout of pages that nest as deep as a page may and further.
#include <benchmark/benchmark.h>

#include "platform/net/HtmlMeasure.h"
#include "platform/net/HtmlPage.h"
#include "tests/support/HeadlessStage.h"

namespace {

std::string nested(std::int64_t depth) {
  std::string html = "<html><body>";
  for (std::int64_t level = 0; level < depth; ++level) html += "<div>";
  return html + "news</body></html>";
}

void MeasureAPageAsLargeAsAllowed(benchmark::State& state) {
  std::string html;
  while (html.size() < platform::PageBounds{}.mostBytes) html += "<p>A <b>new</b> scene, <a href=\"x\">here</a>.</p>";
  for ([[maybe_unused]] auto _ : state)
    benchmark::DoNotOptimize(platform::measureHtml(html, {.depth = 128, .elements = 1'000'000}));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(html.size()));
}
BENCHMARK(MeasureAPageAsLargeAsAllowed)->Unit(benchmark::kMillisecond);

void LayOutANestedPage(benchmark::State& state) {
  support::HeadlessStage app;
  const std::string html = nested(state.range(0));
  platform::HtmlPage page;
  page.bounds.mostTree.depth = 100'000;
  for ([[maybe_unused]] auto _ : state) {
    bool ready = false;
    page.load(
        html, "http://127.0.0.1:9/news.html", 400, 300, [&] { ready = true; }, [](const std::string&) {});
    app.step();
    benchmark::DoNotOptimize(ready);
  }
}
BENCHMARK(LayOutANestedPage)->Arg(128)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void LayOutAPageOfManyElements(benchmark::State& state) {
  support::HeadlessStage app;
  std::string html = "<html><body>";
  // Each paragraph is two elements.
  for (std::int64_t element = 0; element < state.range(0) / 2; ++element) html += "<p>A <b>new</b> scene.</p>";
  html += "</body></html>";
  platform::HtmlPage page;
  page.bounds.mostTree.elements = 1'000'000;
  for ([[maybe_unused]] auto _ : state) {
    page.load(
        html, "http://127.0.0.1:9/news.html", 400, 300, [] {}, [](const std::string&) {});
    app.step();
  }
}
BENCHMARK(LayOutAPageOfManyElements)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
