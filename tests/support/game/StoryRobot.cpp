/*
 * Plays the story through its windows and screens, looking at which screen is current and doing
 * what that screen asks for. `playOn` is the loop: it settles, handles one conversation, painting,
 * door, level or board, and looks again, until the home screen comes or the caller stops it.
 * Levels and boards are left to the level robot, which is handed a callback that follows the
 * tutorials. Each stop is added to `road` before it is played, as the failure messages quote its
 * last entry.
 */
#include "tests/support/game/StoryRobot.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3Object.h"
#include "game/model/TGlobalClass.h"
#include "game/play/GameScreen.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/EndingScreen.h"
#include "game/screens/MCanvasDisplay.h"
#include "game/screens/SecretDoor.h"
#include "game/screens/StoryPath.h"
#include "game/windows/JournalPage.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tests/support/game/Match3Strategy.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace support {
namespace {

using namespace std::chrono_literals;
using game::TWindowState;

// Counted for each level or board by itself: the first try and three more may be lost. The fourth
// loss fails the test on a level, but on a board it makes the robot skip.
constexpr int kRetries = 3;
// Bounds on the robot's loops, far beyond what a level, a board or the whole story takes, so that a game that stops
// answering fails the test with what the robot saw instead of running on.
constexpr int kStepsPerStory = 1000;
constexpr const char* kPaintings[] = {"Farm_BG", "GhostTown_BG", "LostCity_BG", "Medieval_BG", "Ocean_BG"};

game::Screen* current() { return support::currentScreen(); }

/// The picture that the cut-scene stands in front of: the only scene or painting in its store.
std::string backgroundShown() {
  // Scenes are tried before paintings and the first hit wins, so the answer is right only while
  // the store holds a single background.
  const platform::AssetStore& store = support::screenAssets();
  for (int scene = 1; scene <= 30; ++scene) {
    std::string name = "HO" + std::to_string(scene) + "_BG";
    if (store.has(name)) return name;
  }
  for (const char* painting : kPaintings) {
    if (store.has(painting)) return painting;
  }
  return "nothing";
}

// Gives the first open page on the screen layer, or null. The layer keeps ownership, so the page
// is looked up again each time rather than stored.
game::JournalPage* openPage() {
  for (const auto& child : screenLayer().children()) {
    if (auto* page = dynamic_cast<game::JournalPage*>(child.get()); page && page->isOpen()) return page;
  }
  return nullptr;
}

}  // namespace

void StoryRobot::startStory() {
  windows_.press("STORY");
  if (windowOnShow() == TWindowState::SHOWSTORY_SAVED) {
    // With a story already saved, the button has to be pressed a second time in the window that
    // the first press brings.
    windows_.press("NEW GAME");
    windows_.press("NEW GAME");
  } else {
    windows_.press("PLAY!");
  }
  windows_.settle();
}

void StoryRobot::continueStory() {
  windows_.press("STORY");
  windows_.press("CONTINUE");
  windows_.settle();
}

// The screen is only compared by its address and not used, so it does no harm if it is gone by
// then. An open window also ends the wait, as the story can go on in one without leaving the
// screen. `road` must have an entry, since the message quotes it.
void StoryRobot::waitToLeave(const void* screen, platform::Seconds limit) {
  if (!game_.waitUntil([screen] { return current() != screen || windowOpen(); }, limit)) {
    throw std::runtime_error("the story stayed where it was after \"" + road.back() + "\"");
  }
  windows_.settle();
}

void StoryRobot::talk(const std::string& what) {
  road.push_back(what);
  // Taken before the talk, because the last line may already lead to another screen, and the wait
  // compares against the one where the talk began.
  game::Screen* screen = current();
  windows_.talkThrough();
  waitToLeave(screen, 10s);
  if (windowUp() == TWindowState::CROSS_PROMO_ADS) {
    windows_.press("CLOSE");
    windows_.settle();
  }
}

bool StoryRobot::playOn(const std::function<bool(int level)>& stopAt) {
  for (int step = 0;; ++step) {
    if (step == kStepsPerStory) throw std::runtime_error("the story went on without end after " + road.back());
    windows_.settle();
    game::Screen* screen = current();
    const int level = playState().currentLevelStory;
    // The home screen is tested before the level is looked at, so reaching it returns false
    // without asking `stopAt`.
    if (screen == &homeScreen()) return false;
    // The story's last level has no play of its own; its conversation is where a stored story goes on.
    const bool finale = screen == &conversation() && level >= game::kFinaleLevel;
    // `stopAt` is asked once per level, however often the loop comes by. The level is noted before
    // the question and kept between calls: after a stop at level 5, the next `playOn` finds 5 in
    // `lastLevel_` and plays it instead of stopping again.
    if ((finale || screen == &playScreen() || screen == &storyBoard()) && level != lastLevel_) {
      lastLevel_ = level;
      if (stopAt && stopAt(level)) return true;
    }
    if (screen == &conversation()) {
      // The text is put together before the talk starts, while the background is still the one
      // behind this scene.
      talk("conversation " + std::to_string(conversation().lastScene) + " at " + backgroundShown());
    } else if (screen == &painting()) {
      talk("painting " + std::to_string(painting().lastPaintScene) + " at " + backgroundShown());
    } else if (screen == &secretDoor()) {
      road.push_back("door");
      windows_.talkThrough();
      // The page must have finished moving, as `closePage` only waits while it moves and would
      // leave it open.
      if (!game_.waitUntil([] { return openPage() && !openPage()->tweeningDiary(); }, 5s)) {
        throw std::runtime_error("no page came after the door");
      }
      closePage();
      waitToLeave(screen, 5s);
    } else if (screen == &playScreen()) {
      playLevel();
    } else if (screen == &storyBoard()) {
      playBoard();
    } else {
      throw std::runtime_error("the story went somewhere unexpected");
    }
  }
}

// True means that a page was there, not that it is closed: one still moving is only given time,
// and the caller has to come again.
bool StoryRobot::closePage() {
  game::JournalPage* page = openPage();
  if (!page) return false;
  if (page->tweeningDiary()) {
    game_.wait(0.3s);
    return true;
  }
  game_.tap(*page);
  game_.wait(1.2s);
  return true;
}

// Does one step of the lesson per call and returns true as long as a tutorial runs. The order
// matters: an open page is dealt with first, then the lesson's own button, then the journal
// window, and the arrow only when none of these is there.
bool StoryRobot::followLesson() {
  if (!PlayView::tutoring()) return false;
  game::TutorialOverlay& lesson = windowLayer().tutorial();
  if (closePage()) return true;
  if (lesson.okBtn->showing()) {
    windows_.press(lesson.okBtn->_text->text());
    return true;
  }
  if (windowUp() == TWindowState::DIARY_WINDOW) {
    // The window can still be up at the next call, so the entry is added only when it is not
    // already the last one.
    if (road.back() != "journal") road.push_back("journal");
    windows_.press("PAGE 1");
    return true;
  }
  if (lesson.arrow->showing()) {
    game_.tap(PlayView::button(game::PlayHud::Role::DIARYICON_ID));
    game_.step();
    return true;
  }
  // The lesson runs but shows nothing to press, so the robot lets time pass and still reports the
  // turn as used.
  game_.wait(0.2s);
  return true;
}

// Takes the picture before it throws, while the screen still shows what stopped the robot. It does
// not return, so the loops that call it end there.
void StoryRobot::stuck(const std::string& seen) const {
  support::HeadlessStage::screenshot("story-robot-stuck");
  throw std::runtime_error("the robot got nowhere in " + road.back() + ": " + seen);
}

void StoryRobot::playLevel() {
  road.push_back("level " + std::to_string(playState().currentLevelStory));
  for (int tries = 0;;) {
    switch (levels_.playLevel([this] { return followLesson(); })) {
      case TWindowState::STORY_LEVEL_COMPLETE:
      case TWindowState::STORY_LEVEL_COMPLETE_ADS:
        windows_.press("NEXT LEVEL");
        return;
      case TWindowState::STORY_LEVEL_FAILED:
        if (++tries > kRetries) throw std::runtime_error("the robot lost " + road.back() + " too often");
        ++retries;
        windows_.press("TRY AGAIN");
        windows_.settle();
        continue;
      // No window ended the level, so there is nothing to press; `playOn` looks at the current
      // screen and decides anew.
      case TWindowState::NONE:
        return;
      default:
        stuck("a window that ends no story level");
    }
  }
}

void StoryRobot::playBoard() {
  road.push_back("board " + std::to_string(playState().currentLevelStory));
  for (int tries = 0;;) {
    // A page is closed before the board's lesson is looked at; the second call is made only when
    // no page is open.
    switch (levels_.playBoard([this] { return closePage() || followBoardLesson(); })) {
      case TWindowState::MATCH3_COMPLETE:
        windows_.press("NEXT LEVEL");
        return;
      case TWindowState::MATCH3_FAILED:
        if (++tries <= kRetries) {
          ++retries;
          windows_.press("TRY AGAIN");
          windows_.settle();
        } else {
          // The second press answers the window that follows the first. The loop then goes round
          // once more to see how the board ended, and as `tries` stays above the limit, a further
          // loss would skip again.
          ++skippedBoards;
          windows_.press("SKIP");
          windows_.press("SKIP");
        }
        continue;
      case TWindowState::NONE:
        return;
      default:
        stuck("a window that ends no story board");
    }
  }
}

bool StoryRobot::followBoardLesson() {
  game::TutorialOverlay& tutorial = windowLayer().tutorial();
  if (tutorial.okBtn->showing()) {
    windows_.press(tutorial.okBtn->_text->text());
    return true;
  }
  game::Match3Board* tiles = support::storyBoard().board();
  // The wait comes last, so it is made only for a board that exists and is not finished. False
  // means that no lesson step was taken.
  if (!tiles || tiles->finished() || !boards_.waitForRest()) return false;
  // The tutorial lets only its hinted tiles move, and wants the run that they make.
  std::vector<game::BoardCell> hinted;
  for (const game::Match3Object& tile : tiles->tiles()) {
    if (tile.highlighted) hinted.push_back(tile.cell);
  }
  if (hinted.empty()) return false;
  const auto isHinted = [&hinted](game::BoardCell cell) { return std::ranges::count(hinted, cell) > 0; };
  std::optional<TileSwap> chosen;
  for (const TileSwap& swap : matchingSwaps(tiles->tiles().kinds())) {
    // A swap that moves no hinted tile is of no use here, so every swap kept from now on has a
    // hinted tile at one end or both.
    if (!isHinted(swap.from) && !isHinted(swap.to)) continue;
    // The moved tile leaves its cell, so it counts as cleared where it started.
    const bool allHinted = std::ranges::all_of(hinted, [&swap](game::BoardCell cell) {
      return cell == swap.from || cell == swap.to || std::ranges::count(swap.cleared, cell) > 0;
    });
    // The first usable swap is kept as a fallback, and one that takes in all hinted tiles replaces
    // it and ends the search. With a, b and c hinted, a swap from a that clears b and c qualifies:
    // a is where it starts, the others are cleared.
    if (allHinted || !chosen) chosen = swap;
    if (allHinted) break;
  }
  if (!chosen) stuck("no swap moves the tiles that the tutorial points at");
  // The drag has to begin on a hinted tile. If `from` is not one, `to` must be, by the test in the
  // loop, so the ends are exchanged.
  const bool fromHinted = isHinted(chosen->from);
  boards_.drag(fromHinted ? chosen->from : chosen->to, fromHinted ? chosen->to : chosen->from);
  game_.wait(0.5s);
  return true;
}

void StoryRobot::watchEnding() {
  windows_.press("EXTRAS");
  windows_.press("SHOW ENDING");
  windows_.settle();
  // Checked at once, so that an ending that did not start is reported as such and not as one that
  // ran past the long wait below.
  if (current() != &support::ending()) throw std::runtime_error("the ending did not start");
  road.push_back("ending");
  if (!game_.waitUntil([] { return current() == &support::homeScreen(); }, 200s)) {
    throw std::runtime_error("the ending did not end");
  }
  windows_.settle();
}

}  // namespace support
