/*
 * Plays the two closing parts of the story, the secret door and the ending, and checks them mostly
 * by the clock. The tests enter a screen through the story fixture, let game time pass, and
 * compare the line, picture or note on show with what is due at that moment. The ending runs on
 * its own from picture to picture, so they wait for a picture's index before they look at its
 * note. They also cover leaving early, going to the background and what survives a restart.
 */
#include <cmath>
#include <set>

#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/SecretDoor.h"
#include "game/screens/StoryPath.h"
#include "game/windows/JournalText.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Keyboard.h"
#include "platform/display/TextField.h"
#include "tests/game/screens/StoryFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace game {
namespace {

TEST_F(Story, TheDoorOpensAfterTheSixthLineAndTheTalkGoesOnBehindIt) {
  visit(support::secretDoor(), kFinaleLevel);
  const SpeechBox& speech = *support::secretDoor().speech();
  // Each press uses whatever caption the button has at that moment, since captions differ by line.
  // Six presses take the index from 0 to 6.
  for (int line = 0; line < 6; ++line) robot->press(speech.button()._text->text());
  EXPECT_EQ(speech.lineIndex(), 6);
  EXPECT_FALSE(speech.showing()) << "the heroes step back for the door";
  game->wait(6s);
  support::HeadlessStage::screenshot("screen-secret-door-shaking");
  game->tap(speech.button());
  game->wait(4.5s);
  EXPECT_FALSE(speech.showing()) << "the door is still opening";
  EXPECT_EQ(speech.lineIndex(), 6) << "a tap while it opens does nothing";
  game->wait(1s);
  EXPECT_TRUE(speech.button().showing());
  EXPECT_EQ(speech.button()._text->text(), "OK");
  support::HeadlessStage::screenshot("screen-secret-door-open");
}

/// The ending's note: the text field on its paper.
platform::DisplayObject* note() {
  // A field counts only if something other than the screen layer holds it. That parent, the paper,
  // is what moves and tilts, so it is returned and not the field.
  for (platform::TextField* field : support::HeadlessStage::showing<ExtendTextField>()) {
    if (field->parent() && field->parent() != &support::screenLayer()) return field->parent();
  }
  return nullptr;
}

TEST_F(Story, MendTheEndingIsMarkedSeenAsItStartsAndShowsEachNoteAtItsOwnSlant) {
  EndingScreen& ending = support::ending();
  game->goTo(ending);
  EXPECT_TRUE(support::profile().tamat);
  std::set<double> slants;
  for (int step = 1; step <= 6; ++step) {
    // The ending turns its own pages, so each step waits up to 12 seconds for its picture, then 3
    // more for the note to arrive.
    ASSERT_TRUE(game->waitUntil([&] { return ending.currentPicIdx == step; }, 12s));
    game->wait(3s);
    if (step == 1) support::HeadlessStage::screenshot("screen-ending-first");
    ASSERT_NE(note(), nullptr);
    slants.insert(note()->rotation);
    // The slant is limited to 35 steps of 0.002 either way, so to 0.07.
    EXPECT_LE(std::abs(note()->rotation), 35 * 0.002);
    // Step 1 shows journal text 0, and so on. The note closes up blank lines, so "a\n\nb" in the
    // table is looked for as "a\nb".
    EXPECT_TRUE(robot->shows(platform::replaceAll(journalText(support::textTable(), step - 1), "\n\n", "\n")))
        << "page " << step;
  }
  // The set drops equal slants. Six notes need only four different values, which leaves room for
  // chance repeats.
  EXPECT_GE(slants.size(), 4U);
  game->key(platform::Key::Back);
  robot->settle();
  EXPECT_EQ(current(), &support::homeScreen());
  // The profile is read again from storage, after an ending that was left at its sixth picture.
  game->restart();
  EXPECT_TRUE(support::profile().tamat) << "it was saved at once";
}

TEST_F(Story, TheEndingStandsStillInTheBackgroundAndEndsWithTheStudio) {
  EndingScreen& ending = support::ending();
  game->goTo(ending);
  ASSERT_TRUE(game->waitUntil([&] { return ending.currentPicIdx == 2; }, 12s));
  game->wait(4s);
  // Thirty seconds is more than a picture lasts, so a clock that kept running would change the
  // picture as well as move the note.
  platform::runtime().setActive(false);
  const double noteY = note()->y;
  game->wait(30s);
  EXPECT_EQ(ending.currentPicIdx, 2);
  EXPECT_EQ(note()->y, noteY);
  platform::runtime().setActive(true);
  game->wait(1s);
  EXPECT_NE(note()->y, noteY) << "it goes on where it stopped";
  // The time limit covers all the pictures from the second to the sixteenth, which pass without a
  // tap.
  ASSERT_TRUE(game->waitUntil([&] { return ending.currentPicIdx == 16; }, 200s));
  game->wait(3s);
  support::HeadlessStage::screenshot("screen-ending-title");
  ASSERT_TRUE(game->waitUntil([&] { return ending.currentPicIdx == 17; }, 12s));
  // At 1.5 seconds only the first line may be there. The studio's line has to follow by 5.5
  // seconds.
  game->wait(1.5s);
  EXPECT_TRUE(robot->shows("Presented By"));
  EXPECT_FALSE(robot->shows(support::words("Ending_studio_line"))) << "the studio's line comes last";
  game->wait(4s);
  EXPECT_TRUE(robot->shows(support::words("Ending_studio_line")));
  support::HeadlessStage::screenshot("screen-ending-studio");
  ASSERT_TRUE(game->waitUntil([] { return current() == &support::homeScreen(); }, 12s));
}

}  // namespace
}  // namespace game
