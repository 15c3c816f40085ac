/*
 * Checks how an XML descriptor becomes fields and keyed settings, and how configuration variables
 * are split, stored and put into text. loadXML fills an ALSettings: plain elements end up as
 * members, while text elements are found by their lang key through getSetting, or piece by piece
 * through getSubSetting. The variables are a separate path, where fillFrom or set stores pairs in
 * a GameConfig and get and replaceText read them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/ALSettings.h"
#include "shell/GameConfig.h"

namespace {

using shell::ALSettings;
using shell::GameConfig;

TEST(Settings, AreReadThroughTheDescriptorsNamespaces) {
  ALSettings settings;
  // The sample writes lang both with and without the aaa prefix and pads true with blanks, so both
  // attribute forms must be found and the value trimmed.
  settings.loadXML(R"(<?xml version="1.0"?>
    <application xmlns="urn:hollowmere2:descriptor:1" xmlns:aaa="urn:attributes">
      <id>com.quorvel.app</id>
      <versionNumber>2.0.1</versionNumber>
      <initialWindow><renderMode>gpu</renderMode><aspectRatio>portrait</aspectRatio></initialWindow>
      <description>
        <text lang="ctx">amazon</text>
        <text aaa:lang="dbg"> true </text>
        <text lang="ctx">nook</text>
        <text lang="var">Kind,XMLNS|Tag,AAA:x</text>
      </description>
    </application>)",
                   "descriptor");
  EXPECT_EQ(settings.applicationId, "com.quorvel.app");
  EXPECT_EQ(settings.version, "2.0.1");
  EXPECT_EQ(settings.renderMode, "gpu");
  EXPECT_EQ(settings.orientation, "portrait");
  EXPECT_EQ(settings.getSetting("ctx"), "nook") << "the later text of a key wins";
  EXPECT_EQ(settings.getSetting("dbg"), "true");
  EXPECT_EQ(settings.getSetting("var"), "Kind,ns|Tag,x") << "the replacements run over the values too";
  EXPECT_EQ(settings.getSetting("qua"), std::nullopt);
}

TEST(Settings, ThatAreNotADescriptorNameTheFile) {
  // One object goes through both failed loads and then a good one, so a failure must leave it able
  // to load again.
  ALSettings settings;
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"<application><id>x</application>", "malformed XML"},
      {R"(<?xml version="1.0"?><directLinks><amazon/></directLinks>)", "not an app descriptor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      settings.loadXML(c.text, "given.xml");
      // This failure isn't fatal, so the loop still goes on to the next case.
      ADD_FAILURE() << "read as a descriptor";
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("given.xml: "));
      EXPECT_THAT(error.what(), testing::HasSubstr(c.problem));
    }
  }
  // The prefix of the attribute namespace may stand on the root as well.
  settings.loadXML(R"(<aaa:application xmlns:aaa="urn:attributes"><id>y</id></aaa:application>)", "given.xml");
  EXPECT_EQ(settings.applicationId, "y");
}

TEST(Settings, GiveSubSettingsByExactName) {
  ALSettings settings;
  settings.loadXML(R"(<application><description>
      <text lang="bare">12345</text>
      <text lang="adc">appID,one;rewardZone,two;appID,three</text>
      <text lang="odd">name,a,b;spaced, value; lead,x;alone</text>
    </description></application>)",
                   "descriptor");
  struct Case {
    const char* key;
    const char* name;
    std::optional<std::string> value;
  };
  // Semicolons part the pairs and commas the fields. "name,a,b" gives a and drops b, " lead,x"
  // isn't found as "lead" because its name keeps the blank, and "alone" has no value. Of two appID
  // pairs the first wins, unlike in GameConfig, where the last does.
  const Case cases[] = {
      {"bare", "12345", std::nullopt}, {"adc", "appID", "one"},
      {"adc", "rewardZone", "two"},    {"odd", "name", "a"},
      {"odd", "spaced", " value"},     {"odd", "lead", std::nullopt},
      {"odd", "alone", std::nullopt},  {"none", "x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(settings.getSubSetting(c.key, c.name), c.value) << c.key << "/" << c.name;
  EXPECT_EQ(settings.getSetting("bare"), "12345");
}

TEST(ConfigurationVariables, AreSplitAtBarsOrElseAtSemicolons) {
  GameConfig variables;
  // One bar anywhere makes bars the only separator: the pieces are "a,1", "b,2;3" and "a,4", so
  // the semicolon stays in b's value.
  variables.fillFrom("a,1|b,2;3|a,4");
  EXPECT_EQ(variables.get("a"), "4") << "a later piece overwrites";
  EXPECT_EQ(variables.get("b"), "2;3");

  variables = GameConfig{};
  const auto filled = variables.fillFrom("x,1;y,2,ignored;lonely");
  EXPECT_EQ(variables.get("x"), "1");
  EXPECT_EQ(variables.get("y"), "2");
  EXPECT_EQ(variables.get("lonely"), std::nullopt);
  // Only stored pairs are counted, so lonely, which has no comma, is left out.
  EXPECT_EQ(filled.size(), 2u);
}

TEST(ConfigurationVariables, StandInForTheirPlaceholders) {
  GameConfig variables;
  variables.set("coins", "50");
  variables.set("offer", "Get {coins} coins");
  variables.set("loop", "again {loop}");
  variables.set("ping", "{pong}!");
  variables.set("pong", "({ping})");
  variables.set("grow", "x{grow}");
  struct Case {
    const char* text;
    const char* expanded;
  };
  // A name runs from the first "{" to the next "}". In "{{coins}}" it is therefore "{coins", which
  // is unknown and gives null, and the last "}" stays. Inserted values are expanded in turn:
  // "{ping}" becomes "{pong}!", then "({ping})!", and stops there.
  const Case cases[] = {
      {"You have {coins}.", "You have 50."},
      {"{offer} today", "Get 50 coins today"},
      {"{missing}", "null"},
      {"no braces", "no braces"},
      {"open { only", "open { only"},
      {"close } only", "close } only"},
      {"{{coins}}", "null}"},
      // A "}" before the first "{" is plain text and the scan goes on.
      {"a}b{coins}", "a}b50"},
      {"}{", "}{"},
      // Loops stop where they would begin again.
      {"{loop}", "again {loop}"},
      {"{ping}", "({ping})!"},
      {"{grow}", "x{grow}"},
  };
  for (const Case& c : cases) EXPECT_EQ(variables.replaceText(c.text), c.expanded) << c.text;
}

}  // namespace
