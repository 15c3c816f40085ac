#include <gtest/gtest.h>

#include "platform/net/HtmlMeasure.h"

namespace platform {
namespace {

// How deep a parser that mends bad HTML as browsers do nests each page: the measure may say deeper, never shallower.
TEST(HtmlMeasure, NestsAsTheParserWouldOrDeeper) {
  const std::pair<const char*, std::size_t> pages[] = {
      {"<br><img src=x><input>", 0},
      {"<div><p>a<p>b<p>c</div><div>", 2},
      {"<ul><li>a<li>b</ul><ul>", 2},
      {"<div/><div/>", 2},
      {"<!-- <div><div> --><div>", 1},
      {"<!----><div>", 1},
      {"<!---><div>", 1},
      {"<!-- a --!><div>", 1},
      {"<!-- <div><div>", 0},
      {"<a title='>'><div title=\"<b>\">", 2},
      {"<script>if (a<b) { x = '<div><div>'; }</script><div>", 1},
      {"<svg><path/><path/><g/></svg><div>", 1},
      {"<svg><foreignObject><div/><div/>", 4},
      // End tags that the parser passes over, because the element they name is out of their reach.
      {"<li><ul></li><li><ul></li>", 4},
      {"<p><button></p><p><button></p>", 4},
      {"<span><div></span><span><div></span>", 4},
      {"<b><div></b><b><div></b>", 4},
      {"<body><div></body><div></body>", 3},
      {"<form><div></form><div>", 3},
      // Any heading closes the nearest one, which need not be of its own level.
      {"<h2><span><h1></h2><h2>", 3},
      // A formatting element closed with its block comes back in the next one.
      {"<div><b id=1></div><div><b id=2></div><div>", 3},
  };
  for (const auto& [html, depth] : pages) {
    const HtmlSize size = measureHtml(html, {.depth = 100, .elements = 100});
    EXPECT_EQ(size.depth, depth) << html;
  }
  EXPECT_EQ(measureHtml("<br><br><br>", {.depth = 100, .elements = 100}).elements, 3U);
}

TEST(HtmlMeasure, StopsOnePastABound) {
  std::string deep;
  for (int level = 0; level < 10000; ++level) deep += "<div>";
  EXPECT_EQ(measureHtml(deep, {.depth = 128, .elements = 100000}).depth, 129U);
  EXPECT_EQ(measureHtml(deep, {.depth = 100000, .elements = 50}).elements, 51U);
}

}  // namespace
}  // namespace platform
