/*
 * Holds the actions and text lines that several windows share. `campaign` looks at the play
 * context once and picks the arcade's or the story's records, and the other functions read and
 * change progress and scores through that choice. The actions that leave a window first bring the
 * saved state into order, then choose between a match-3 board, the play screen and another screen.
 * The remaining functions build or place the words that windows show.
 */
#include "game/windows/WindowActions.h"

#include <algorithm>

#include "game/match3/Match3Link.h"
#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3MiniGameArcade.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Global.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/StoryPath.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowLayout.h"

namespace game {
namespace {

// Levels 5, 10, 15 and so on are boards.
constexpr int kMatch3Every = 5;

}  // namespace

// These accessors are const yet return writable references, because `Campaign` itself holds
// references: assigning through them changes the profile or the play context directly.
TPlayer& Campaign::player() const { return save.currentPlayer; }
ModeProgress& Campaign::progress() const { return arcade ? player().arcade : player().story; }
int& Campaign::counter() const { return arcade ? context.currentLevelArcade : context.currentLevelStory; }
int& Campaign::startScore() const { return arcade ? player().initScore : player().initScoreStory; }
bool& Campaign::forceNewGame() const { return arcade ? player().forceNewGame : player().forceNewGameStory; }
int Campaign::levelCount() const { return arcade ? context.arcadeLevelCount() : kStoryLevels; }

// The mode is copied here, so a `Campaign` keeps its choice even if `arcadeMode` changes later.
// Everything that is not arcade counts as story, which is why `continueGame` asks `inCampaign`
// first.
Campaign campaign(const TWindowDisplay& windows) {
  TGlobalClass& context = windows.playContext();
  return {context, windows.saveData(), context.arcadeMode};
}

void trackBoard(const TWindowDisplay& windows, DesignEvent event) {
  windows.analytics().TrackEvent(event, 0, campaign(windows).arcade ? "ARCADE" : "STORY");
}

void fadeToPlay(TWindowDisplay& windows) {
  if (PlayScreenLink* play = playScreenLink(windows.registry())) windows.fadeToScreen(play->screen());
}

void continueGame(TWindowDisplay& windows) {
  TGlobalClass& context = windows.playContext();
  // Set before any of the branches below, so every way out of this function carries it.
  context.loadGame = true;
  // A level is stored only once its play screen saves; before that the profile holds none, which means the first.
  if (context.inCampaign()) {
    ModeProgress& played = campaign(windows).progress();
    // `played` is a reference, so a stored 0 becomes 1 in the profile itself and not just for the
    // tests below. Without this, 0 would pass the multiple-of-5 test and open a board.
    played.currentLevel = std::max(played.currentLevel, 1);
    // The story's last level is its finale: a conversation, the last painting and the door, with nothing to play.
    if (context.storyMode && played.currentLevel >= kFinaleLevel) return windows.fadeToScreen(*windows.dialogScreen());
    // Every fifth level of a campaign is a match-3 board, which has its own screen.
    if (played.currentLevel % kMatch3Every == 0) {
      windows.fadeToScreen(context.arcadeMode ? static_cast<Screen&>(*windows.arcadeMatch3()) : *windows.storyMatch3());
      return;
    }
  }
  // Reached outside a campaign, and in one for levels such as 1 to 4 that are neither a board nor
  // the finale.
  fadeToPlay(windows);
}

void leaveForMainMenu(TWindowDisplay& windows) {
  Global& registry = windows.registry();
  Match3Link* board = match3Link(windows.registry());
  // Does nothing unless the play scene is current or a match-3 board is linked.
  if (registry.currentSceneID() != SceneId::GAMESCREEN_ID && !board) return;
  windows.promoPanel().RemoveAds();
  windows.promoPanel().forceCancel();
  // A linked board takes precedence, and just one of the two saves. Saving comes before the fade,
  // while the screen being left is still the current one.
  if (board) {
    board->saveGame();
  } else if (PlayScreenLink* play = playScreenLink(windows.registry())) {
    play->saveOnExit();
  }
  windows.fadeToScreen(windows.mainMenu());
}

void retryCampaignLevel(TWindowDisplay& windows) {
  const Campaign played = campaign(windows);
  const int start = played.startScore();
  ScoreManager& score = windows.scoreManager();
  // Both totals return to the start score, which drops whatever the lost attempt had added.
  score.score = score.totalScore = start;
  if (Match3Link* board = match3Link(windows.registry())) {
    // A board keeps no score of its own in its record, so the campaign's takes the start score now: a board left
    // before its first move still continues from it.
    played.progress().score = start;
    windows.fadeToScreen(board->screen());
    windows.saveData().save();
  } else {
    fadeToPlay(windows);
  }
}

std::string tipLine(const TWindowDisplay& windows, int& lastFunFact, int& lastTrivia) {
  const std::vector<std::string> tips =
      windows.textList(windows.playContext().arcadeMode ? "Tips_text" : "Tips_text_extras");
  if (tips.empty()) return windows.text("W_tips_text_only");
  // A coin toss picks which memory this draw compares with and then updates. With 3 in one and 5
  // in the other, a draw against the first can't give tip 3 but may give tip 5, even if that was
  // the last one shown.
  int& memory = RandomRange(0, 1) == 1 ? lastTrivia : lastFunFact;
  const int count = int(tips.size());
  // The redraw that follows is limited to lists of two or more, since with a single tip it could
  // never find a different one.
  int pick = RandomRange(0, count - 1);
  while (count >= 2 && pick == memory) pick = RandomRange(0, count - 1);
  memory = pick;
  return windows.text("W_tips_text_only") + " " + tips[pick];
}

// Counts the levels before `level` and cuts off the fraction: level 1 gives 0, and level 11 of 75
// gives 10 / 75, so 13. The level under way is not included, so 100 needs a `level` one past the
// count. `levelCount` must not be 0.
int progressPercent(int level, int levelCount) { return int(double(level - 1) / double(levelCount) * 100); }

std::string progressLine(const TWindowDisplay& windows, int percent) {
  return windows.text("W_current_progress") + "\n" + std::to_string(percent) + windows.text("percent");
}

std::string scoreLine(const TWindowDisplay& windows, int score) {
  return windows.text("W_current_score") + "\n" + addCommas(score);
}

// The words, width and font size are set before the pivot is centred, because centring depends on
// the field's size. `x` and `y` therefore name the middle of the line, and the field is returned
// for further styling.
ExtendTextField& placeLine(ExtendTextField& field, const std::string& words, double x, double y, double width) {
  field.setText(words);
  field.boxWidth = width;
  field.style.fontSize = layout::kScoreLineSize - 4;
  field.centerPivot();
  field.setPosition(x, y);
  field.visible = true;
  return field;
}

}  // namespace game
