/*
 * Selects text in fields by drag, tap and code, and reads the selection back from the field or
 * from the clipboard once it is copied. Drag points are worked out from the measured bounds of the
 * text and then turned into window points, so the tests need no exact glyph widths. The last test
 * sends SDL events to a real window instead of using the headless stage.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/display/Clipboard.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

using support::HeadlessStage;

// Left and top alignment start the text at the field's own origin, so a point measured from the
// text bounds is also a point of the field.
const TextStyle kPlain{.fontSize = 20, .hAlign = HAlign::Left, .vAlign = VAlign::Top};

struct Selection : testing::Test {
  support::HeadlessStage app;

  std::shared_ptr<TextField> field(std::string text, double width = 400, double height = 200) {
    auto made = stage().add<TextField>(width, height, std::move(text), kPlain);
    made->setPosition(100, 100);
    made->setSelectable(true);
    return made;
  }
  /// The height of one line of the field.
  static double pitch(const TextField& text) { return text.textBounds().height / text.numLines(); }
  /// A point of the field on the window, from a point of its own.
  static Point at(const TextField& text, double x, double y) { return HeadlessStage::windowPoint(text, {x, y}); }
};

TEST_F(Selection, ADragSelectsWhatItCrossesWhicheverWayItGoes) {
  const auto text = field("Lanterns over the marsh");
  const double middle = pitch(*text) / 2;
  const double end = text->textBounds().width + 5;
  app.drag(at(*text, 0, middle), at(*text, end, middle));
  EXPECT_EQ(text->selectedText(), "Lanterns over the marsh");

  app.drag(at(*text, end, middle), at(*text, 0, middle));
  EXPECT_EQ(text->selectedText(), "Lanterns over the marsh") << "backwards";

  // From the middle of the text to its end: whatever lies right of the point, whole characters only.
  app.drag(at(*text, text->textBounds().width / 2, middle), at(*text, end, middle));
  const std::string tail = text->selectedText();
  // The text has 23 characters and the drag starts near its middle. The limits are loose because
  // the exact character depends on the widths of the glyphs.
  EXPECT_GT(tail.size(), 5u);
  EXPECT_LT(tail.size(), 18u);
  EXPECT_TRUE(std::string("Lanterns over the marsh").ends_with(tail));

  app.wheel(at(*text, 5, middle), 2);
  EXPECT_EQ(text->selectedText(), tail) << "the wheel's fingers move nothing";

  app.tap(at(*text, 10, middle));
  EXPECT_EQ(text->selectedText(), "") << "a tap drops the selection";
  text->select(0, 8);
  // The field spans 100 to 500 across and 100 to 300 down, so this touch lands outside it.
  app.tap({900, 550});
  EXPECT_EQ(text->selectedText(), "") << "and so does a touch beside the text";
}

TEST_F(Selection, ACrossWrappedLinesTakesTheSpacesWhereTheyBroke) {
  const auto text = field("one two three four five six", 90, 300);
  ASSERT_GT(text->numLines(), 2);
  const double line = pitch(*text);
  // Runs from the middle of the first line to the middle of the last: with 4 lines, from 0.5 to
  // 3.5 line heights.
  app.drag(at(*text, 0, line / 2), at(*text, 90, line * (text->numLines() - 0.5)));
  EXPECT_EQ(text->selectedText(), "one two three four five six");

  // From the start of the second line to the end, and below the last line counts as the last.
  app.drag(at(*text, 0, line * 1.5), at(*text, 90, line * (text->numLines() + 3)));
  const std::string rest = text->selectedText();
  EXPECT_TRUE(std::string("one two three four five six").ends_with(rest));
  // The space at which the first line broke belongs to that line, so the second starts with a
  // letter.
  EXPECT_NE(rest.front(), ' ');
  // The whole text is 27 characters, so fewer than 24 means that at least "one " was left out.
  EXPECT_LT(rest.size(), 24u);
}

TEST_F(Selection, EndsOnlyBetweenCharacters) {
  const auto text = field("Été à Noël, «déjà vu»\nsecond line");
  const double line = pitch(*text);
  std::size_t before = 0;
  // Starts left of the text and moves in steps smaller than a glyph, so that places inside the
  // two-byte letters would be hit if positionAt gave any.
  for (double x = -10; x < text->boxWidth; x += 0.7) {
    const std::size_t position = text->positionAt({x, line / 2});
    ASSERT_GE(position, before) << "left to right, the places go forward";
    // In UTF-8 the later bytes of a character have 10 as their top bits. The é is C3 A9, and A9 &
    // C0 gives 80, so a position between the two fails. The end of the text passes without a look
    // at a byte.
    ASSERT_TRUE(position == text->text().size() || (text->text()[position] & 0xC0) != 0x80) << x;
    before = position;
  }
  EXPECT_LE(before, text->text().find('\n')) << "the first line's places stay on it";
}

TEST_F(Selection, TheStageCopiesTheOneSelectionThatShows) {
  setClipboardText("before");
  const auto first = field("first field");
  const auto second = field("second field");
  second->y = 300;
  const double middle = pitch(*first) / 2;
  EXPECT_FALSE(stage().copySelection()) << "nothing selected yet";

  app.drag(at(*first, 0, middle), at(*first, 300, middle));
  app.drag(at(*second, 0, middle), at(*second, 300, middle));
  EXPECT_EQ(first->selectedText(), "") << "selecting elsewhere drops it";
  ASSERT_TRUE(stage().copySelection());
  EXPECT_EQ(clipboardText(), "second field");

  second->visible = false;
  EXPECT_FALSE(stage().copySelection()) << "a hidden field has nothing to copy";
  second->visible = true;
  second->setText("new words");
  EXPECT_FALSE(stage().copySelection()) << "a new text loses the selection";
  // The refused copies left the clipboard as the last successful one had set it.
  EXPECT_EQ(clipboardText(), "second field");
}

TEST_F(Selection, AFieldThatIsNotSelectableLetsTheDragGoBy) {
  const auto text = stage().add<TextField>(400, 60, "Plain words", kPlain);
  app.drag({2, 10}, {300, 10});
  EXPECT_EQ(text->selectedText(), "");
  EXPECT_FALSE(stage().copySelection());
}

TEST_F(Selection, TheSelectionIsShadedUnderTheText) {
  const auto text = field("Shade me");
  // Low in the line, where no letter of "Shade me" has a descender, so the pixel shows what lies
  // behind the text and not a glyph.
  const Point inside = at(*text, text->textBounds().width / 2, pitch(*text) * 0.9);
  app.step();
  const Pixel plain = HeadlessStage::picture()->at(static_cast<int>(inside.x), static_cast<int>(inside.y));
  text->select(0, text->text().size());
  // The picture shows the last frame drawn, so the selection needs a new frame before it can be
  // seen.
  app.step();
  const Pixel shaded = HeadlessStage::picture()->at(static_cast<int>(inside.x), static_cast<int>(inside.y));
  EXPECT_NE(colorOf(shaded), colorOf(plain));
}

// In a window the mouse selects, and the copy shortcut puts the text on the system's clipboard.
TEST(InAWindow, TheMouseSelectsAndTheShortcutCopies) {
  const support::TemporaryFolder saves;
  Runtime app({.storageFolder = saves.path()});
  NativeWindow& window = *app.window().native();
  const auto text = stage().add<TextField>(400, 60, "Copied from a window", kPlain);
  text->setSelectable(true);
  const auto button = [&](Uint32 type, int x) {
    SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = 12}};
    // Goes straight to the window's handler and not through SDL's queue, so the test needs no
    // running frame loop.
    window.handle(event);
  };
  const auto copyKey = [&](Uint16 modifiers) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_c, .mod = modifiers}}};
    window.handle(event);
  };
  // The system's clipboard may hold text from elsewhere, which would spoil the check after the
  // plain C.
  setClipboardText("");
  button(SDL_MOUSEBUTTONDOWN, 0);
  window.handle(SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 399, .y = 12}});
  button(SDL_MOUSEBUTTONUP, 399);
  ASSERT_EQ(text->selectedText(), "Copied from a window");
  copyKey(KMOD_NONE);
  EXPECT_EQ(clipboardText(), "") << "a C alone copies nothing";
  copyKey(KMOD_LCTRL);
  EXPECT_EQ(clipboardText(), "Copied from a window");
}

}  // namespace
}  // namespace platform
