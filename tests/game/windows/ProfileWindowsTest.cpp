/*
 * Walks the profile windows of the main menu as a player would: the robot presses buttons by their
 * captions and types names, and the tests then read the window layer's state, the greeting and the
 * stored slots. The greeting button carries the current name, or "Adventurer!" when there is none,
 * and opens the list. Slots and rows count from 0, while the number of the last profile counts
 * from 1 and is 0 when none is chosen.
 */
#include <algorithm>

#include "game/model/TPlayer.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "platform/display/TextInput.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

MainMenuScreen& menu() { return support::mainMenu(); }
std::string nameIn(int slot) { return support::profileInSlot(slot).name; }

TEST_F(OnTheMenu, AFirstStartAsksForANameAndGreetsItsOwner) {
  shoot("menu-first-start");
  EXPECT_TRUE(robot.shows("Adventurer!"));
  EXPECT_FALSE(menu().extrasEnabled());
  robot.press("STORY");
  EXPECT_EQ(layer().activeState, TWindowState::CREATE_NEW_PLAYER);
  EXPECT_FALSE(robot.button("DONE")->enabled());
  robot.type("Ada");
  EXPECT_TRUE(robot.button("DONE")->enabled());
  shoot("window-create-profile");
  robot.press("DONE");
  // Done stores the profile and leads to the list; the menu greets Ada after Select closes it.
  EXPECT_EQ(layer().activeState, TWindowState::CHANGE_PLAYER);
  shoot("window-profile-list");
  robot.press("SELECT");
  EXPECT_FALSE(windowOpen());
  EXPECT_TRUE(robot.shows("Ada!"));
  EXPECT_TRUE(menu().extrasEnabled());
  EXPECT_TRUE(support::profile().classicUnlock && support::profile().memoryFlashUnlock);
  shoot("menu-with-profile");
}

TEST_F(OnTheMenu, FiveProfilesFillTheListAndTheCurrentOneCanBeSwitched) {
  for (const char* name : {"Ada", "Bea", "Cid", "Dora", "Eli"}) {
    // The caption to press changes with each round: "Adventurer!" at first, then "Ada!", "Bea!"
    // and so on, since the newest profile becomes the current one.
    robot.press(std::string(support::profile().name.empty() ? "Adventurer!" : support::profile().name + "!"));
    robot.press("CREATE");
    robot.type(name);
    robot.press("DONE");
    robot.press("SELECT");
  }
  EXPECT_EQ(nameIn(4), "Eli");
  robot.press("Eli!");
  // Slots 0 to 4 are taken, so there is no room for a sixth profile.
  EXPECT_FALSE(robot.button("CREATE")->enabled());
  shoot("window-profile-list-full");
  // Picking the same row a second time does the work of Select: the list closes and Bea, in row 1,
  // replaces Eli.
  robot.pickRow(1);
  robot.pickRow(1);
  EXPECT_EQ(support::profile().name, "Bea");
  EXPECT_TRUE(robot.shows("Bea!"));
  EXPECT_EQ(support::lastProfile(), 2);
}

TEST_F(OnTheMenu, MendDeletingAnotherProfileKeepsTheCurrentOneAndItsExtras) {
  makeProfile("Ada");
  robot.press("Ada!");
  robot.press("CREATE");
  robot.type("Bea");
  robot.press("DONE");
  // Ada has to be current again before the stars are earned, so that they count as hers and Bea is
  // the other profile.
  robot.pickRow(0);
  robot.press("SELECT");
  support::starsEarned(7);
  robot.press("Ada!");
  robot.pickRow(1);
  robot.press("DELETE");
  shoot("window-delete-profile");
  robot.press("YES");
  EXPECT_EQ(support::profile().name, "Ada");
  EXPECT_EQ(support::stars(), 7);
  EXPECT_FALSE(support::slotUsed(1));
  EXPECT_TRUE(menu().extrasEnabled());
  // Finding Select shows that the list is open after the deletion.
  EXPECT_TRUE(robot.button("SELECT"));
}

TEST_F(OnTheMenu, DeletingTheCurrentProfileLeavesNoneChosen) {
  makeProfile("Ada");
  robot.press("Ada!");
  robot.press("DELETE");
  robot.press("YES");
  EXPECT_EQ(support::lastProfile(), 0);
  EXPECT_FALSE(menu().extrasEnabled());
  // With no profile chosen there is nothing for Delete to act on.
  EXPECT_FALSE(robot.button("DELETE")->enabled());
  robot.press("CLOSE");
  EXPECT_TRUE(robot.shows("Adventurer!"));
}

TEST_F(OnTheMenu, ANameIsTrimmedAndCannotBeTakenTwice) {
  makeProfile("Ada");
  robot.press("Ada!");
  robot.press("CREATE");
  // The spaces around the name must not make it a different one.
  robot.type(" Ada  ");
  robot.press("DONE");
  EXPECT_EQ(layer().activeState, TWindowState::USED_NAME_WARNING);
  shoot("window-name-taken");
  robot.press("OK");
  EXPECT_EQ(layer().activeState, TWindowState::CREATE_NEW_PLAYER);
  EXPECT_EQ(layer().widgets().inputName->text(), "");
  robot.type("Mary Ann  ");
  robot.press("DONE");
  // The space inside the name stays, the two at its end go.
  EXPECT_EQ(nameIn(1), "Mary Ann");
}

TEST_F(OnTheMenu, TheNameFieldTakesTwelveLettersAndSpacesOnly) {
  robot.press("ARCADE");
  // The leading space, the 4 and the hyphen are dropped. The letters from A to l make twelve, so
  // m, n and o no longer fit.
  robot.type(" 4Ab-cdefghijklmno");
  EXPECT_EQ(layer().widgets().inputName->text(), "Abcdefghijkl");
  robot.pressEnter();
  EXPECT_EQ(nameIn(0), "Abcdefghijkl");
  // Enter leaves the modes for play to unlock.
  EXPECT_FALSE(support::profileInSlot(0).classicUnlock);
}

TEST_F(OnTheMenu, AFieldOfSpacesCreatesNothing) {
  robot.press("ARCADE");
  robot.type("   ");
  EXPECT_FALSE(robot.button("DONE")->enabled());
  // Enter does not go through the Done button, so a disabled button alone would not stop an empty
  // name.
  robot.pressEnter();
  EXPECT_EQ(layer().activeState, TWindowState::CREATE_NEW_PLAYER);
  EXPECT_FALSE(support::slotUsed(0));
}

TEST_F(OnTheMenu, ProfilesSurviveARestart) {
  makeProfile("Ada");
  game.restart();
  EXPECT_TRUE(robot.shows("Ada!"));
  EXPECT_EQ(support::profile().name, "Ada");
}

}  // namespace
}  // namespace game
