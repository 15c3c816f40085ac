// The pause: a tip, the sound and relax switches, back to the menu or back to play.

#include "game/match3/Match3Link.h"
#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowActions.h"

namespace game {
namespace {

// Centre height and box height of the tip; they replace what the panel's own info placement gives
// it.
constexpr double kTipY = 370;
constexpr double kTipHeight = 170;

// The caption names the present state, not what a press would do: `on` true gives the text of
// W_on_button.
std::string onOff(const TWindowDisplay& windows, bool on) { return windows.text(on ? "W_on_button" : "W_off_button"); }

// The panel hides its own texts and buttons and the dimmer. The sound and relax switches are no
// part of it, so they are hidden one by one here; left out, they would stay over the resumed game.
void hidePause(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  windows.large().close();
  for (platform::DisplayObject* part :
       parts(widgets.soundText, widgets.soundButton, widgets.relaxText, widgets.relaxButton)) {
    part->visible = false;
  }
}

void showPause(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  TGlobalClass& context = windows.playContext();
  Panel& panel = windows.large();
  panel.open(windows.text("W_pause_game_title"));
  panel.info(context.gameMode == GameMode::MEMORY_MODE ? windows.text("W_tips_memory")
                                                       : tipLine(windows, windows.lastFunFact, windows.lastTrivia));
  // The box height changes first and the pivot is centred again after it, so that `y` places the
  // middle of the new box.
  widgets.large.info->boxHeight = kTipHeight;
  widgets.large.info->centerPivot();
  widgets.large.info->y = kTipY;
  panel.leftButton(windows.text("W_main_menu_button"), Role::MAINMENU_BUTTON,
                   [&windows] { leaveForMainMenu(windows); });
  // The window goes before the game runs on. A match-3 board is asked first. The play screen is
  // resumed only while its scene is current, because the lookup finds it among the game's screens
  // whichever of them is showing.
  panel.rightButton(windows.text("W_resume_button"), Role::RESUME_BUTTON, [&windows] {
    hidePause(windows);
    if (Match3Link* board = match3Link(windows.registry())) {
      board->resumeGame();
    } else if (PlayScreenLink* play = playScreenLink(windows.registry());
               play && windows.registry().currentSceneID() == SceneId::GAMESCREEN_ID) {
      play->resumeGame();
    }
  });
  widgets.soundText->visible = widgets.soundButton->visible = true;
  // Mute is the opposite of what the switch shows: muted gives the off caption, here and after
  // each press.
  widgets.soundButton->_text->setText(onOff(windows, !windows.registry().Mute()));
  windows.assign(*widgets.soundButton, Role::SOUND_BUTTON, [&windows, &widgets] {
    windows.registry().SetMute(!windows.registry().Mute());
    widgets.soundButton->_text->setText(onOff(windows, !windows.registry().Mute()));
  });
  windows.assign(*widgets.relaxButton, Role::RELAX_BUTTON, [&windows, &widgets] {
    TGlobalClass& context = windows.playContext();
    context.relaxModeOn = !context.relaxModeOn;
    // The new value goes both to the running context and to the save data, so the two stay equal.
    windows.saveData().setRelaxMode(context.relaxModeOn);
    widgets.relaxButton->_text->setText(onOff(windows, context.relaxModeOn));
  });
  // The clock is stopped under the same scene test that the resume button uses to start it again.
  if (windows.registry().currentSceneID() == SceneId::GAMESCREEN_ID) {
    if (PlayScreenLink* play = playScreenLink(windows.registry())) play->pauseGame();
  }
  // Relax mode is for the campaigns only.
  widgets.relaxText->visible = widgets.relaxButton->visible = context.inCampaign();
}

constexpr WindowRow kWindows[] = {
    {TWindowState::PAUSE_GAME, showPause},
};

}  // namespace

// The span points into a constant table with static storage, so it stays valid for the caller.
std::span<const WindowRow> pauseWindows() { return kWindows; }

}  // namespace game
