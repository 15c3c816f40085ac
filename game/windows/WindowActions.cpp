#include "game/windows/WindowActions.h"

#include <algorithm>

#include "game/match3/Match3Link.h"
#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3MiniGameArcade.h"
#include "game/model/Numbers.h"
#include "game/model/PlayContext.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/TextTable.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/screens/StoryPath.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowLayout.h"

namespace game {
namespace {

constexpr int kMatch3Every = 5;

}  // namespace

ModeProgress& Campaign::progress() const { return arcade ? currentPlayer().arcade : currentPlayer().story; }
int& Campaign::counter() const { return arcade ? playContext().currentLevelArcade : playContext().currentLevelStory; }
int& Campaign::startScore() const { return arcade ? currentPlayer().initScore : currentPlayer().initScoreStory; }
bool& Campaign::forceNewGame() const {
  return arcade ? currentPlayer().forceNewGame : currentPlayer().forceNewGameStory;
}
int Campaign::levelCount() const { return arcade ? playContext().arcadeLevelCount() : kStoryLevels; }

Campaign campaign() { return {playContext().arcadeMode}; }

void trackBoard(DesignEvent event) { analytics().TrackEvent(event, 0, campaign().arcade ? "ARCADE" : "STORY"); }

void fadeToPlay(TWindowDisplay& windows) {
  if (PlayScreenLink* play = playScreenLink(windows.registry())) fadeToScreen(play->screen());
}

void continueGame(TWindowDisplay& windows) {
  Global& registry = windows.registry();
  TGlobalClass& context = playContext();
  context.loadGame = true;
  // A level is stored only once its play screen saves; before that the profile holds none, which means the first.
  if (context.inCampaign()) {
    ModeProgress& campaign = context.arcadeMode ? currentPlayer().arcade : currentPlayer().story;
    campaign.currentLevel = std::max(campaign.currentLevel, 1);
    // The story's last level is its finale: a conversation, the last painting and the door, with nothing to play.
    if (context.storyMode && campaign.currentLevel >= kFinaleLevel) return fadeToScreen(*registry.dialogScreen);
    // Every fifth level of a campaign is a match-3 board, which has its own screen.
    if (campaign.currentLevel % kMatch3Every == 0) {
      fadeToScreen(context.arcadeMode ? static_cast<Screen&>(*registry._match3Arcade) : *registry._match3Screen);
      return;
    }
  }
  fadeToPlay(windows);
}

void leaveForMainMenu(TWindowDisplay& windows) {
  Global& registry = windows.registry();
  Match3Link* board = match3Link(windows.registry());
  if (registry.currentSceneID() != SceneId::GAMESCREEN_ID && !board) return;
  promoPanel().RemoveAds();
  promoPanel().forceCancel();
  if (board) {
    board->saveGame();
  } else if (PlayScreenLink* play = playScreenLink(windows.registry())) {
    play->saveOnExit();
  }
  fadeToScreen(*registry._mainMenuScreen);
}

void retryCampaignLevel(TWindowDisplay& windows) {
  const Campaign played = campaign();
  const int start = played.startScore();
  ScoreManager& score = scoreManager();
  score.score = score.totalScore = start;
  if (Match3Link* board = match3Link(windows.registry())) {
    // A board keeps no score of its own in its record, so the campaign's takes the start score now: a board left
    // before its first move still continues from it.
    played.progress().score = start;
    fadeToScreen(board->screen());
    saveData().save();
  } else {
    fadeToPlay(windows);
  }
}

std::string tipLine(int& lastFunFact, int& lastTrivia) {
  const std::vector<std::string> tips = textList(playContext().arcadeMode ? "Tips_text" : "Tips_text_extras");
  if (tips.empty()) return text("W_tips_text_only");
  int& memory = RandomRange(0, 1) == 1 ? lastTrivia : lastFunFact;
  const int count = int(tips.size());
  int pick = RandomRange(0, count - 1);
  while (count >= 2 && pick == memory) pick = RandomRange(0, count - 1);
  memory = pick;
  return text("W_tips_text_only") + " " + tips[pick];
}

int progressPercent(int level, int levelCount) { return int(double(level - 1) / double(levelCount) * 100); }

std::string progressLine(int percent) {
  return text("W_current_progress") + "\n" + std::to_string(percent) + text("percent");
}

std::string scoreLine(int score) { return text("W_current_score") + "\n" + addCommas(score); }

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
