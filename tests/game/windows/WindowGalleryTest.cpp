// Every window that can be opened, with the longest name and the largest score: each is pictured for the gallery,
// each text fits its box, and each has a way out.
#include <fmt/core.h>

#include "game/model/ConstClass.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "tests/game/windows/PlayStandIn.h"
#include "tests/game/windows/WindowsFixture.h"
#include "tests/support/game/Screens.h"
#include "tests/support/game/Situations.h"

namespace game {
namespace {

using S = TWindowState;

// Twelve letters are the most that the name field takes, and W is among the widest of them.
constexpr const char* kLongestName = "WWWWWWWWWWWW";
// The largest value of a 32-bit signed int, ten digits long.
constexpr int kLargestScore = 2'147'483'647;

/// A window and the play context it is opened in.
struct Shown {
  // A row names only what differs from a classic free game: a first true means arcade, a false and
  // a true mean story. The mode matters to windows whose contents depend on it.
  S state;
  bool arcade = false;
  bool story = false;
  GameMode mode = GameMode::CLASSIC_MODE;
};

// Windows opened over the main menu. Some of them need another window opened first, which the test
// does by state, so a new row may need a new case there.
const Shown kMenuWindows[] = {
    {S::EXIT_WINDOW},
    {S::CHANGE_PLAYER},
    {S::SHOWARCADE_NO_SAVE, true},
    {S::SHOWARCADE_SAVED, true},
    {S::CLASSIC_NEWGAME},
    {S::JUSTUNLOCK_CLASSIC},
    {S::JUSTUNLOCK_MEMORY},
    {S::JUSTUNLOCK_SURVIVAL},
    {S::DEFAULT_GAME_MODE},
    {S::MEMORY_GAME_MODE},
    {S::CHOOSE_DIFFICULTY},
    {S::CREATE_NEW_PLAYER},
    {S::DELETE_PLAYER},
    {S::FLASH_DIFFICULTY},
    {S::JUSTUNLOCKED_FLASH},
    {S::USED_NAME_WARNING},
    {S::CONFIRMARCADE_NEWGAME, true},
    {S::HOWTOPLAY},
    {S::EXTRAS_WINDOW},
    {S::SHOWSTORY_NO_SAVE, false, true},
    {S::SHOWSTORY_SAVED, false, true},
    {S::CONFIRMSTORY_NEWGAME, false, true},
    {S::MAGICLENS_MODE},
    {S::STAR_INFO},
    {S::BUY_EXTRAS},
    {S::MEMORY_NEWGAME},
    {S::SURVIVAL_NEWGAME},
    {S::FLASH_NEWGAME},
    {S::MIRRORED_NEWGAME},
    {S::MAGICLENS_NEWGAME},
    {S::HALFBAKED_NEWGAME},
    {S::MYSTERY_NEWGAME},
    {S::NEGATIVE_NEWGAME},
    {S::NIGHT_NEWGAME},
};

// Windows opened over the play screen, each after the context of its row has been set.
const Shown kPlayWindows[] = {
    {S::PAUSE_GAME, true},
    {S::LEVEL_COMPLETE},
    {S::BONUS_LEVEL},
    {S::BONUS_LEVEL_COMPLETE},
    {S::TIMES_UP, false, false, GameMode::SURVIVAL_MODE},
    {S::CONGRATULATIONS},
    {S::SETUP_MEMORY_ITEM, false, false, GameMode::MEMORY_MODE},
    {S::ARCADE_LEVEL_COMPLETE, true},
    {S::ARCADE_LEVEL_COMPLETE_ADS, true},
    {S::ARCADE_LEVEL_FAILED, true},
    {S::ARCADE_COMPLETE_ALL, true},
    {S::STORY_LEVEL_COMPLETE, false, true},
    {S::STORY_LEVEL_COMPLETE_ADS, false, true},
    {S::STORY_LEVEL_FAILED, false, true},
};

// Fills the save with wide values before any window opens: the longest name, two saved campaigns
// with the largest score, and 99999 stars. The profile is made first, through the menu's own
// windows.
struct Gallery : OnTheMenu {
  Gallery() {
    makeProfile(kLongestName);
    support::arcadeSaved(299, kLargestScore);
    support::storySaved(74, kLargestScore);
    support::starsEarned(99999);
    support::storyFinished();
    saveData().save();
  }

  // Free mode is set for each row and a campaign is then laid over it. For a story row arcade is
  // false, and that same false tells inCampaign to choose the story.
  static void setContext(const Shown& shown) {
    support::inFreeMode(shown.mode);
    if (shown.arcade || shown.story) support::inCampaign(shown.arcade);
    support::campaignsAt(299, 74);
    support::itemsListed(12);
    support::scoreAt(kLargestScore);
  }

  /// What the window shows that does not fit.
  static std::vector<std::string> spilled() {
    // The texts themselves are returned, so that a failed check prints which ones are too long.
    std::vector<std::string> found;
    for (platform::TextField* field : support::HeadlessStage::showing<platform::TextField>()) {
      if (!field->fits()) found.push_back(field->text());
    }
    return found;
  }

  /// Pairs of buttons that lie over each other.
  static std::vector<std::string> overlapping() {
    std::vector<std::string> found;
    const auto buttons = support::HeadlessStage::showing<TNonStateButton>();
    for (std::size_t a = 0; a < buttons.size(); ++a) {
      // Starting after a compares each pair once and no button with itself: three buttons give
      // 0-1, 0-2 and 1-2.
      for (std::size_t b = a + 1; b < buttons.size(); ++b) {
        // Buttons may have different parents, so their bounds are compared in the coordinates of
        // the stage.
        if (buttons[a]->globalBounds().intersects(buttons[b]->globalBounds())) {
          found.push_back(buttons[a]->_text->text() + " over " + buttons[b]->_text->text());
        }
      }
    }
    return found;
  }

  /// A button of the window, not covered, that does something.
  bool hasWayOut() const {
    for (TNonStateButton* button : support::HeadlessStage::showing<TNonStateButton>()) {
      // A button without a role, a disabled one and one that is even partly transparent do not
      // count as a way out.
      if (button->idx == Role::NONE || !button->enabled() || button->alpha < 1) continue;
      platform::DisplayObject* hit = support::HeadlessStage::objectAt(support::HeadlessStage::centerOf(*button));
      // The topmost object at the centre may be a part of the button, such as its caption, hence
      // contains and not a plain comparison. If something else covers the button, the hit lies
      // outside it.
      if (hit && button->contains(*hit)) return true;
    }
    return false;
  }

  void check(const Shown& shown, const std::string& picture) {
    // Adds the picture's name to each failure below; the loops would otherwise not tell which
    // window failed.
    SCOPED_TRACE(picture);
    layer().showWindow(shown.state);
    game.step();
    shoot(picture);
    EXPECT_TRUE(windowOpen());
    EXPECT_THAT(spilled(), testing::IsEmpty());
    EXPECT_THAT(overlapping(), testing::IsEmpty());
    EXPECT_TRUE(hasWayOut());
  }

  PlayStandIn play;
};

TEST_F(Gallery, EveryMenuWindowFitsItsTextsAndHasAWayOut) {
  for (const Shown& shown : kMenuWindows) {
    // Each round starts from the menu, so that the window before does not affect this one.
    game.goTo(support::mainMenu());
    // The extras' arrows and star outlast a screen change; only their own close puts them away.
    WindowWidgets& widgets = layer().widgets();
    for (platform::DisplayObject* shared : parts(widgets.nextArrow, widgets.prevArrow, widgets.star)) {
      shared->visible = false;
    }
    setContext(shown);
    // These three belong to the profile list, so the list is opened before them.
    if (shown.state == S::DELETE_PLAYER || shown.state == S::CREATE_NEW_PLAYER || shown.state == S::USED_NAME_WARNING) {
      layer().showWindow(S::CHANGE_PLAYER);
    }
    if (shown.state == S::CREATE_NEW_PLAYER) robot.type(kLongestName);
    // The question about a new game follows the window of the saved game, here and for the story
    // below.
    if (shown.state == S::CONFIRMARCADE_NEWGAME) layer().showWindow(S::SHOWARCADE_SAVED);
    if (shown.state == S::CONFIRMSTORY_NEWGAME) layer().showWindow(S::SHOWSTORY_SAVED);
    // The number is that of the state, padded to three digits: state 7 would become window-007.
    check(shown, fmt::format("window-{:03}", int(shown.state)));
  }
}

TEST_F(Gallery, EveryPlayWindowFitsItsTextsAndHasAWayOut) {
  for (const Shown& shown : kPlayWindows) {
    game.goTo(play);
    setContext(shown);
    play.bonus = 99999;
    check(shown, fmt::format("window-{:03}", int(shown.state)));
  }
  // Help windows are found by their numbers, both ends included, so a state added between the two
  // is covered without a table row.
  for (int state = int(kFirstHelp); state <= int(kLastHelp); ++state) {
    game.goTo(play);
    check({S(state)}, fmt::format("window-{:03}", state));
  }
}

TEST_F(Gallery, EveryHowToPlayPageFits) {
  for (int page = 0; page < 12; ++page) {
    layer().helpPage = page;
    // Pages count from 0 but their pictures from 1: page 0 becomes page-01 and page 11 becomes
    // page-12.
    check({S::HOWTOPLAY}, fmt::format("window-070-page-{:02}", page + 1));
    // Closes the window so that the next round opens it anew on its own page.
    layer().closeAny();
  }
}

}  // namespace
}  // namespace game
