/*
 * Pins down what the parsers and writers of JSON, XML and deflated data accept, produce and
 * refuse. JSON goes both ways, from text to Value and back, while XML is parsed into a tree that
 * answers queries, with an empty answer or a fallback for a missing node unless a required one was
 * asked for. Readers that throw are handed a name for their input, and the error must carry it, so
 * that a bad reply or file can be told from its message.
 */
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "platform/core/Codec.h"
#include "platform/core/Error.h"
#include "platform/core/Json.h"
#include "platform/core/Xml.h"

namespace platform {
namespace {

using testing::HasSubstr;

TEST(Json, ComesBackAsItWent) {
  // Each pair is a text and the form it is written back in: without spaces, and with keys sorted
  // by their bytes, so "Z" comes before "a". Large whole numbers are written out in digits, as
  // 2.5e15 is, but 1e16 keeps its exponent, and -0.0 loses its sign.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"b": [1, 2.5, -0.125, true], "a": null})", R"({"a":null,"b":[1,2.5,-0.125,true]})"},
      {R"("tab\tquote\" \u00e9 \ud83d\ude00")", "\"tab\\tquote\\\" \xC3\xA9 \xF0\x9F\x98\x80\""},
      {"9007199254740992", "9007199254740992"},
      {"[[], {}, \"\"]", "[[],{},\"\"]"},
      {"[0.1, -0.0001, 0.00001, 1e-7, 1.5e300, 123456789012345.6, 1e16, -0.0, 2.5e15]",
       "[0.1,-0.0001,1e-05,1e-07,1.5e+300,123456789012345.6,1e+16,0,2500000000000000]"},
      {R"("\u0001\u001f\u007f/\"\\\b\f\n\r\t a\u0000b")", "\"\\u0001\\u001f\x7F/\\\"\\\\\\b\\f\\n\\r\\t a\\u0000b\""},
      {R"({"\u00e9": 1, "Z": 2, "a": {"b": [true, false]}})", "{\"Z\":2,\"a\":{\"b\":[true,false]},\"\xC3\xA9\":1}"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(toJson(parseJson(text, "reply")), written) << text;
    EXPECT_EQ(parseJson(written, "reply"), parseJson(text, "reply")) << text;
  }
  EXPECT_EQ(toJson(Value::List{1.0 / 0.0, Value::callback(*std::make_unique<Scope>(), {})}), "[null,null]");
  // Numbers get the digits they need to read back as the same double: 17 here, but a single one
  // for the 0.1 above.
  EXPECT_EQ(toJson(Value::Map{{"cut", 0.1 + 0.2}}), "{\"cut\":0.30000000000000004}");
}

// The stores, the save numbers and the SDK calls all take a number for an integer only through this one check.
TEST(Json, TakesANumberForAnIntegerOnlyWhenItIsWholeAndExact) {
  // The limit is 2^53 either way. 2^53 + 2 is whole and a double holds it exactly, yet it is
  // refused for lying past the limit.
  const std::pair<double, std::optional<std::int64_t>> cases[] = {
      {0, 0},
      {-0.0, 0},
      {-7, -7},
      {0x1p53, 9007199254740992},
      {-0x1p53, -9007199254740992},
      {0x1p53 + 2, std::nullopt},
      {1e300, std::nullopt},
      {2.5, std::nullopt},
      {-0.000001, std::nullopt},
      {1.0 / 0.0, std::nullopt},
      {-1.0 / 0.0, std::nullopt},
      {std::nan(""), std::nullopt},
  };
  for (const auto& [number, integer] : cases) EXPECT_EQ(exactInteger(number), integer) << number;
}

// A name typed on a broken keyboard must not make the whole store unreadable.
TEST(Json, WritesBrokenUtf8AsReplacementCharacters) {
  // A sequence cut off too early becomes one replacement, as E2 82 before b does, but bytes that
  // can form no sequence are replaced one by one, so the surrogate ED A0 80 gives three. The first
  // literal is split because b would otherwise be read as another hex digit of the byte before it.
  const std::pair<std::string, std::string> cases[] = {
      {"a\xE2\x82"
       "b\xFF",
       "a\uFFFDb\uFFFD"},
      {"\xE0\x80z", "\uFFFD\uFFFDz"},
      {"\xF0\x9F\x98", "\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xF0\x9F\x98\x80 \xC3\xA9", "\U0001F600 \u00e9"},
  };
  for (const auto& [text, mended] : cases) {
    EXPECT_EQ(toJson(text), "\"" + mended + "\"");
    EXPECT_EQ(parseJson(toJson(text), "store"), Value(mended));
  }
}

TEST(Json, ThatIsBadIsNamedAndRefused) {
  // The hundred thousand brackets check that deep nesting ends in an Error and not in an exhausted
  // stack, and 1e999 that a number too big for a double is refused.
  const std::string badTexts[] = {"",    "{",     R"({"a": 1,})",           "[1 2]",
                                  "nul", "1e999", std::string(100000, '['), "\"\xFF\""};
  for (const std::string& text : badTexts) {
    EXPECT_THAT([&] { std::ignore = parseJson(text, "coins reply"); },
                testing::ThrowsMessage<Error>(HasSubstr("coins reply")))
        << text.substr(0, 10);
    EXPECT_EQ(tryParseJson(text), std::nullopt);
  }
}

TEST(Xml, AnswersEveryQueryEvenForWhatIsMissing) {
  const Xml levels = Xml::parse(R"(<levels>
      <level id="1" time="90.5" hard="true">First <![CDATA[& best]]></level>
      <level id="x" hard="maybe"/>
      <group><level id="3"/></group>
    </levels>)",
                                "arcade.xml");
  const Xml first = levels.child("level");
  EXPECT_EQ(first.text(), "First & best");
  EXPECT_EQ(first.intAttribute("id"), 1);
  EXPECT_EQ(first.numberAttribute("time"), 90.5);
  EXPECT_TRUE(first.boolAttribute("hard"));
  // Children are counted from zero, so this is the level with id "x": an attribute that is there
  // but unreadable gives the fallback, just as a missing one does.
  EXPECT_EQ(levels.child(1).intAttribute("id", -1), -1) << "not a number";
  EXPECT_FALSE(levels.child(1).boolAttribute("hard", false));
  EXPECT_EQ(levels.children("level").size(), 2U);
  EXPECT_EQ(levels.descendants("level").size(), 3U);

  const Xml nowhere = levels.child("story").child("chapter").child(4);
  EXPECT_FALSE(nowhere);
  EXPECT_EQ(nowhere.text(), "");
  EXPECT_EQ(nowhere.intAttribute("id", 7), 7);
  EXPECT_TRUE(nowhere.children().empty());

  EXPECT_THAT([&] { std::ignore = levels.requiredChild("story"); },
              testing::ThrowsMessage<Error>(HasSubstr("arcade.xml")));
  EXPECT_THAT([&] { std::ignore = levels.child(1).requiredNumber("id"); },
              testing::ThrowsMessage<Error>(HasSubstr("arcade.xml")));
  EXPECT_THAT([] { std::ignore = Xml::parse("<a>\n<b>\n</a>", "story.xml"); },
              testing::ThrowsMessage<Error>(HasSubstr("story.xml: malformed XML in line 3")));
}

TEST(Xml, KeepsTextsAsWritten) {
  const Xml texts = Xml::parse(
      "<texts>\n"
      "  <welcome>Welcome, </welcome>\n"
      "  <gap> </gap>\n"
      "  <poem>\n    two lines\n    as laid out\n  </poem>\n"
      "  <group>\n    <inner/>\n  </group>\n"
      "</texts>",
      "English.xml");
  EXPECT_EQ(texts.child("welcome").text(), "Welcome, ");
  EXPECT_EQ(texts.child("gap").text(), " ");
  EXPECT_EQ(texts.child("poem").text(), "\n    two lines\n    as laid out\n  ");
  EXPECT_EQ(texts.child("group").text(), "") << "the layout between elements is not text";
  EXPECT_EQ(texts.children().size(), 4U);
}

}  // namespace
TEST(Inflate, GivesBackDataManyTimesItsStreamWhole) {
  // Far more than the first buffer, in a stream of a few kilobytes, as a picture's flat areas make.
  std::string data;
  // Each round adds 5001 bytes, so 700 rounds give 3,500,700, and the stream must stay under a
  // hundredth of that, 35,007.
  for (int i = 0; data.size() < 3'500'000; ++i) data += std::string(5000, static_cast<char>('a' + i % 26)) + "|";
  const std::string stream = deflate(data);
  ASSERT_LT(stream.size(), data.size() / 100);
  EXPECT_EQ(inflate(stream, data.size(), "wide.bin"), data) << "exactly at the bound";
  try {
    static_cast<void>(inflate(stream, data.size() - 1, "wide.bin"));
    ADD_FAILURE() << "one byte over the bound was taken";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("wide.bin"));
    EXPECT_THAT(error.what(), HasSubstr("too large"));
  }
  EXPECT_THROW(static_cast<void>(inflate(stream.substr(0, stream.size() / 2), data.size(), "cut.bin")), Error);
}

}  // namespace platform
