// Every word of the story in the box or on the page that shows it, in the game's own type: the conversations, the
// paintings' talks, the door's lines, the journal's pages and the ending's notes.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "StoryFixture.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/SecretDoor.h"
#include "game/screens/StoryPath.h"
#include "game/windows/JournalPage.h"
#include "game/windows/JournalText.h"
#include "platform/display/TextField.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// The levels whose conversations are scenes 2 to 42, and those of the paintings' talks, in order.
constexpr int kConversationLevels[] = {3,  5,  6,  8,  10, 11, 13, 15, 16, 18, 20, 21, 23, 25,
                                       26, 28, 30, 31, 33, 35, 36, 40, 41, 42, 45, 46, 50, 51,
                                       55, 56, 58, 60, 61, 63, 65, 66, 68, 70, 71, 75, 76};
constexpr int kPaintingLevels[] = {1, 6, 16, 21, 31, 36, 46, 51, 61, 66, 76};
constexpr int kEndingNotes = 15;

class StoryLines : public Story {
 protected:
  /// Enters the screen once wherever the last one led has settled.
  void visitAfterTheLast(Screen& screen, int level) {
    robot->settle();
    visit(screen, level);
  }

  /// Notes each text on the stage that spills over its box, under `where`.
  void lookForSpills(const std::string& where) {
    for (const platform::TextField* field : support::HeadlessStage::showing<platform::TextField>()) {
      if (!field->fits()) spilled.push_back(where + ": " + field->text());
    }
  }

  /// Reads a cut-scene through, looking at every line.
  void readThrough(const std::string& where) {
    int line = 0;
    robot->talkThrough([&] { lookForSpills(fmt::format("{} line {}", where, line++)); });
  }

  std::vector<std::string> spilled;
};

TEST_F(StoryLines, EveryConversationFitsItsBox) {
  visitAfterTheLast(support::conversation(), 1);
  readThrough("conversation 0");
  support::conversation().startDialog = true;
  visitAfterTheLast(support::conversation(), 1);
  readThrough("conversation 1");
  int scene = 2;
  for (const int level : kConversationLevels) {
    visitAfterTheLast(support::conversation(), level);
    ASSERT_EQ(support::conversation().lastScene, scene);
    readThrough(fmt::format("conversation {}", scene++));
  }
  EXPECT_THAT(spilled, testing::IsEmpty());
}

TEST_F(StoryLines, EveryPaintingsTalkFitsItsBox) {
  int painting = 0;
  for (const int level : kPaintingLevels) {
    visitAfterTheLast(support::painting(), level);
    ASSERT_EQ(support::painting().lastPaintScene, painting);
    readThrough(fmt::format("painting {}", painting++));
  }
  EXPECT_THAT(spilled, testing::IsEmpty());
}

TEST_F(StoryLines, TheDoorsLinesFitTheirBox) {
  visitAfterTheLast(support::secretDoor(), kFinaleLevel);
  readThrough("door");
  EXPECT_THAT(spilled, testing::IsEmpty());
}

TEST_F(StoryLines, EveryJournalPageFitsItsPage) {
  const auto page = std::make_shared<JournalPage>(journalPagePicture(support::lastingAssets()), support::textTable());
  support::screenLayer().addChild(page);
  for (int index = 0; index < kJournalPageCount; ++index) {
    page->flyIn(index);
    game->wait(1.2s);
    EXPECT_EQ(page->words().text(), journalText(support::textTable(), index));
    if (!page->words().fits()) spilled.push_back(fmt::format("journal page {}: {}", index + 1, page->words().text()));
    page->park();
  }
  page->removeFromParent();
  EXPECT_THAT(spilled, testing::IsEmpty());
}

TEST_F(StoryLines, EveryNoteOfTheEndingFitsItsPaper) {
  EndingScreen& ending = support::ending();
  game->goTo(ending);
  for (int step = 1; step <= kEndingNotes; ++step) {
    ASSERT_TRUE(game->waitUntil([&] { return ending.currentPicIdx == step; }, 20s));
    game->wait(2s);
    lookForSpills(fmt::format("ending note {}", step));
  }
  EXPECT_THAT(spilled, testing::IsEmpty());
}

}  // namespace
}  // namespace game
