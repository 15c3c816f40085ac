/*
 * Reaches the parts of the running game through a view of its registry and hands out values from
 * them, or the parts themselves. Nothing is stored here, so an answer holds for the moment of the
 * call. Several readers build on a few base calls, such as profile() and playState(). Where a part
 * is handed out without const, it is the same object that the readers ask, so what a test changes
 * there shows in their answers.
 */
#include "tests/support/game/Reads.h"

#include <stdexcept>

#include "game/model/Achievement.h"
#include "game/model/AchievementToast.h"
#include "game/model/ConstClass.h"
#include "game/model/SaveSlot.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/Global.h"
#include "game/runtime/RegistryView.h"
#include "game/runtime/TextTable.h"
#include "game/windows/TWindowDisplay.h"
#include "platform/display/TextField.h"

namespace support {
namespace {

// Made anew for each call, so no reader holds on to an old view. The view is a temporary that ends
// with the caller's statement, so a reference returned from this file has to be to something that
// outlives the view.
game::RegistryView running() { return game::RegistryView(game::global()); }

}  // namespace

bool windowOpen() { return running().windows().windowOpen(); }
game::TWindowState windowOnShow() { return running().windows().activeState; }
// The open check is needed because the state outlasts its window: after MATCH3_FAILED closes,
// windowOnShow() can still say MATCH3_FAILED while this says NONE.
game::TWindowState windowUp() { return windowOpen() ? windowOnShow() : game::TWindowState::NONE; }
game::WindowWidgets& windowWidgets() { return running().windows().widgets(); }
game::TWindowDisplay& windowLayer() { return running().windows(); }

game::TPlayer& profile() { return running().currentPlayer(); }
int stars() { return profile().starEarned; }
const game::TPlayer& profileInSlot(int slot) { return running().saveData().slots.at(slot).player; }
bool slotUsed(int slot) { return running().saveData().slots.at(slot).usedSlot; }
// Counts from 1, unlike the slot arguments above: an answer of 2 belongs to profileInSlot(1). Test
// for 0 before taking 1 away.
int lastProfile() { return running().saveData().lastPlayer; }
bool hasProfile() { return running().saveData().hasProfile(); }
bool createProfile(const std::string& name) { return running().saveData().createProfile(name); }
void saveTheGame() { running().saveData().save(); }
const std::vector<std::string>& saveNoticesTold() { return running().saveData().toldSoFar(); }

const game::TGlobalClass& playState() { return running().playContext(); }
game::GameMode gameMode() { return playState().gameMode; }
bool arcadeCampaignOn() { return playState().arcadeMode; }
bool continuesSavedGame() { return playState().loadGame; }
bool unlockNoticeDue(game::SaveMode mode) {
  const game::TGlobalClass& state = playState();
  switch (mode) {
    case game::SaveMode::Classic:
      return state.classicJustUnlocked;
    case game::SaveMode::Memory:
      return state.memoryJustUnlocked;
    case game::SaveMode::Survival:
      return state.survivalJustUnlocked;
    case game::SaveMode::MemoryFlash:
      return state.memoryFlashJustUnlocked;
    default:
      // Thrown rather than answered with false, so that a test asking about the wrong mode fails
      // instead of passing on a notice that cannot come.
      throw std::invalid_argument("this mode has no notice of its unlocking");
  }
}
bool relaxOn() { return playState().relaxModeOn; }
bool calmMusicPlaying() { return playState().MusicSlowPlaying; }
bool leaderboardEnabled() { return playState().EnableLeaderboardBtn; }
int storyLevel() { return playState().currentLevelStory; }
int arcadeLevel() { return playState().currentLevelArcade; }
int totalScore() { return running().scoreManager().totalScore; }
int scoreOnShow() { return running().scoreManager().score; }

std::string words(std::string_view key) { return running().text(key); }
std::vector<std::string> wordList(std::string_view key) { return running().textList(key); }
const game::TextTable& textTable() { return running().textTable(); }
platform::Sprite& screenLayer() { return running().screenLayer(); }
// Read it in the frame in which the award appears, as RunRobot's listener does, since a later
// award brings its own title.
std::string achievementToastTitle() { return running().achievements().toast().achievementNotifTitle->text(); }

game::DODizaDez& shellBridge() { return running().shellBridge(); }
game::StarReward& starReward() { return running().starReward(); }
game::ScoreManager& scoreCounter() { return running().scoreManager(); }
// The same object that playState() gives to read, here open to change.
game::TGlobalClass& playContextPart() { return running().playContext(); }

}  // namespace support
