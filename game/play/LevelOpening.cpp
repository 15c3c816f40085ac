/*
 * Chooses what the player sees first when a level opens. openFirstWindow looks at the engine's
 * list, the mode and the campaign level, and opens a summary, a bonus notice, the memorise
 * countdown or a help page, which helpPage picks from the mode and the way of finding. It needs a
 * built engine, as it reads the list without a null check.
 */
#include "game/play/LevelOpening.h"

#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/play/HOClassClassic.h"
#include "game/play/LevelEnd.h"
#include "game/play/LevelHost.h"
#include "game/runtime/Global.h"
#include "game/windows/TWindowDisplay.h"

namespace game {
// The order of the tests decides: a Classic bonus level comes before the way of finding, and word
// anagrams come before the mode. Story level 11 gets no bonus or mirror page, since
// openFirstWindow starts its journal dialog.
TWindowState LevelOpening::helpPage() const {
  const TGlobalClass& context = view_.playContext();
  const bool level11 = context.storyMode && context.currentLevelStory == 11;
  const GameMode mode = context.gameMode;
  if (mode == GameMode::CLASSIC_MODE && context.bonusLevel)
    return level11 ? TWindowState::NONE : TWindowState::BONUS_HELP;
  if (context.HOMode == FindMode::WORDANAGRAM_MODE) return TWindowState::WORDANAGRAM_HELP;
  if (mode == GameMode::MEMORY_MODE) return TWindowState::MEMORY_HELP;
  if (mode == GameMode::SPECIAL_MODE) return TWindowState::SPECIAL_HELP;
  if (mode == GameMode::EXPRESS_MODE) return TWindowState::EXPRESS_HELP;
  if (mode == GameMode::CLASSIC_MODE) {
    switch (context.HOMode) {
      case FindMode::PICTURE_MODE:
        return TWindowState::CLASSIC_HELP;
      case FindMode::SILHOUETTE_MODE:
        return TWindowState::SILHOUETTE_HELP;
      case FindMode::WORD_MODE:
        return TWindowState::WORD_HELP;
      case FindMode::NEGATIVE_MODE:
        return TWindowState::NEGATIVE_HELP;
      case FindMode::MIRROR_MODE:
        return level11 ? TWindowState::NONE : TWindowState::MIRRORED_HELP;
      case FindMode::MAGICLENS_MODE:
        return TWindowState::MAGICLENS_HELP;
      default:
        return TWindowState::NONE;
    }
  }
  if (mode == GameMode::MEMORYFLASH_MODE) return TWindowState::MEMORYFLASH_HELP;
  return TWindowState::NONE;
}

void LevelOpening::openFirstWindow() {
  TGlobalClass& context = view_.playContext();
  TPlayer& player = view_.saveData().currentPlayer;
  const auto startMemorizing = [this, &context] {
    // Three seconds an item: 12 items give 36 seconds.
    play_.startMemorizing(3.0 * context.maxItems);
    play_.openWindow(TWindowState::SETUP_MEMORY_ITEM);
  };
  // A continued level may have nothing left to find, and then goes straight to its end. The second
  // check of the list, further down, keeps a help page from opening on top of that summary.
  if (play_.engine()->list().entriesLeft() <= 0) {
    end_.onLevelComplete();
  } else if (!context.inCampaign() && HOClassClassic::inFamily(context.gameMode) && play_.timeLeft() > 0 &&
             context.bonusLevel) {
    play_.openWindow(TWindowState::BONUS_LEVEL);
  } else if (!context.inCampaign() && context.gameMode == GameMode::MEMORY_MODE) {
    startMemorizing();
  }
  if (player.showHelp.empty()) player.showHelp = std::vector<bool>(kHelpFlagCount);
  if (context.inCampaign() && play_.engine()->list().entriesLeft() > 0) {
    const int level = context.arcadeMode ? context.currentLevelArcade : context.currentLevelStory;
    if (level == 2) {
      play_.openWindow(TWindowState::ZOOM_HELP);
    } else if (level == 3) {
      play_.openWindow(TWindowState::HINT_HELP);
    } else if (const TWindowState page = helpPage(); page != TWindowState::NONE) {
      const bool closedLast = page == play_.lastHelpClosed();
      // A page closed last is not shown again, but a Memory level cannot just skip it: the
      // countdown has to start here instead, or the items would never be memorised.
      if (page == TWindowState::MEMORY_HELP && closedLast) {
        startMemorizing();
      } else if (page == TWindowState::MEMORY_HELP) {
        play_.parkMemoryItems();
        play_.openWindow(page);
      } else if (!closedLast) {
        play_.openWindow(page);
      }
    }
  }
  if (context.storyMode && context.currentLevelStory == 11) {
    play_.setTutoring(true);
    view_.windows().startDialog();
  }
}

}  // namespace game
