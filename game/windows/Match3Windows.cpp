// The windows of a match-3 board: the rules that open it, the story's summary and failure, and skipping a board,
// with where a skipped board leads.

#include <algorithm>

#include "game/match3/Match3MiniGame.h"
#include "game/match3/Match3MiniGameArcade.h"
#include "game/model/Achievement.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowActions.h"
#include "game/windows/WindowLayout.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {
namespace {

constexpr double kProgressX = 372;
constexpr double kScoreX = 652;
constexpr double kNumbersY = 172;
constexpr double kBonusY = 242;
constexpr double kTipY = 396;
constexpr double kTipHeight = 120;
constexpr double kStarsLineY = 306;
constexpr int kStoryLastLevel = 75;
constexpr double kWayOnY = 450;

Match3MiniGame& story(TWindowDisplay& windows) { return *windows.storyMatch3(); }
Match3MiniGameArcade& arcade(TWindowDisplay& windows) { return *windows.arcadeMatch3(); }
bool inArcade(const TWindowDisplay& windows) { return windows.playContext().arcadeMode; }

/// The rules, and in the arcade the three targets and the moves.
std::string rulesText(TWindowDisplay& windows) {
  const std::string task = inArcade(windows) ? "- In this level, you need to match _X_, _Y_ and _Z_ within _A_ moves!"
                                             : "- In this level, you need to find diary page!";
  std::string rules =
      "It's time for MATCH-3 Minigame!\nHow to play:\n- Swap to make matches of 3 or more similar items!\n"
      "- Match 4 items or more to receive huge bonus!\n" +
      task + "\n\nGood Luck!";
  if (!inArcade(windows)) return rules;
  const Match3MiniGameArcade& board = arcade(windows);
  const ArcadeTargets::List& targets = board.targets()->list();
  const auto fill = [&rules](const std::string& mark, const std::string& words) {
    if (const auto at = rules.find(mark); at != std::string::npos) rules.replace(at, mark.size(), words);
  };
  const char* marks[] = {"_X_", "_Y_", "_Z_"};
  for (int k = 0; k < ArcadeTargets::kCount; ++k) {
    fill(marks[k],
         std::to_string(targets[k].total) + " " + windows.text("Match3_Items_" + std::to_string(targets[k].type)));
  }
  fill("_A_", " " + std::to_string(board.totalMoveLeft()));
  return rules;
}

void skipBoard(TWindowDisplay& windows);

void showStart(TWindowDisplay& windows) {
  Panel& panel = windows.large();
  panel.open("MINI GAME");
  panel.info(rulesText(windows));
  panel.leftButton(windows.text("W_skip_button"), Role::SKIP_BUTTON,
                   [&windows] { windows.showWindow(TWindowState::CONFIRM_SKIP); });
  panel.rightButton(windows.text("W_start_button"), Role::START_BUTTON, [&panel] { panel.close(); });
  trackBoard(windows, DesignEvent::EVENT_START_MATCH3);
  story(windows).skipMatch3 = false;
}

/// A story board's summary has the way back to the menu below its ways on, and its text clear of them.
void menuBelowWaysOn(TWindowDisplay& windows) {
  windows.widgets().large.info->y = kTipY - 26;
  windows.large().centreButton(windows.text("W_main_menu_button"), Role::MAINMENU_BUTTON,
                               [&windows] { leaveForMainMenu(windows); });
}

/// A lost story board's summary has its two ways on side by side above the menu, and the failed window that it gives
/// way to keeps them so.
void layOutLostBoard(TWindowDisplay& windows) {
  const PanelWidgets& large = windows.widgets().large;
  large.left->setPosition(layout::kLarge.centre.x - layout::kLarge.buttonSpread, kWayOnY);
  large.right->setPosition(layout::kLarge.centre.x + layout::kLarge.buttonSpread, kWayOnY);
  menuBelowWaysOn(windows);
}

void showConfirmSkip(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  const PanelWidgets& beneath = windows.widgets().large;
  const bool fromStart = beneath.right && beneath.right->idx == Role::START_BUTTON;
  const bool menuBelow =
      !fromStart && beneath.centre && beneath.centre->visible && beneath.centre->idx == Role::MAINMENU_BUTTON;
  panel.open(windows.text("W_skipgame_title"));
  panel.info(windows.text(inArcade(windows) ? "W_skipgame_info" : "W_skipgame_info_story"));
  panel.leftButton(windows.text("W_skip_button"), Role::YES_BUTTON, [&windows] { skipBoard(windows); });
  panel.rightButton(windows.text("W_cancel_button"), Role::CANCEL_BUTTON, [&windows, &panel, fromStart, menuBelow] {
    panel.close();
    if (fromStart) {
      windows.showWindow(TWindowState::MATCH3_START);
      return;
    }
    windows.showWindow(inArcade(windows) ? TWindowState::ARCADE_LEVEL_FAILED : TWindowState::STORY_LEVEL_FAILED);
    if (menuBelow) layOutLostBoard(windows);
  });
  trackBoard(windows, DesignEvent::EVENT_SKIP_MATCH3);
}

/// The story goes on at the level after the skipped one, through what comes before that level.
void skipStoryBoard(TWindowDisplay& windows) {
  TGlobalClass& context = windows.playContext();
  TPlayer& player = windows.currentPlayer();
  Match3MiniGame& board = story(windows);
  const int skipped = context.currentLevelStory;
  board.skipMatch3 = true;
  player.match3Story.level = ++board.match3Level;
  player.story.currentLevel = ++context.currentLevelStory;
  windows.saveData().save();
  // A journal board still breaks its box open; any other goes on as a finished level does, to the painting, the
  // conversation or the next scene that comes before the next level.
  if (std::ranges::count(Match3MiniGame::levelAr, skipped) > 0 && skipped < kStoryLastLevel) {
    // The box breaks open over the windows' dimmer, and its page leads to the summary.
    windows.hideAllWindow(SceneId::GAMESCREEN_ID);
    const std::shared_ptr<platform::Quad>& dimmer = windows.widgets()._blackScreen;
    windows.screenLayer().removeChild(*dimmer);
    windows.screenLayer().addChild(dimmer);
    dimmer->visible = true;
    windows.hideTutorial();
    windows.hideArrow();
    board.tweenBox();
  } else if (PlayScreenLink* play = playScreenLink(windows.registry())) {
    play->onLevelComplete();
  }
}

/// The arcade goes on at the next level with the score that the skipped one began with.
void skipArcadeBoard(TWindowDisplay& windows) {
  TGlobalClass& context = windows.playContext();
  TPlayer& player = windows.currentPlayer();
  if (context.currentLevelArcade >= context.arcadeLevelCount()) {
    windows.hideAllWindow(SceneId::GAMESCREEN_ID);
    windows.undim();
    windows.achievements().arcadeCompleted(arcade(windows).scope(),
                                           [&windows] { windows.showWindow(TWindowState::ARCADE_COMPLETE_ALL); });
  } else {
    ++context.currentLevelArcade;
    ScoreManager& score = windows.scoreManager();
    score.score = score.totalScore = player.initScore;
    player.match3Arcade.level = ++arcade(windows).match3Level;
    if (PlayScreenLink* play = playScreenLink(windows.registry())) play->onLevelComplete();
  }
  windows.saveData().save();
}

void skipBoard(TWindowDisplay& windows) {
  TPlayer& player = windows.currentPlayer();
  player.match3Story.started = player.match3Arcade.started = false;
  story(windows).lastPlayBox = Match3MiniGame::lastPlayBoxOf(windows.playContext().currentLevelStory);
  windows.small().close();
  if (inArcade(windows)) {
    skipArcadeBoard(windows);
  } else {
    skipStoryBoard(windows);
  }
}

/// A tip from the story's own list, drawn over that same list.
std::string tipText(const TWindowDisplay& windows) {
  const std::vector<std::string> tips = windows.textList("Tips_text_story");
  if (tips.empty()) return windows.text("W_tips_text_only");
  return windows.text("W_tips_text_only") + " " + tips[RandomRange(0, static_cast<int>(tips.size()) - 1)];
}

/// The story board's summary, won or lost: progress, score and the energy bonus of this game, and a star.
void showStoryResult(TWindowDisplay& windows, bool won) {
  // One save, of the finished board with the star that the summary shows.
  const TSaveGame::Together together(windows.saveData());
  TGlobalClass& context = windows.playContext();
  TPlayer& player = windows.currentPlayer();
  Match3MiniGame& board = story(windows);
  WindowWidgets& widgets = windows.widgets();
  trackBoard(windows, won ? DesignEvent::EVENT_COMPLETE_MATCH3 : DesignEvent::EVENT_LOSE_MATCH3);
  if (won) {
    if (!board.skipMatch3) ++context.currentLevelStory;
    player.story.score = windows.scoreManager().totalScore;
    player.story.currentLevel = context.currentLevelStory;
    player.forceNewGameStory = true;
    player.story.bonusLevel = false;
    windows.saveData().save();
  }
  Panel& panel = windows.large();
  panel.open(windows.text("W_summary_title"));
  panel.info(won ? tipText(windows) : windows.text("W_match3_failed"));
  widgets.large.info->boxHeight = kTipHeight;
  widgets.large.info->centerPivot();
  placeLine(*widgets.storyPercentageText,
            progressLine(windows, progressPercent(context.currentLevelStory, kStoryLevels)), kProgressX, kNumbersY,
            260);
  placeLine(*widgets.storyScoreText, scoreLine(windows, windows.scoreManager().totalScore), kScoreX, kNumbersY, 260);
  placeLine(*widgets.storyBonusScoreText,
            windows.text("W_bonus_score") + "\n" + addCommas(won ? board.convertedBonus() : 0), layout::kLarge.centre.x,
            kBonusY, 400);
  // A won board goes on to the next level, a lost one is skipped or tried again.
  if (won) {
    panel
        .rightButton(windows.text("W_next_level_button"), Role::NEXT_LEVEL,
                     [&windows] {
                       if (PlayScreenLink* play = playScreenLink(windows.registry())) play->onLevelComplete();
                     })
        .setPosition(layout::kLarge.centre.x, kWayOnY);
    menuBelowWaysOn(windows);
  } else {
    panel.leftButton(windows.text("W_skip_button"), Role::SKIP_BUTTON,
                     [&windows] { windows.showWindow(TWindowState::CONFIRM_SKIP); });
    panel.rightButton("TRY AGAIN", Role::CONTINUE_STORY_FAILED, [&windows] { retryCampaignLevel(windows); });
    layOutLostBoard(windows);
  }
  // The star reward writes its line here once the window is up.
  widgets.starEarnedInfo->visible = false;
  widgets.starEarnedInfo->setPosition(layout::kLarge.centre.x, kStarsLineY);
  if (!board.skipMatch3) windows.starReward().rewardLevel(context.currentLevelStory, "M3 Story");
}

constexpr WindowRow kWindows[] = {
    {TWindowState::MATCH3_START, showStart},
    {TWindowState::CONFIRM_SKIP, showConfirmSkip},
    {TWindowState::MATCH3_COMPLETE, [](TWindowDisplay& windows) { showStoryResult(windows, true); }},
    {TWindowState::MATCH3_FAILED, [](TWindowDisplay& windows) { showStoryResult(windows, false); }},
};

}  // namespace

std::span<const WindowRow> match3Windows() { return kWindows; }

}  // namespace game
