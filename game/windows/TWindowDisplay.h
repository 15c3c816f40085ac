// The window layer: one set of panels, buttons and texts over every screen, on which each window is laid out when it
// opens. A window is a state id (TWindowState.h) and a short function in the file of its family, which says what the
// window shows and what each of its buttons does:
//
//   CampaignWindows.cpp  exit, arcade and story entry, new-game confirmations
//   ProfileWindows.cpp   the profile list, creating and deleting a profile, a name already taken
//   ModeWindows.cpp      free-play new game or continue, find mode, difficulty, unlock notices
//   ExtrasWindow.cpp     the extras and the star purchase
//   PauseWindow.cpp      pause
//   ResultWindows.cpp    level summaries, failures, time up, all done
//   HelpWindows.cpp      help pages, how to play, the memorise countdown, the bonus-level notice
//   Match3Windows.cpp    a match-3 board's rules, the story board's summary and failure, skipping a board
//   JournalWindows.cpp   the journal's pages, and the studio's other games
//
// A window function reads the game's parts through the layer it is handed, `windows.playContext()`, `windows.text(key)`
// and the like, so that it works on the game that made the layer. Screens reach the layer through their own
// `windows()`. Taps on a window never reach what lies beneath: while one is open the dimmer under its panel takes every
// touch that misses the window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/runtime/RegistryView.h"
#include "game/runtime/Role.h"
#include "game/runtime/SceneId.h"
#include "game/windows/Panel.h"
#include "game/windows/TWindowState.h"
#include "game/windows/TutorialOverlay.h"
#include "game/windows/WindowWidgets.h"
#include "platform/core/Scope.h"

namespace game {

class ExtendTextField;
class Global;
class TNonStateButton;
class TWindowDisplay;

/// A window: the state that names it, and the function that lays it out and gives its buttons their actions.
struct WindowRow {
  TWindowState state;
  void (*show)(TWindowDisplay& windows);
};

/// The window functions read the game's parts through the layer's view of its registry.
class TWindowDisplay : public RegistryView {
 public:
  /// Starts loading the window pictures and the tutorial into `registry`'s lasting store. `Global::windowLoaded` tells
  /// when they are in.
  explicit TWindowDisplay(Global& registry);
  ~TWindowDisplay();
  TWindowDisplay(const TWindowDisplay&) = delete;
  TWindowDisplay& operator=(const TWindowDisplay&) = delete;

  /// The window functions reach the registry's own operations through the layer they are handed.
  using RegistryView::registry;

  /// Raises the shared widgets above what the screen has built, and builds the screen's own: the lists and the name
  /// input for the main menu, the pause switches and score-board buttons for the play screens.
  void initializeWindow(SceneId scene);
  /// Hides the panels, before `Kill` when the screen ends.
  void hideAllWindow(SceneId scene);
  /// Destroys the screen's own widgets. Until the next `initializeWindow` no window button acts.
  void Kill(SceneId scene);

  /// Opens a window. A state without a window of its own only becomes the active one.
  void showWindow(TWindowState state);
  /// Draws a text afresh.
  void reloadText(ExtendTextField& field);

  /// A window is open: the dimmer shows.
  [[nodiscard]] bool windowOpen() const;
  /// The pause window is up on a play screen.
  [[nodiscard]] bool pauseWindowOpen() const;
  /// Where on the screen layer to put what should lie over the scene but under any window.
  [[nodiscard]] int indexBelowWindows() const;

  /// The memorise countdown's line while it runs: the whole seconds left, counting the one under way.
  void showMemorizeSeconds(double secondsLeft);
  /// The memorise countdown's line with this number of seconds.
  void showMemorizeCount(int seconds);
  /// Closes the memorise countdown, as when its time is up.
  void closeMemorizeWindow();

  // The guided tutorials.
  void showTutorial(int dialogueSet, int dialogueIdx, double x = 400, double y = 200, int avaIdx = 0);
  /// The journal tutorial's current line.
  void startDialog();
  void showArrow(double x, double y, bool reverse = false);
  void hideArrow();
  void hideTutorial();
  /// The journal tutorial has not reached its last line: the scene takes no taps.
  [[nodiscard]] bool tutorialOnEarlyLine() const;

  // For the window functions.

  [[nodiscard]] WindowWidgets& widgets() { return widgets_; }
  [[nodiscard]] Panel& large() { return large_; }
  [[nodiscard]] Panel& small() { return small_; }
  [[nodiscard]] TutorialOverlay& tutorial() { return tutorial_; }
  /// Gives a button its role and what a tap on it does, in place of what it did before.
  void assign(TNonStateButton& button, Role role, std::function<void()> action);
  /// What a tap on a list row does with the row's value.
  void onRowChosen(std::function<void(int value)> action) { rowAction_ = std::move(action); }
  /// The closing that every window without its own close shares: hides whichever panel is open, and the dimmer.
  void closeAny();
  /// Hides what lies on the large panel besides its own texts and buttons: headings, lists, score lines.
  void hideLargeCompanions();
  /// Shows the dimmer just under a panel.
  void dimBelow(const platform::DisplayObject& panel);
  void undim();

  TWindowState activeState = TWindowState::NONE;

  // What single windows remember for the whole run.
  int helpPage = 0;
  int lastFunFact = 0;
  int lastTrivia = 0;
  bool curExtrasPage = false;
  Role extrasID = Role::NONE;
  int choosenPlayerSlot = 0;

 private:
  void startLoad();
  void init();
  void onTap(TNonStateButton& button);
  void onTutorialOk();
  void chooseGameSetting(int value);
  void showStars(const struct StarNotice& notice);

  WindowWidgets widgets_;
  Panel large_;
  Panel small_;
  TutorialOverlay tutorial_;
  std::map<const TNonStateButton*, std::function<void()>> actions_;
  std::function<void(int)> rowAction_;
  std::map<TWindowState, void (*)(TWindowDisplay&)> layouts_;
  bool onLoadProgress_ = false;
  bool created_ = false;
  /// Frames begun, and the one in which the last window opened. A press handled before the next frame may have begun
  /// before the window was drawn, when it was meant for what lay under it, so the window's buttons ignore it.
  long frame_ = 0;
  long openedAtFrame_ = -1;
  [[nodiscard]] bool justOpened() const { return frame_ == openedAtFrame_; }
  platform::Scope loading_;
  platform::Scope taps_;
  platform::Scope run_;
};

/// The windows of each family, in their own files.
[[nodiscard]] std::span<const WindowRow> campaignWindows();
[[nodiscard]] std::span<const WindowRow> profileWindows();
[[nodiscard]] std::span<const WindowRow> modeWindows();
[[nodiscard]] std::span<const WindowRow> extrasWindows();
[[nodiscard]] std::span<const WindowRow> pauseWindows();
[[nodiscard]] std::span<const WindowRow> resultWindows();
[[nodiscard]] std::span<const WindowRow> helpWindows();
[[nodiscard]] std::span<const WindowRow> match3Windows();
[[nodiscard]] std::span<const WindowRow> journalWindows();

}  // namespace game
