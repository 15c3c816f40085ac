// What a level ends in: its summary, its failure, the end of a free mode's time or of its scenes, and the end of the
// arcade. The campaign summaries store the next level before the player chooses where to go.

#include "game/match3/Match3Link.h"
#include "game/model/ConstClass.h"
#include "game/model/Numbers.h"
#include "game/model/ScoreManager.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowActions.h"
#include "game/windows/WindowLayout.h"

namespace game {
namespace {

// The progress and score lines share one height and stand side by side; the bonus, the star line
// and the tip follow below them, at 242, 306 and 396.
constexpr double kProgressX = 372;
constexpr double kScoreX = 652;
constexpr double kNumbersY = 172;
constexpr double kBonusY = 242;
constexpr double kStarsLineY = 306;
constexpr double kTipY = 396;
constexpr double kTipHeight = 120;
constexpr double kCompactScoreY = 420;
constexpr double kScoreBoardY = 566;
constexpr double kEndScoreY = 250;

/// The score boards of the shell, while it offers them.
void showScoreBoards(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  // When the shell does not offer score boards, the buttons are neither shown nor given actions
  // here.
  if (!windows.playContext().EnableLeaderboardBtn) return;
  // Worked out at each press, so the score sent is the one of that moment. Story is tested before
  // arcade, and whatever is neither counts as extras, which take the running total instead of a
  // campaign's stored score. The buttons' actions keep copies of this function, because they
  // outlive the call.
  const auto board = [&windows] {
    const TGlobalClass& context = windows.playContext();
    if (context.storyMode) return std::pair{std::string("StoryHighscore"), windows.currentPlayer().story.score};
    if (context.arcadeMode) return std::pair{std::string("ArcadeHighscore"), windows.currentPlayer().arcade.score};
    return std::pair{std::string("ExtrasHighscore"), windows.scoreManager().totalScore};
  };
  for (TNonStateButton* button : {widgets.leaderBoardBtn.get(), widgets.submitScoreBtn.get()}) {
    button->y = kScoreBoardY;
    button->visible = true;
  }
  windows.assign(*widgets.leaderBoardBtn, Role::LEADERBOARD_BUTTON,
                 [&windows, board] { windows.shellBridge().DisplayScoreboard(board().first); });
  // The score is handed over before the board is asked for, and both calls use the same board
  // name.
  windows.assign(*widgets.submitScoreBtn, Role::SUBMIT_SCORE_BUTTON, [&windows, board] {
    const auto [id, score] = board();
    windows.shellBridge().SubmitScore(id, score);
    windows.shellBridge().DisplayScoreboard(id);
  });
}

// Does nothing when the game has no play screen.
void nextLevel(TWindowDisplay& windows) {
  if (PlayScreenLink* play = playScreenLink(windows.registry())) play->onLevelComplete();
}

// The campaigns go on as the free modes do, and then also take down the advertisement and cancel
// the promotion panel.
void nextCampaignLevel(TWindowDisplay& windows) {
  nextLevel(windows);
  windows.promoPanel().RemoveAds();
  windows.promoPanel().forceCancel();
}

// `title` is a key into the text table, not the words themselves.
void showFreeSummary(TWindowDisplay& windows, const char* title) {
  Panel& panel = windows.small();
  panel.open(windows.text(title));
  panel.info("Score : " + addCommas(windows.scoreManager().totalScore));
  // Opening a window sets the small panel's info text back to its usual size, so this larger size
  // lasts for this window alone. It must be set here, after that reset.
  windows.widgets().small.info->style.fontSize = layout::kLargeScoreSize - 4;
  panel.centreButton(windows.text("W_next_level_button"), Role::NEXT_LEVEL, [&windows] { nextLevel(windows); });
  showScoreBoards(windows);
}

/// The end of a free mode's game, by its clock or by its last scene: the score, and the way back to the menu.
void showGameOver(TWindowDisplay& windows, const char* title) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  // The panel's title carries the score and is moved down to 250, while the separate notice line
  // takes the title's usual place with the headline. The move has to follow `open`, which puts the
  // title back at its own height.
  panel.open(windows.text("W_score_text_only") + " " + std::to_string(windows.scoreManager().totalScore));
  widgets.large.title->y = kEndScoreY;
  widgets.notifMenu->setText(windows.text(title));
  widgets.notifMenu->y = layout::kLarge.titleY;
  widgets.notifMenu->visible = true;
  panel.centreButton(windows.text("W_main_menu_button"), Role::MAINMENU_BUTTON,
                     [&windows] { leaveForMainMenu(windows); });
  windows.promoPanel().checkConnection();
  // The game is over, so it is no longer marked as started.
  MainMenuScreen::setStarted(windows.registry(), false);
}

/// The first unlock that a finished free mode earns, at the challenging difficulty.
void unlockByFinishing(const TWindowDisplay& windows) {
  const TGlobalClass& context = windows.playContext();
  TPlayer& player = windows.currentPlayer();
  // Other difficulties earn nothing. Classic opens memory and memory opens survival, one step for
  // each finished game. An unlock that the player already holds is skipped, so its "just unlocked"
  // flag is not raised a second time.
  if (context.gameDifficulty != Difficulty::CHALLENGE_DIFFICULTY) return;
  if (context.gameMode == GameMode::CLASSIC_MODE && !player.memoryUnlock) {
    windows.playContext().memoryJustUnlocked = player.memoryUnlock = true;
  } else if (context.gameMode == GameMode::MEMORY_MODE && !player.survivalUnlock) {
    windows.playContext().survivalJustUnlocked = player.survivalUnlock = true;
  }
}

/// Stores the level that comes next as the campaign's, with the score it starts from.
void advance(const TWindowDisplay& windows, const Campaign& played) {
  // The total must already hold the time bonus, because it is stored both as the campaign's score
  // and as the score the next level starts from. The callers therefore add the bonus first.
  const int score = windows.scoreManager().totalScore;
  played.startScore() = score;
  // The accessor gives a reference, so the campaign's own counter rises: from 4 it becomes 5, and
  // 5 is then stored as the current level. A second call for the same win would skip a level.
  ++played.counter();
  ModeProgress& progress = played.progress();
  progress.score = score;
  progress.currentLevel = played.counter();
  played.forceNewGame() = true;
  progress.bonusLevel = false;
  windows.saveData().save();
}

// A match-3 board has its own bonus, which the summary reads from the board, so the play screen is
// left alone in that mode.
void addTimeBonus(TWindowDisplay& windows) {
  if (windows.playContext().gameMode == GameMode::MATCH3_MODE) return;
  if (PlayScreenLink* play = playScreenLink(windows.registry())) play->setBonusScore();
}

// Steps run in a fixed order: the bonus enters the total, the campaign advances and is saved, and
// only then are the lines written. The player can therefore leave from this window by either
// button without losing the level just won.
void showCampaignSummary(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  const Campaign played = campaign(windows);
  if (played.arcade && match3Link(windows.registry())) trackBoard(windows, DesignEvent::EVENT_COMPLETE_MATCH3);
  // The pause switches are built for the game scene alone, so each is tested before it is hidden.
  for (platform::DisplayObject* part :
       parts(widgets.soundText, widgets.soundButton, widgets.relaxText, widgets.relaxButton)) {
    if (part) part->visible = false;
  }
  addTimeBonus(windows);
  advance(windows, played);
  Panel& panel = windows.large();
  panel.open(windows.text("W_summary_title"));
  // Read after the bonus was added, so the score line includes it.
  const int total = windows.scoreManager().totalScore;
  // Each campaign has its own set of text fields; `played` picks the set to write and place.
  ExtendTextField& progress = played.arcade ? *widgets.arcadePercentageText : *widgets.storyPercentageText;
  ExtendTextField& score = played.arcade ? *widgets.arcadeScoreText : *widgets.storyScoreText;
  // `advance` has raised the counter by now, so the percentage takes in the level just finished.
  placeLine(progress, progressLine(windows, progressPercent(played.counter(), played.levelCount())), kProgressX,
            kNumbersY, 260);
  placeLine(score, scoreLine(windows, total), kScoreX, kNumbersY, 260);
  const PlayScreenLink* play = playScreenLink(windows.registry());
  const Match3Link* board = match3Link(windows.registry());
  // A board's converted bonus goes first, then the play screen's time bonus, and 0 when neither
  // exists. A bonus of 0 gets no line, nor does one in express mode.
  const int bonus = board ? board->convertedBonus() : play ? play->bonusScore() : 0;
  if (windows.playContext().gameMode != GameMode::EXPRESS_MODE && bonus > 0) {
    placeLine(played.arcade ? *widgets.arcadeBonusScoreText : *widgets.storyBonusScoreText,
              windows.text("W_bonus_score") + "\n" + addCommas(bonus), layout::kLarge.centre.x, kBonusY, 400);
  }
  showScoreBoards(windows);
  panel.leftButton(windows.text("W_main_menu_button"), Role::MAINMENU_BUTTON,
                   [&windows] { leaveForMainMenu(windows); });
  panel.rightButton(windows.text("W_next_level_button"), Role::NEXT_LEVEL, [&windows] { nextCampaignLevel(windows); });
  panel.info(windows.playContext().gameMode == GameMode::MEMORY_MODE
                 ? windows.text("W_tips_memory")
                 : tipLine(windows, windows.lastFunFact, windows.lastTrivia));
  // Same order as in the pause window: height, pivot, then place, so that the shorter box of 120
  // is centred at 396.
  widgets.large.info->boxHeight = kTipHeight;
  widgets.large.info->centerPivot();
  widgets.large.info->y = kTipY;
  // The star reward writes its line here once the window is up.
  widgets.starEarnedInfo->visible = false;
  widgets.starEarnedInfo->setPosition(layout::kLarge.centre.x, kStarsLineY);
  windows.saveData().save();
  // Clears the flag of the running context; `advance` has cleared the one in the saved progress.
  windows.playContext().bonusLevel = false;
}

void showCompactSummary(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  const Campaign played = campaign(windows);
  if (widgets.soundText) widgets.soundText->visible = widgets.soundButton->visible = false;
  // The same order as in the full summary: were the campaign advanced first, the next level would
  // start from a score without the bonus.
  addTimeBonus(windows);
  advance(windows, played);
  Panel& panel = windows.large();
  panel.open(windows.text("W_summary_title"));
  // One line with the running total stands in for the progress, score and bonus lines of the full
  // summary. It has text fields of its own, so the full summary's layout is not disturbed.
  placeLine(played.arcade ? *widgets.arcadeBonusScoreTextSmall : *widgets.storyBonusScoreTextSmall,
            windows.text("W_current_score") + " " + addCommas(windows.scoreManager().totalScore),
            layout::kLarge.centre.x, kCompactScoreY, 500);
  panel.leftButton(windows.text("W_main_menu_button"), Role::MAINMENU_BUTTON,
                   [&windows] { leaveForMainMenu(windows); });
  panel.rightButton(windows.text("W_next_level_button"), Role::NEXT_LEVEL, [&windows] { nextCampaignLevel(windows); });
  windows.promoPanel().checkConnection();
  // Set together with the connection check; the Next button takes the advertisement down again
  // through `nextCampaignLevel`.
  windows.promoPanel().reshowAds = true;
  windows.saveData().save();
}

// Nothing is advanced or saved here: the counter still names the failed level, and the percentage
// is the one from before it. The title comes ready made, because one caller looks it up and the
// other passes the words.
void showFailed(TWindowDisplay& windows, const std::string& title) {
  WindowWidgets& widgets = windows.widgets();
  const Campaign played = campaign(windows);
  Panel& panel = windows.large();
  panel.open(title);
  panel.info(windows.text("W_arcade_level_failed_info"));
  // This window moves its texts from the summary's heights: the info up by 20 to 376, the two
  // number lines down by 40 to 212.
  widgets.large.info->y = kTipY - 20;
  ExtendTextField& progress = played.arcade ? *widgets.arcadePercentageText : *widgets.storyPercentageText;
  ExtendTextField& score = played.arcade ? *widgets.arcadeScoreText : *widgets.storyScoreText;
  placeLine(progress, progressLine(windows, progressPercent(played.counter(), played.levelCount())), kProgressX,
            kNumbersY + 40, 260);
  placeLine(score, scoreLine(windows, windows.scoreManager().totalScore), kScoreX, kNumbersY + 40, 260);
  // A match-3 board may be skipped instead of left for the menu.
  if (match3Link(windows.registry())) {
    if (played.arcade) trackBoard(windows, DesignEvent::EVENT_LOSE_MATCH3);
    // Skipping asks for confirmation in a window of its own before anything happens to the level.
    panel.leftButton(windows.text("W_skip_button"), Role::SKIP_BUTTON,
                     [&windows] { windows.showWindow(TWindowState::CONFIRM_SKIP); });
  } else {
    panel.leftButton(windows.text("W_main_menu_button"), Role::MAINMENU_BUTTON,
                     [&windows] { leaveForMainMenu(windows); });
  }
  // The role tells the two campaigns apart, though the action is the same for both.
  panel.rightButton(windows.text("W_try_again_button"),
                    played.arcade ? Role::CONTINUE_ARCADE_FAILED : Role::CONTINUE_STORY_FAILED,
                    [&windows] { retryCampaignLevel(windows); });
}

void showArcadeDone(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  panel.open(windows.text("W_congrats_title"));
  panel.info(windows.text("W_arcade_complete_all"));
  widgets.large.info->y = kTipY - 20;
  // The summary's score field is used again here, in the middle and wider. That does no harm,
  // since the summary and the failure window place it anew whenever they open.
  placeLine(*widgets.arcadeScoreText,
            windows.text("W_final_score_text_only") + "\n" + std::to_string(windows.scoreManager().totalScore),
            layout::kLarge.centre.x, kEndScoreY, 400);
  panel.centreButton(windows.text("W_main_menu_button"), Role::MAINMENU_BUTTON,
                     [&windows] { leaveForMainMenu(windows); });
  // Raised only while the player still lacks survival, so finishing the arcade again does not
  // announce it twice.
  if (!windows.currentPlayer().survivalUnlock) windows.playContext().survivalJustUnlocked = true;
  MainMenuScreen::setStarted(windows.registry(), false);
  // The campaign's end is saved as the window shows it, whichever way its last level ended: leaving a finished board
  // saves nothing, and a crash here would bring that board back to be played again.
  TPlayer& player = windows.currentPlayer();
  // This window does not call `advance`, so the final total is put into the profile here, ahead of
  // the save.
  player.arcade.score = windows.scoreManager().totalScore;
  player.match3Arcade.started = false;
  windows.saveData().save();
}

// A row holds a state and a function that takes the windows alone. Functions that need a title as
// well are wrapped in lambdas without captures, which still fit a constant table.
constexpr WindowRow kWindows[] = {
    {TWindowState::LEVEL_COMPLETE, [](TWindowDisplay& windows) { showFreeSummary(windows, "W_summary_title"); }},
    {TWindowState::BONUS_LEVEL_COMPLETE,
     [](TWindowDisplay& windows) { showFreeSummary(windows, "W_completed_title"); }},
    {TWindowState::TIMES_UP, [](TWindowDisplay& windows) { showGameOver(windows, "W_timesup_title"); }},
    {TWindowState::CONGRATULATIONS,
     [](TWindowDisplay& windows) {
       // The unlock is granted before the window is laid out, and only for this state: running out
       // of time shows the same window without it.
       unlockByFinishing(windows);
       showGameOver(windows, "W_congrats_title");
     }},
    {TWindowState::ARCADE_LEVEL_COMPLETE, showCampaignSummary},
    {TWindowState::STORY_LEVEL_COMPLETE, showCampaignSummary},
    {TWindowState::ARCADE_LEVEL_COMPLETE_ADS, showCompactSummary},
    {TWindowState::STORY_LEVEL_COMPLETE_ADS, showCompactSummary},
    {TWindowState::ARCADE_LEVEL_FAILED,
     [](TWindowDisplay& windows) { showFailed(windows, windows.text("W_arcade_level_failed")); }},
    {TWindowState::STORY_LEVEL_FAILED, [](TWindowDisplay& windows) { showFailed(windows, "LEVEL FAILED"); }},
    {TWindowState::ARCADE_COMPLETE_ALL, showArcadeDone},
};

}  // namespace

std::span<const WindowRow> resultWindows() { return kWindows; }

}  // namespace game
