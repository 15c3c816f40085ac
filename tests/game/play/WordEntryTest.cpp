/*
 * Checks the text forms of a word entry, its label, its version with blanks and its anagram, and
 * then the time and the points of a curved flight. The scrambles may differ from call to call, so
 * their tests run many rounds and check what has to hold for each result instead of one fixed
 * text.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/play/BezierPath.h"
#include "game/play/WordEntry.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

TEST(WordEntry, WritesLabelsAsTheListShowsThem) {
  // The marker _QUOTE_ becomes an apostrophe, and "and" and "of" stay in lower case between
  // capitalised words.
  const std::pair<const char*, const char*> labels[] = {
      {"tape recorder", "Tape Recorder"},
      {"ink and quill", "Ink and Quill"},
      {"ship_QUOTE_s wheel", "Ship's Wheel"},
      {"cup of tea", "Cup of Tea"},
      {"h", "H"},
  };
  for (const auto& [word, label] : labels) EXPECT_EQ(entryLabel(word), label) << word;
  EXPECT_EQ(singularLabel("band aid"), "Band aid");
}

struct Scrambles : testing::Test {
  support::HeadlessStage stage;
};

TEST_F(Scrambles, MysteryBlanksOneLetterBelowSevenTwoBelowElevenElseThree) {
  for (int round = 0; round < 50; ++round) {
    // The words have 8, 3 and 12 letters and so lose 2, 1 and 3 of them.
    const std::string text = mysteryText("Watering Can Thermometers");
    EXPECT_EQ(std::ranges::count(text, '_'), 2 + 1 + 3) << text;
    EXPECT_EQ(text.size(), std::string("watering can thermometers").size());
    EXPECT_EQ(text.substr(8, 1), " ");
  }
}

TEST_F(Scrambles, AnagramKeepsTheEndsItsVariantKeepsAndNeverGivesTheWordBack) {
  for (int round = 0; round < 100; ++round) {
    EXPECT_EQ(anagramText("Ox"), "xo");
    const std::string seven = anagramText("lantern");
    EXPECT_NE(seven, "lantern");
    // Seven letters may keep both outer letters, the first two or the last two.
    const bool keptEnds =
        (seven.front() == 'l' && seven.back() == 'n') || seven.starts_with("la") || seven.ends_with("rn");
    EXPECT_TRUE(keptEnds) << seven;
    const std::string long_ = anagramText("umbrellas");
    EXPECT_TRUE(long_.starts_with("umbr") || long_.ends_with("llas")) << long_;
    const std::string two = anagramText("Tea Cup");
    EXPECT_EQ(two.find(' '), 3u) << two;
    std::string letters = two;
    std::ranges::sort(letters);
    EXPECT_EQ(letters, " aceptu");
  }
}

TEST_F(Scrambles, AWordNoShuffleCanChangeStaysAsItIs) {
  EXPECT_EQ(anagramText("A"), "a");
  EXPECT_EQ(anagramText("Zzz"), "zzz");
  EXPECT_EQ(anagramText("Eeee Ox"), "eeee xo");
  // Keeping aaaa leaves bbbb to shuffle, and the reverse, so neither choice can change the word.
  EXPECT_EQ(anagramText("Aaaabbbb"), "aaaabbbb") << "a long word keeps four letters at one end";
  EXPECT_NE(anagramText("Moon"), "moon");
}

TEST(FlightTime, FollowsTheDistanceWithAStepAtEachLimit) {
  // The rows fit 0.3 s plus 0.0025, 0.0015 or 0.001 s per unit of distance. The time drops at a
  // limit: 199 gives 0.7975 but 200 gives 0.6. Both 200 and 500 belong to the middle rate.
  const std::pair<double, double> times[] = {{100, 0.55}, {199, 0.7975}, {200, 0.6}, {300, 0.75},
                                             {500, 1.05}, {501, 0.801},  {800, 1.1}};
  for (const auto& [distance, seconds] : times) EXPECT_DOUBLE_EQ(BezierPath::flightTime(distance), seconds);
}

TEST(FlightPath, SamplesTheCurveFromItsStartToItsEnd) {
  BezierPath path;
  path.init({platform::Point{0, 0}, {100, 0}, {200, 100}, {300, 100}});
  ASSERT_EQ(path.plotPoints().size(), 2001u);
  EXPECT_EQ(path.plotPoints().front(), (platform::Point{0, 0}));
  EXPECT_NEAR(path.plotPoints().back().x, 300, 0.5);
  EXPECT_NEAR(path.plotPoints().back().y, 100, 0.5);
}

}  // namespace
}  // namespace game
