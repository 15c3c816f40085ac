// The exit question, and the windows that lead into the arcade and the story: start, continue, or start over.

#include <algorithm>

#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowActions.h"
#include "game/windows/WindowLayout.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

constexpr double kProgressX = 372;
constexpr double kScoreX = 652;
constexpr double kNumbersY = 300;
constexpr double kWarningY = 400;
constexpr double kEntryInfoY = 190;
constexpr double kExitAnswerY = 300;

// The count comes from the play context each time a window opens, so the texts built with it
// follow the number of arcade levels without being edited.
std::string arcadeCount(const TWindowDisplay& windows) {
  return std::to_string(windows.playContext().arcadeLevelCount());
}

/// The story opens with a conversation when the game has one.
void fadeToStoryStart(TWindowDisplay& windows) {
  if (DialogScreen* dialog = windows.dialogScreen()) return windows.fadeToScreen(*dialog);
  fadeToPlay(windows);
}

// Starts the arcade from the entry window. It clears the other mode's flag and leaves arcadeMode
// as it stands. The difficulty and newGame are set before the fade, so that they already hold when
// the play screen comes up.
void startArcade(TWindowDisplay& windows) {
  TGlobalClass& context = windows.playContext();
  context.storyMode = false;
  MainMenuScreen::setStarted(windows.registry(), true);
  context.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
  context.newGame = true;
  fadeToPlay(windows);
}

// The story's counterpart of startArcade: it clears arcadeMode, leaves storyMode alone, and may
// pass through the conversation before play.
void startStory(TWindowDisplay& windows) {
  TGlobalClass& context = windows.playContext();
  context.arcadeMode = false;
  MainMenuScreen::setStarted(windows.registry(), true);
  context.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
  context.newGame = true;
  fadeToStoryStart(windows);
}

/// Wipes the profile but for its name and slot, and starts the campaign from its first level.
void startOver(TWindowDisplay& windows, bool arcade) {
  // The wipe comes before the settings below, so it cannot undo any of them. It is the same for
  // both modes: `arcade` only decides which mode flag is cleared, whether the conversation is
  // rewound and where the fade leads.
  TGlobalClass& context = windows.playContext();
  windows.saveData().restartProfile();
  if (arcade) {
    context.storyMode = false;
  } else {
    context.arcadeMode = false;
    // lastScene belongs to the conversation screen, so it is put back to 0 before fadeToStoryStart
    // shows that screen; otherwise the new story would take up the old one's scene number.
    if (DialogScreen* dialog = windows.dialogScreen()) dialog->lastScene = 0;
  }
  context.newGame = true;
  // playScreenLink() can give null. This step is then passed over, and newGame alone marks the
  // campaign as new.
  if (PlayScreenLink* play = playScreenLink(windows.registry())) play->startNewCampaign();
  context.gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
  MainMenuScreen::setStarted(windows.registry(), true);
  if (arcade) return fadeToPlay(windows);
  fadeToStoryStart(windows);
}

void showExit(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  // `panel` refers to the display's own Panel, not to a local object, so the no button's action
  // can still use it after this function has returned.
  panel.open(windows.text("W_exit_title"));
  // Three buttons: the answer in a row, and the more-games page beneath it.
  panel.leftButton(windows.text("W_no_button"), Role::CANCELEXIT_BUTTON, [&panel] { panel.close(); }).y = kExitAnswerY;
  // Each button call returns the button it set up, so the height given here replaces the panel's
  // own. Yes and no share kExitAnswerY to stay level.
  panel.rightButton(windows.text("W_yes_button"), Role::CONFIRMEXIT_BUTTON, [] { platform::runtime().exit(); }).y =
      kExitAnswerY;
  panel.centreButton(windows.text("W_moregames_button"), Role::MOREGAMES_BUTTON,
                     [&windows] { windows.shellBridge().ShowMoreGames(); });
}

// Both entry windows are built here and differ in their words and in `play`. That pointer is
// copied into the button's action, while `windows` is held by reference and must outlive the
// button.
void showEntry(TWindowDisplay& windows, const std::string& title, const std::string& info,
               void (*play)(TWindowDisplay&)) {
  Panel& panel = windows.small();
  panel.open(title);
  panel.info(info);
  panel.centreButton(windows.text("T_play_text"), Role::PLAY_BUTTON, [&windows, play] { play(windows); });
  panel.closeButton();
}

void showArcadeEntry(TWindowDisplay& windows) {
  showEntry(windows, windows.text("W_arcade_title"),
            "Play " + arcadeCount(windows) + " Exciting Levels set in the mysterious world of Hollowmere", startArcade);
}

void showStoryEntry(TWindowDisplay& windows) {
  showEntry(windows, windows.text("W_story_title"), windows.text("W_story_mode"), startStory);
}

/// A campaign under way: its progress and score, with the choice of going on or starting over.
void showSaved(TWindowDisplay& windows, const std::string& title, const std::string& info, int percent, int score,
               TWindowState confirmation) {
  // Nothing is changed by opening this window: it only reads the campaign's numbers, and new game
  // leads to the `confirmation` window, where the wipe still has to be agreed to.
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  panel.open(title);
  panel.info(info);
  // The pivot is centred again after the height changes, since it is worked out from the box. With
  // a height of 120 around 190 the text keeps to 130 to 250, clear of the numbers at 300.
  widgets.large.info->y = kEntryInfoY;
  widgets.large.info->boxHeight = 120;
  widgets.large.info->centerPivot();
  // Both lines get boxes 260 wide, centred on their x: progress covers 242 to 502 and score 522 to
  // 782, which leaves 20 between them.
  for (auto [field, words, x] :
       {std::tuple{widgets.arcadePercentageText.get(), progressLine(windows, percent), kProgressX},
        std::tuple{widgets.arcadeScoreText.get(), scoreLine(windows, score), kScoreX}}) {
    field->setText(words);
    field->boxWidth = 260;
    field->centerPivot();
    field->setPosition(x, kNumbersY);
    field->visible = true;
  }
  widgets.redText->setText(windows.text("W_savegame_detected"));
  widgets.redText->setPosition(layout::kLarge.centre.x, kWarningY);
  widgets.redText->visible = true;
  panel.leftButton(windows.text("W_newgame_button"), Role::NEWGAME_BUTTON,
                   [&windows, confirmation] { windows.showWindow(confirmation); });
  panel.rightButton(windows.text("W_continue_button"), Role::CONTINUE_BUTTON, [&windows] { continueGame(windows); });
  panel.closeButton(Role::CANCEL_BUTTON, [&windows] { windows.closeAny(); });
}

void showArcadeSaved(TWindowDisplay& windows) {
  std::string info = windows.text("W_arcade_info");
  // The text carries a written 300, which gives way to the real count: with 120 levels, "300"
  // becomes "120". Only the first one is replaced, a count of another length fits too, and a text
  // without it is shown unchanged.
  if (const auto at = info.find("300"); at != std::string::npos) info.replace(at, 3, arcadeCount(windows));
  const TPlayer& player = windows.currentPlayer();
  showSaved(windows, windows.text("W_arcade_title"), info,
            progressPercent(player.arcade.currentLevel, windows.playContext().arcadeLevelCount()), player.arcade.score,
            TWindowState::CONFIRMARCADE_NEWGAME);
}

// The percentage is worked out in doubles and then cut to a whole number. In integers, any level
// below kStoryLevels would divide to 0.
void showStorySaved(TWindowDisplay& windows) {
  const TPlayer& player = windows.currentPlayer();
  // A story stored after its last board waits at its finale, which is no level of its own: it is all done.
  const int percent = std::min(int(player.story.currentLevel / double(kStoryLevels) * 100), 100);
  showSaved(windows, windows.text("W_story_title"), windows.text("W_story_mode"), percent, player.story.score,
            TWindowState::CONFIRMSTORY_NEWGAME);
}

/// Starting over wipes the whole profile, so the question says so.
void showConfirmation(TWindowDisplay& windows, Role confirm, bool arcade, TWindowState back) {
  Panel& panel = windows.small();
  panel.open(windows.text("W_confirmation_title"));
  panel.info("Do you really want to start a New Game?\nThis can't be undone.");
  panel.leftButton(windows.text("W_newgame_button"), confirm, [&windows, arcade] { startOver(windows, arcade); });
  // `back` is a window on the large panel, so opening it does not reuse the small one, and the
  // question has to be hidden here first.
  panel.rightButton(windows.text("W_cancel_button"), Role::CANCEL_BUTTON, [&windows, &panel, back] {
    panel.hide();
    windows.showWindow(back);
  });
}

// Each row pairs a state with the function that builds its window. The two confirmations share one
// function that needs more arguments than a row passes, so small lambdas supply them.
constexpr WindowRow kWindows[] = {
    {TWindowState::EXIT_WINDOW, showExit},
    {TWindowState::SHOWARCADE_NO_SAVE, showArcadeEntry},
    {TWindowState::SHOWSTORY_NO_SAVE, showStoryEntry},
    {TWindowState::SHOWARCADE_SAVED, showArcadeSaved},
    {TWindowState::SHOWSTORY_SAVED, showStorySaved},
    {TWindowState::CONFIRMARCADE_NEWGAME,
     [](TWindowDisplay& windows) {
       // The mode and the window to go back to must agree: `true` makes startOver begin the
       // arcade, and cancel returns to the arcade's saved window.
       showConfirmation(windows, Role::CONFIRM_ARCADE_NEWGAME_BUTTON, true, TWindowState::SHOWARCADE_SAVED);
     }},
    {TWindowState::CONFIRMSTORY_NEWGAME,
     [](TWindowDisplay& windows) {
       showConfirmation(windows, Role::CONFIRM_STORY_NEWGAME_BUTTON, false, TWindowState::SHOWSTORY_SAVED);
     }},
};

}  // namespace

// The span only points at kWindows, which lives as long as the program, so it can be kept.
std::span<const WindowRow> campaignWindows() { return kWindows; }

}  // namespace game
