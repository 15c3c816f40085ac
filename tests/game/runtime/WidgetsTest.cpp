/*
 * Checks three building blocks of the game's interface: text fields, the keyed text table and
 * captioned buttons. The first two are built directly and questioned with no stage at all, while
 * the button needs a headless stage that can deliver taps to it. A thread through the tests is the
 * written line break, a backslash followed by n, which stays as it is until a caller has it
 * converted.
 */
#include <gmock/gmock.h>

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/TextTable.h"
#include "platform/core/Xml.h"
#include "platform/display/Stage.h"
#include "tests/support/HeadlessStage.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(TextFields, AreDrawnFourPointsSmallerAndBreakLinesWhenSet) {
  EXPECT_EQ(ExtendTextField(100, 40, "", kMainFace, 24).style.fontSize, 20);
  // The four points come off the default size as well as a given one: 24 becomes 20 above, and
  // here the result is 8.
  EXPECT_EQ(ExtendTextField(100, 40).style.fontSize, 8);

  // In C++ source "\\n" is two characters, a backslash and an n. The constructor keeps them,
  // setText turns them into a real line break, and a written \t stays as it is in both cases.
  ExtendTextField field(300, 100, "one\\ntwo");
  EXPECT_EQ(field.text(), "one\\ntwo") << "as given at first";
  field.setText("one\\ntwo\\tthree");
  EXPECT_EQ(field.text(), "one\ntwo\\tthree");
}

TEST(TheTextTable, GivesTextsByKeyListsByIndexAndNothingForAnUnknownKey) {
  // In a raw string \n also stays two characters, as it would in a file. The Tips_text entries are
  // split by another key to show that a list is gathered by name, in document order.
  const TextTable table(platform::Xml::parse(R"(<data><!-- tips -->
      <now_loading>Now Loading...</now_loading>
      <Tips_text>first</Tips_text><W_casual_info>Unlimited\nTime</W_casual_info><Tips_text>second</Tips_text>
      <Tips_text>third</Tips_text></data>)",
                                             "English.xml"));
  EXPECT_EQ(table.text("now_loading"), "Now Loading...");
  EXPECT_EQ(table.text("W_casual_info"), "Unlimited\\nTime");
  EXPECT_EQ(withLineBreaks(table.text("W_casual_info")), "Unlimited\nTime");
  EXPECT_THAT(table.list("Tips_text"), ElementsAre("first", "second", "third"));
  // Keys are case-sensitive, and an unknown one gives an empty text, not an error.
  EXPECT_EQ(table.text("Now_Loading"), "");
  EXPECT_TRUE(table.list("missing").empty());
}

TEST(Buttons, CentreTheirCaptionAndTakeNoTouchWhileDisabled) {
  support::HeadlessStage app;
  // The button is 120 by 40 and is placed at (100, 100), so it covers x 100 to 220 and y 100 to
  // 140, and a tap at (160, 120) lands in its middle.
  auto button = platform::stage().add<TNonStateButton>(platform::Texture(platform::Bitmap::create(120, 40)), "Play",
                                                       kMainFace, 24);
  button->setPosition(100, 100);
  EXPECT_EQ(button->_text->boxWidth, 120);
  EXPECT_EQ(button->_text->style.fontSize, 20);
  int clicks = 0;
  // Declared after the counter, so the scope is destroyed first, before the variable that the
  // handler captures by reference.
  platform::Scope scope;
  button->clicked.connect(scope, [&] { ++clicks; });

  button->setEnabled(false);
  EXPECT_EQ(button->alpha, 0.3);
  app.tap({160, 120});
  button->setEnabled(true);
  EXPECT_EQ(button->alpha, 1);
  app.tap({160, 120});
  // Two taps hit the same point, but the one made while the button was disabled doesn't count.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
