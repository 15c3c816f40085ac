/*
 * Takes a hidden-object level from its end to whatever follows. onLevelComplete and timeUp open a
 * summary window, or fade to the dialog screen after the last story level; goOn then moves
 * LevelChoice on and picks the next screen. A won free level is booked in a fixed order:
 * saveOnExit writes the level into the current profile, bookFreeLevelEnd adds what that leaves
 * out, and AdvancedLevelAndSaveGame stores the result. The mode and its flags sit in the shared
 * TGlobalClass, the progress in the current TPlayer. levelCounted_ links countLevelWithoutHint
 * with goOn, so that an arcade level counts once.
 */
#include "game/play/LevelEnd.h"

#include <algorithm>
#include <utility>

#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3MiniGameArcade.h"
#include "game/model/Achievement.h"
#include "game/model/ConstClass.h"
#include "game/model/ItemPools.h"
#include "game/model/SaveKeys.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/HOClass.h"
#include "game/play/HOClassClassic.h"
#include "game/play/HintMeter.h"
#include "game/play/LevelChoice.h"
#include "game/play/LevelHost.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/StoryRoute.h"
#include "game/windows/TWindowState.h"

namespace game {
namespace {

/// The Survival level that Memory Flash unlocks at, once the level before it is finished.
constexpr int kFlashUnlockLevel = 8;

/// Memory and Memory Flash: their score runs on from level to level, and a level's found items and clock are not kept.
bool memoryLike(GameMode mode) { return mode == GameMode::MEMORY_MODE || mode == GameMode::MEMORYFLASH_MODE; }

}  // namespace

// The summary window saves the finished level. The stars, the score and the achievements that come with it, before
// the window or after, go into that same save: a save made in between would be one a crash could stop at.
void LevelEnd::onLevelComplete() {
  TGlobalClass& context = view_.playContext();
  LevelHost& play = play_;
  // Has to be a named local: it then lasts until the function returns, by whichever branch, while
  // a temporary would end at its own semicolon.
  const TSaveGame::Together together(view_.saveData());
  if (context.arcadeMode) {
    if (context.currentLevelArcade >= context.arcadeLevelCount()) {
      // The callback takes a Together of its own, as the outer one is gone if it runs after this
      // function has returned. Capturing `play` by reference is fine then too, since it is bound
      // to the host itself and not to a local object.
      view_.achievements().arcadeCompleted(scope_, [this, &play] {
        const TSaveGame::Together together(view_.saveData());
        play.openWindow(TWindowState::ARCADE_COMPLETE_ALL);
        view_.starReward().BonusCheck("Arcade");
        view_.saveData().save();
      });
      return;
    }
    countLevelWithoutHint();
    play.openWindow(context.currentLevelArcade % 10 == 0 ? TWindowState::ARCADE_LEVEL_COMPLETE_ADS
                                                         : TWindowState::ARCADE_LEVEL_COMPLETE);
    view_.starReward().BonusCheck("Arcade");
    return;
  }
  if (context.storyMode) {
    if (context.currentLevelStory >= context.storyLevelCount()) return play.fadeTo(view_.dialogScreen());
    play.openWindow(context.currentLevelStory % 10 == 0 ? TWindowState::STORY_LEVEL_COMPLETE_ADS
                                                        : TWindowState::STORY_LEVEL_COMPLETE);
    view_.starReward().BonusCheck("Story");
    return;
  }
  const int scenes = context.extrasSceneCount();
  const bool classicWithBonus =
      context.gameMode == GameMode::CLASSIC_MODE && context.gameDifficulty != Difficulty::CASUAL_DIFFICULTY;
  // Scenes count from 0, so most free games end at scenes - 1. With bonus levels the last scene is
  // played twice, and the limit is one higher: with 30 scenes `last` is 30, the plain level of
  // scene 29 still counts as short of the end, and its bonus level, where 29 == last - 1, opens
  // the congratulations.
  const int last = classicWithBonus ? scenes : scenes - 1;
  // The finished level goes into the profile as leaving play would put it, so that its score is saved with it and a
  // restart goes on after it.
  saveOnExit();
  // Has to follow saveOnExit, which copies the unlock flags from the context over the profile's,
  // and come before the save below, which is to hold the Memory score and the unlock.
  bookFreeLevelEnd();
  if (choice_.level().scene < last) {
    AdvancedLevelAndSaveGame(false);
    if (context.bonusLevel) {
      if (choice_.level().scene == last - 1) {
        getTrackEvent();
        play.openWindow(TWindowState::CONGRATULATIONS);
      } else {
        play.openWindow(TWindowState::BONUS_LEVEL_COMPLETE);
      }
    } else {
      view_.analytics().TrackEvent(DesignEvent::EVENT_FINISH_SURVIVAL);
      play.openWindow(TWindowState::LEVEL_COMPLETE);
    }
  } else {
    AdvancedLevelAndSaveGame(true);
    getTrackEvent();
    play.openWindow(context.gameMode == GameMode::SURVIVAL_MODE ? TWindowState::LEVEL_COMPLETE
                                                                : TWindowState::CONGRATULATIONS);
  }
  // Campaigns have returned by now, so this concerns free games. With an interval of 3 it fires
  // after scenes 2, 5 and 8; the interval must not be 0, as it is a divisor.
  if ((choice_.level().scene + 1) % context.ShowAdInterval == 0) view_.shellBridge().Show3rdPartyAd("Game Extras");
}

void LevelEnd::getTrackEvent() {
  switch (view_.playContext().gameMode) {
    case GameMode::CLASSIC_MODE:
      return view_.analytics().TrackEvent(DesignEvent::EVENT_FINISH_CLASSIC);
    case GameMode::MEMORY_MODE:
      return view_.analytics().TrackEvent(DesignEvent::EVENT_FINISH_MEMORY);
    case GameMode::MEMORYFLASH_MODE:
      return view_.analytics().TrackEvent(DesignEvent::EVENT_FINISH_FLASH);
    default:
      return;
  }
}

// A level in mid-game hands over the fields its mode needs to go on: Survival alone adds its level
// number, Classic and Survival their unused items, and Memory Flash just the scene and the
// difficulty. The end of a game changes the saved slot instead, not currentPlayer, and needs a
// player to be chosen. Campaigns leave at once.
void LevelEnd::AdvancedLevelAndSaveGame(bool gameIsComplete) {
  const TGlobalClass& context = view_.playContext();
  if (context.inCampaign()) return;
  TSaveGame& saves = view_.saveData();
  const GameMode mode = context.gameMode;
  if (!gameIsComplete) {
    switch (mode) {
      case GameMode::CLASSIC_MODE:
        saves.put(SaveMode::Classic, {Family::selectedPack, Family::hintTimer, Family::gameDuration,
                                      Family::unusedItemAr, Family::HOMode, Family::gameDifficulty, Family::score});
        break;
      case GameMode::MEMORY_MODE:
        saves.put(SaveMode::Memory, {Family::selectedPack, Family::hintTimer, Family::gameDuration, Family::HOMode,
                                     Family::gameDifficulty, Family::score});
        break;
      case GameMode::SURVIVAL_MODE:
        saves.put(SaveMode::Survival, {Family::currentLevel, Family::selectedPack, Family::hintTimer,
                                       Family::gameDuration, Family::unusedItemAr, Family::HOMode, Family::score});
        break;
      case GameMode::MEMORYFLASH_MODE:
        saves.put(SaveMode::MemoryFlash, {Family::selectedPack, Family::gameDifficulty});
        break;
      default:
        break;
    }
  } else if (saves.lastPlayer > 0) {
    TPlayer& slot = saves.currentSlot();
    if (mode == GameMode::CLASSIC_MODE) slot.classic.started = false;
    if (mode == GameMode::MEMORY_MODE) {
      // Finishing Memory above Casual unlocks Survival. The check of the old flag keeps a second
      // finish from announcing the unlock again.
      if (context.gameDifficulty != Difficulty::CASUAL_DIFFICULTY && !slot.survivalUnlock) {
        slot.survivalJustUnlocked = slot.survivalUnlock = true;
        saves.put({ProfileField::survivalUnlocked});
      }
      slot.memory.started = false;
    }
    if (mode == GameMode::SURVIVAL_MODE) {
      slot.survival.started = false;
      saves.put(SaveMode::Survival, {Family::started});
    }
  }
  saves.flush();
}

// Nothing stops the count at zero, so this relies on bookWordEntriesListed having set it for the
// level and on one call per entry done.
void LevelEnd::bookWordEntryDone() const { --view_.saveData().currentPlayer.underWay(view_.playContext()).totalItems; }

void LevelEnd::bookWordEntriesListed(int left) const {
  view_.saveData().currentPlayer.underWay(view_.playContext()).totalItems = left;
}

// The scene is read from the level in play, so this must run before goOn lets LevelChoice advance,
// or the next scene's logo would be marked.
void LevelEnd::bookLogoFound() const {
  view_.saveData().currentPlayer.logoFound->at(static_cast<std::size_t>(choice_.level().scene)) = true;
}

// Running out of time is no failure in a bonus level, nor in a campaign's Memory Flash level: both
// open the summary of a completed level. In a free game the bonus level alone is spared, and
// Memory Flash ends with the time's-up window. Nothing is booked or saved here.
void LevelEnd::timeUp(HOClass& engine) {
  LevelHost& play = play_;
  const TGlobalClass& context = view_.playContext();
  const bool bonusOrFlash = context.bonusLevel || context.gameMode == GameMode::MEMORYFLASH_MODE;
  // The engine is asked first. When it answers true the level goes on, so the clock must not be
  // stopped before this.
  if (engine.entryTimedOut()) return;
  play.stopClock();
  if (context.arcadeMode) {
    if (bonusOrFlash) return play.openWindow(TWindowState::ARCADE_LEVEL_COMPLETE);
    view_.sounds().playSFX("level_fail");
    return play.openWindow(TWindowState::ARCADE_LEVEL_FAILED);
  }
  if (context.storyMode) {
    if (bonusOrFlash && context.currentLevelStory >= context.storyLevelCount()) {
      return play.fadeTo(view_.dialogScreen());
    }
    if (bonusOrFlash) return play.openWindow(TWindowState::STORY_LEVEL_COMPLETE);
    view_.sounds().playSFX("level_fail");
    return play.openWindow(TWindowState::STORY_LEVEL_FAILED);
  }
  if (context.bonusLevel) {
    view_.sounds().playSFX("level_complete");
    return play.openWindow(choice_.level().scene >= kSceneCount - 1 ? TWindowState::CONGRATULATIONS
                                                                    : TWindowState::BONUS_LEVEL_COMPLETE);
  }
  view_.sounds().playSFX("level_fail");
  play.openWindow(TWindowState::TIMES_UP);
}

// The exchange comes first in its condition, so levelCounted_ is cleared in every mode and the
// next level starts uncounted, even where the rest of the test fails.
void LevelEnd::goOn() {
  LevelHost& play = play_;
  TGlobalClass& context = view_.playContext();
  TPlayer& player = view_.saveData().currentPlayer;
  // A match-3 level has no level end here, and counts now, by the hint flag of the level before it.
  if (!std::exchange(levelCounted_, false) && context.arcadeMode && !play.hints().usingHint())
    view_.achievements().arcadeLevelCompletedWithoutHint();
  const GameMode mode = context.gameMode;
  if (!context.inCampaign() && HOClassClassic::inFamily(mode) &&
      context.gameDifficulty != Difficulty::CASUAL_DIFFICULTY) {
    // Plain and bonus levels alternate: after the plain level of scene 4 comes its bonus level,
    // and after that the plain level of scene 5. The flag has to flip before advance, which keeps
    // the scene when a bonus level comes next.
    context.bonusLevel = !context.bonusLevel;
  } else if (context.inCampaign() || memoryLike(mode)) {
    // A campaign's score, or a memory game's, runs on from level to level.
    player.progress(*context.saveMode()).score = view_.scoreManager().totalScore;
  }
  choice_.advance();
  // Every fifth campaign level is a match-3 board, on a screen of its own.
  if (context.arcadeMode && context.currentLevelArcade % 5 == 0) return play.fadeTo(view_.arcadeMatch3());
  if (context.storyMode) {
    const int level = context.currentLevelStory;
    // A cut-scene goes before a match-3 board. Where a level has both, this returns with gameMode
    // unchanged, and the step to the board is not taken here.
    if (Screen* scene = cutSceneBefore(view_, level)) return play.fadeTo(scene);
    if (level % 5 == 0) {
      context.gameMode = GameMode::MATCH3_MODE;
      return play.fadeTo(view_.storyMatch3());
    }
  }
  play.fadeToNextLevel();
}

void LevelEnd::bookFreeLevelEnd() {
  TGlobalClass& context = view_.playContext();
  TPlayer& player = view_.saveData().currentPlayer;
  if (context.inCampaign()) return;
  if (context.gameMode == GameMode::MEMORY_MODE) player.memory.score = view_.scoreManager().totalScore;
  // The seventh level is the one that ends now: the counter goes on to the eighth as the player goes on.
  if (context.gameMode == GameMode::SURVIVAL_MODE && choice_.level().survivalLevel + 1 == kFlashUnlockLevel &&
      !player.memoryFlashUnlock) {
    // Both the context and the profile get the flag: saveOnExit copies the context's over the
    // profile's, so one set in the profile alone would be lost at the next save.
    context.memoryFlashJustUnlocked = player.memoryFlashJustUnlocked = player.memoryFlashUnlock = true;
  }
}

void LevelEnd::startLevel() { levelCounted_ = false; }

void LevelEnd::countLevelWithoutHint() {
  // The exchange stands last, so the level is marked as counted just when it does count. A second
  // call finds the mark and returns, and goOn skips its own count.
  if (!view_.playContext().arcadeMode || play_.hints().usingHint() || std::exchange(levelCounted_, true)) return;
  view_.achievements().arcadeLevelCompletedWithoutHint();
}

// Without a built level, or in a mode that has no save mode, the profile is left untouched. The
// first check also has to come before the engine is dereferenced, as engine() is null while none
// is built.
void LevelEnd::saveOnExit() {
  LevelHost& play = play_;
  if (!play.levelBuilt()) return;
  TGlobalClass& context = view_.playContext();
  TPlayer& player = view_.saveData().currentPlayer;
  const auto mode = context.saveMode();
  if (!mode) return;
  ModeProgress& progress = player.progress(*mode);
  const GameMode gameMode = context.gameMode;
  const bool memory = memoryLike(gameMode);
  const HOClass& engine = *play.engine();
  const bool done = engine.list().entriesLeft() <= 0;
  progress.selectedPack = choice_.level().scene;
  // A campaign keeps the found and listed items even in a memory mode; a free memory game does
  // not.
  if (context.inCampaign() || !memory) {
    progress.itemFoundAr = engine.list().found();
    progress.listedItemAr = engine.list().listed();
  }
  if (context.inCampaign()) {
    progress.currentLevel = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
    progress.bonusLevel = context.bonusLevel;
  } else if (memory) {
    // With no found items kept, a finished level could not be told from a new one, so the scene
    // itself moves on: scene 4 is stored as 5 when its list is done and as 4 when it is not.
    progress.selectedPack = choice_.level().scene + (done ? 1 : 0);
    progress.gameDifficulty = context.gameDifficulty;
    if (gameMode == GameMode::MEMORY_MODE) progress.HOMode = context.HOMode;
  } else {
    progress.gameDifficulty = context.gameDifficulty;
    progress.HOMode = context.HOMode;
    if (gameMode == GameMode::SURVIVAL_MODE) {
      progress.currentLevel = choice_.level().survivalLevel;
      // Survival's unused items belong to the player as a whole, while the other modes keep theirs
      // in their own progress.
      player.unusedItemAr = context.pools().unusedItemAr;
    } else {
      progress.bonusLevel = context.bonusLevel;
      progress.unusedItemAr = context.pools().of(*mode);
    }
  }
  // This holds for campaigns too: a memory level there leaves the clock, hint timer and score as
  // stored, and goOn writes the score later.
  if (!memory) {
    progress.gameDuration = play.timeLeft();
    progress.hintTimer = play.hints().hintTimer();
    progress.score = view_.scoreManager().totalScore;
  }
  player.classicJustUnlocked = context.classicJustUnlocked;
  player.memoryJustUnlocked = context.memoryJustUnlocked;
  player.survivalJustUnlocked = context.survivalJustUnlocked;
  player.memoryFlashJustUnlocked = context.memoryFlashJustUnlocked;
  if (context.storyMode) storeStoryPosition(player);
  view_.saveData().save();
}

// Each call adds to the score, so a level's summary should make just one. An early return leaves
// the last bonus in place until forgetBonus clears it.
void LevelEnd::setBonusScore(const LevelClock& clock) {
  const TGlobalClass& context = view_.playContext();
  if (context.gameMode == GameMode::EXPRESS_MODE || context.relaxModeOn) return;
  // A clock can hold more than the level gave it only by a fault; the bonus is bounded by what the level gave.
  const double counted = std::min(clock.left, clock.length);
  // The cast drops the fraction: 12.34 seconds left give 246 points. Exactly 1 second gives none,
  // and 90 seconds on a 60-second level count as 60, which is 1200.
  bonusScore_ = counted > 1 ? static_cast<int>(20 * counted) : 0;
  view_.scoreManager().updateScore(bonusScore_);
  view_.saveData().save();
}

// arcadeCompleted was given scope_ along with a callback that holds `this`, so the scope is
// cleared with the level. The last bonus stays; forgetBonus resets it.
void LevelEnd::kill() {
  scope_.clear();
  levelCounted_ = false;
}

}  // namespace game
