#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/core/Xml.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

// A dialog line with button 0 waits for OK, one with button 1 does not. Without a caption a dialog
// line falls back to "OK!", but a journal line to an empty text.
TEST(TutorScript, ReadsTheLinesAsTheTutorialsUseThem) {
  const TutorScript script(platform::Xml::parse(R"(<data>
      <dialogSet><text btnText="Next" char="G">unused</text></dialogSet>
      <dialogSet><text button="0" buttonText="NEXT">swap\nthem</text><text button="1">match</text><text>plain</text></dialogSet>
      <tutorText><text btnText="Next" char="E">one</text><text>two</text></tutorText></data>)",
                                                "tutor.xml"));
  ASSERT_EQ(script.dialogSets.size(), 2u);
  const auto& match3 = script.dialogSets[1];
  EXPECT_EQ(match3[0].caption, "NEXT");
  EXPECT_TRUE(match3[0].waitsForOk);
  EXPECT_FALSE(match3[1].waitsForOk);
  EXPECT_EQ(match3[2].caption, "OK!");
  EXPECT_TRUE(script.journal[0].emma);
  EXPECT_FALSE(script.journal[1].emma);
  EXPECT_EQ(script.journal[1].caption, "");
}

struct JournalLesson : OnTheMenu {
  JournalLesson() {
    makeProfile("Ada");
    support::inStoryLevel(11);
    // The screen changes before the dialog starts, because leaving a screen puts the tutorial
    // away.
    game.goTo(play);
    play.lesson = true;
    layer().startDialog();
  }
  TutorialOverlay& tutorial() { return layer().tutorial(); }
  PlayStandIn play;
};

TEST_F(JournalLesson, TheFirstOkPointsAtTheJournal) {
  shoot("tutorial-journal-line-1");
  EXPECT_TRUE(tutorial().tutText->visible);
  EXPECT_TRUE(tutorial().okBtn->visible);
  game.tap(*tutorial().okBtn);
  EXPECT_EQ(tutorial().countText, 1);
  EXPECT_FALSE(tutorial().okBtn->visible);
  EXPECT_TRUE(tutorial().arrow->visible);
  // It bounces by 40 towards its tip.
  EXPECT_EQ(tutorial().arrow->y, 578);
  // The bounce covers 40 from end to end, so x may be anywhere from 90 to 130 when it is read.
  EXPECT_NEAR(tutorial().arrow->x, 110, 20);
  shoot("tutorial-journal-line-2");
  EXPECT_TRUE(layer().tutorialOnEarlyLine());
}

TEST_F(JournalLesson, TheLastOkEndsTheLessonWithTheMirroredHelp) {
  // countText is an index from 0, so the last line is the size less one. Starting the dialog again
  // shows that line without tapping through the others.
  tutorial().countText = int(tutorial().script.journal.size()) - 1;
  layer().startDialog();
  game.tap(*tutorial().okBtn);
  EXPECT_EQ(tutorial().countText, 0);
  EXPECT_FALSE(play.lesson);
  EXPECT_FALSE(tutorial().tutText->visible || tutorial().arrow->visible);
  EXPECT_EQ(layer().activeState, TWindowState::MIRRORED_HELP);
}

TEST_F(JournalLesson, LeavingTheScreenPutsTheTutorialAway) {
  layer().showArrow(300, 300, true);
  game.goTo(support::mainMenu());
  EXPECT_FALSE(tutorial().arrow->visible);
  // The overlay keeps one arrow for all its lines, so a changed scale would carry over to the next
  // one.
  EXPECT_EQ(tutorial().arrow->scaleX, 1);
  EXPECT_FALSE(tutorial().window->visible);
}

}  // namespace
}  // namespace game
