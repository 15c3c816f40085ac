/*
 * Checks the extras window on the main menu: buying a minigame with stars, turning its two pages,
 * the ending button, and the notices that announce unlocked modes. Each test sets stars, locks or
 * waiting notices through the support helpers, then presses captions and reads the active window
 * and the profile. A purchase is also looked up in the stored slot, because it has to be saved at
 * once and not only held in memory.
 */
#include "game/model/ConstClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/WindowLayout.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

struct Extras : OnTheMenu {
  Extras() { makeProfile("Ada"); }
  PlayStandIn play;
};

TEST_F(Extras, StarsBuyAnExtraAtAHundred) {
  // The two sides of the price: 99 stars lead to the explanation and 100 to the offer. The extra
  // stays locked in both rounds because no offer is accepted.
  for (auto [stars, window] : {std::pair{99, TWindowState::STAR_INFO}, std::pair{100, TWindowState::BUY_EXTRAS}}) {
    support::starsEarned(stars);
    robot.press("EXTRAS");
    EXPECT_EQ(robot.button("HALF BAKED")->_text->style.color, layout::kLocked);
    robot.press("HALF BAKED");
    EXPECT_EQ(layer().activeState, window) << stars;
    layer().closeAny();
  }
  // The last round left 100 stars, so buying MYSTERY brings the count to 0. NIGHT is then refused,
  // while MYSTERY goes on to its difficulty list.
  robot.press("EXTRAS");
  shoot("window-extras-page-1");
  robot.press("MYSTERY");
  shoot("window-buy-extra");
  robot.press("YES");
  shoot("window-extra-bought");
  EXPECT_TRUE(support::profile().mysteryUnlock);
  EXPECT_EQ(support::stars(), 0);
  EXPECT_TRUE(support::profileInSlot(0).mysteryUnlock);
  robot.press("OK");
  EXPECT_EQ(layer().activeState, TWindowState::EXTRAS_WINDOW);
  EXPECT_EQ(robot.button("MYSTERY")->_text->style.color, layout::kCaption);
  robot.press("NIGHT");
  EXPECT_TRUE(
      robot.shows("Keep playing STORY or ARCADE mode to earn Stars! You need 100 Stars to unlock this "
                  "minigame!\nCurrent Stars: 0"));
  shoot("window-not-enough-stars");
  robot.press("OK");
  robot.press("MYSTERY");
  EXPECT_EQ(layer().activeState, TWindowState::CHOOSE_DIFFICULTY);
}

TEST_F(Extras, TheArrowsTurnBetweenTheTwoPages) {
  robot.press("EXTRAS");
  robot.press(Role::NEXTARROW);
  shoot("window-extras-page-2");
  EXPECT_TRUE(robot.shows("MIRRORED") && robot.shows("MAGIC LENS") && robot.shows("CLASSIC"));
  EXPECT_FALSE(robot.shows("HALF BAKED"));
  robot.press(Role::PREVARROW);
  EXPECT_TRUE(robot.shows("HALF BAKED"));
  layer().closeAny();
}

TEST_F(Extras, TheEndingButtonShowsOnceTheStoryIsOver) {
  robot.press("EXTRAS");
  EXPECT_FALSE(robot.shows("SHOW ENDING"));
  robot.press(Role::CANCEL_BUTTON);
  EXPECT_FALSE(windowOpen());
  EXPECT_FALSE(robot.shows("HALF BAKED"));
  // The story finishes while the window is closed, so the button is looked for after a fresh
  // opening.
  support::storyFinished();
  robot.press("EXTRAS");
  shoot("window-extras-with-ending");
  EXPECT_TRUE(robot.shows("SHOW ENDING"));
}

TEST_F(Extras, MendUnlockNoticesWaitForTheMenuAndComeInTheirOrder) {
  // Queued in the opposite order to the one expected below: Memory is announced before Memory
  // Flash whichever was earned first. Survival is locked but has no notice waiting, so no third
  // window may follow.
  support::unlockNoticeWaiting(SaveMode::MemoryFlash);
  support::unlockNoticeWaiting(SaveMode::Memory);
  support::modeLocked(SaveMode::Survival);
  support::modeLocked(SaveMode::MemoryFlash);
  // Leaving the menu and coming back is what brings the waiting notices up.
  game.goTo(play);
  game.goTo(support::mainMenu());
  EXPECT_EQ(layer().activeState, TWindowState::JUSTUNLOCK_MEMORY);
  shoot("window-unlocked-memory");
  robot.press("OK");
  EXPECT_EQ(layer().activeState, TWindowState::JUSTUNLOCKED_FLASH);
  robot.press("OK");
  EXPECT_FALSE(windowOpen());
  // The mode was locked above, so showing its notice also has to unlock it.
  EXPECT_TRUE(support::profile().memoryFlashUnlock);
  EXPECT_FALSE(support::unlockNoticeDue(SaveMode::Memory) || support::unlockNoticeDue(SaveMode::MemoryFlash));
}

TEST_F(Extras, MendANameTakenConsumesNoNotice) {
  support::unlockNoticeWaiting(SaveMode::Survival);
  robot.press("Ada!");
  robot.press("CREATE");
  robot.type("Ada");
  robot.press("DONE");
  // This closes the message about the taken name, and doing so must not use up the Survival
  // notice.
  robot.press("OK");
  EXPECT_TRUE(support::unlockNoticeDue(SaveMode::Survival));
}

}  // namespace
}  // namespace game
