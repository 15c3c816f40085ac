#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/windows/JournalPage.h"
#include "game/windows/JournalText.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A story level under way, with so many of the story's boards done.
struct Journal : OnTheMenu {
  Journal() {
    makeProfile("Ada");
    support::inStoryLevel(40);
    game.goTo(play);
  }
  void open(int boards, int level = 40) {
    support::storyBoardsDone(boards);
    support::inStoryLevel(level);
    layer().showWindow(TWindowState::DIARY_WINDOW);
  }
  /// The page captions that show, and whether the arrows do.
  std::vector<std::string> listed() const {
    std::vector<std::string> shown;
    for (int page = 1; page <= kJournalPageCount; ++page) {
      const std::string caption = "PAGE " + std::to_string(page);
      // Asks whether the button can be pressed rather than whether it exists, so the buttons of a
      // closed window don't count.
      if (robot.canPress(caption)) shown.push_back(caption);
    }
    const WindowWidgets& widgets = layer().widgets();
    // Arrows are placed as on screen, so one comparison covers pages and arrows: 11 boards give
    // PAGE 1, PAGE 2, PAGE 3 and ">".
    if (widgets.prevArrow->visible) shown.insert(shown.begin(), "<");
    if (widgets.nextArrow->visible) shown.push_back(">");
    return shown;
  }
  static JournalPage& page() { return *layer().widgets().journalPage; }

  PlayStandIn play;
};

struct ListedPages {
  int boards;
  std::vector<std::string> listed;
};

TEST_F(Journal, ListsThePagesThatTheStorysBoardsHaveFound) {
  // Page 2 comes at 5 boards and page 3 at 8, and 11 bring the arrow to the second list. The
  // counts just below, 4, 7 and 10, pin each step from its other side.
  const ListedPages rows[] = {
      {2, {"PAGE 1"}},
      {4, {"PAGE 1"}},
      {5, {"PAGE 1", "PAGE 2"}},
      {7, {"PAGE 1", "PAGE 2"}},
      {8, {"PAGE 1", "PAGE 2", "PAGE 3"}},
      {10, {"PAGE 1", "PAGE 2", "PAGE 3"}},
      {11, {"PAGE 1", "PAGE 2", "PAGE 3", ">"}},
  };
  for (const ListedPages& row : rows) {
    open(row.boards);
    EXPECT_EQ(listed(), row.listed) << row.boards << " boards";
    if (row.boards == 11) shoot("window-journal");
    robot.press(Role::CANCEL_BUTTON);
    EXPECT_FALSE(windowOpen());
    EXPECT_THAT(listed(), testing::IsEmpty()) << "closing the window takes its buttons";
  }
}

TEST_F(Journal, TheSecondListFollowsTheStoryLevelAndTurnsBack) {
  // With 12 boards throughout, only the level changes the second list: page 5 appears at 70, not
  // at 69, and page 6 at 75.
  for (const auto& [level, second] : {std::pair{69, std::vector<std::string>{"<", "PAGE 4"}},
                                      std::pair{70, std::vector<std::string>{"<", "PAGE 4", "PAGE 5"}},
                                      std::pair{75, std::vector<std::string>{"<", "PAGE 4", "PAGE 5", "PAGE 6"}}}) {
    open(12, level);
    robot.press(Role::NEXTARROW);
    EXPECT_EQ(listed(), second) << "at level " << level;
    robot.press(Role::PREVARROW);
    EXPECT_THAT(listed(), ElementsAre("PAGE 1", "PAGE 2", "PAGE 3", ">"));
    robot.press(Role::CANCEL_BUTTON);
  }
}

TEST_F(Journal, APageFliesInOnceAndOutAtATapAfterItHasArrived) {
  open(5);
  robot.press("PAGE 2");
  // A second press while the page is on its way must not start another flight or change the page.
  robot.press("PAGE 2");
  // Makes sure the page is still flying, as the tap below only proves something if it lands during
  // the flight.
  ASSERT_TRUE(page().tweeningDiary());
  // Texts are counted from 0, so PAGE 2 shows text 1.
  EXPECT_EQ(page().words().text(), journalText(support::textTable(), 1));
  game.tap({600, 300});
  game.wait(1.2s);
  EXPECT_TRUE(page().isOpen()) << "the tap during its flight did nothing";
  shoot("window-journal-page");
  robot.press(Role::CANCEL_BUTTON);
  EXPECT_TRUE(windowOpen()) << "the window waits for its page";
  game.tap(page());
  game.wait(1.2s);
  EXPECT_FALSE(page().isOpen());
  EXPECT_FALSE(page().visible);
  robot.press(Role::CANCEL_BUTTON);
  EXPECT_FALSE(windowOpen());
}

TEST_F(Journal, TheLessonPointsAtTheFirstPageAndTellsAboutItOnceItIsRead) {
  play.lesson = true;
  TutorialOverlay& lesson = layer().tutorial();
  // Opening the window moves the lesson from step 1 to 2, and closing the page that was read moves
  // it to 3.
  lesson.countText = 1;
  open(2, 11);
  shoot("window-journal-lesson");
  EXPECT_EQ(lesson.countText, 2);
  EXPECT_EQ(lesson.tutText->text(), lesson.script.journal.at(2).text);
  EXPECT_FALSE(lesson.okBtn->visible);
  EXPECT_TRUE(lesson.arrow->visible);
  robot.press(Role::CANCEL_BUTTON);
  EXPECT_TRUE(windowOpen()) << "the window stays until the page is read";
  robot.press("PAGE 1");
  EXPECT_FALSE(lesson.arrow->visible);
  game.wait(1.2s);
  // The first wait lets the page arrive, since a tap in flight is ignored; the second lets it
  // leave, which is when the lesson goes on.
  game.tap(page());
  game.wait(1.2s);
  EXPECT_EQ(lesson.countText, 3);
  EXPECT_TRUE(lesson.okBtn->showing());
  EXPECT_FALSE(layer().large().shown());
  EXPECT_FALSE(robot.canPress("PAGE 1"));
  EXPECT_TRUE(windowOpen()) << "the dimmer stays under the lesson";
  shoot("window-journal-lesson-after-page");
}

}  // namespace
}  // namespace game
