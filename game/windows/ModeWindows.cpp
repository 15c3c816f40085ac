// Free play: new game or continue, the find-mode and difficulty lists, and the unlock notices.

#include "game/windows/ModeWindows.h"

#include <algorithm>
#include <cctype>

#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/MainMenuScreen.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowActions.h"
#include "game/windows/WindowLayout.h"
#include "platform/display/Quad.h"

namespace game {
namespace {

// The stars a profile must have earned before a mode is offered for sale. chooseFreeMode compares
// with less-than, so exactly 100 is enough.
constexpr int kStarPrice = 100;
constexpr double kListRowsTop = 170;
constexpr double kSampleX = 330;
constexpr double kSampleScale = 0.75;
constexpr double kCaptionX = 560;
constexpr double kDifficultyX = 300;
constexpr double kDifficultyInfoX = 500;
constexpr double kDifficultyRowsTop = 150;
// From the top at 150 the three difficulty rows start at 150, 246 and 342.
constexpr double kDifficultyRowStep = 96;

/// One of the ten free-play modes, as its button on the extras sets the play context.
struct FreeMode {
  Role button;
  GameMode gameMode;
  std::optional<FindMode> findMode;  ///< Fixed by the mode; otherwise chosen in a list, or drawn per level.
  bool mirror, lens;
  // Only ever raises the context's fromMainMenu. A mode with false here leaves the flag as it was.
  bool fromMenu;
  // Names the progress record whose `started` decides between the continue window and a first
  // choice.
  SaveMode save;
  // Also the key by which showNewGameOrContinue finds its way back to the mode.
  TWindowState newGameWindow;
  TWindowState firstChoice;  ///< NONE: the game starts at once.
  bool TPlayer::*bought;     ///< Bought with stars; null for the modes that every profile plays.
};

// Both lookups below take the first match, so a button or a new-game window may appear in one row
// only. The game mode cannot serve as a key: the classic, mirrored and magic lens rows share
// CLASSIC_MODE and differ in their flags. A new row also needs its newGameWindow listed in
// kWindows.
constexpr FreeMode kModes[] = {
    // button              game mode                  find mode                   mirror lens  menu  saved as
    {Role::CLASSIC_BUTTON, GameMode::CLASSIC_MODE, std::nullopt, false, false, false, SaveMode::Classic,
     TWindowState::CLASSIC_NEWGAME, TWindowState::DEFAULT_GAME_MODE, nullptr},
    {Role::MEMORY_BUTTON, GameMode::MEMORY_MODE, std::nullopt, false, false, false, SaveMode::Memory,
     TWindowState::MEMORY_NEWGAME, TWindowState::MEMORY_GAME_MODE, nullptr},
    {Role::SURVIVAL_BUTTON, GameMode::SURVIVAL_MODE, std::nullopt, false, false, false, SaveMode::Survival,
     TWindowState::SURVIVAL_NEWGAME, TWindowState::NONE, nullptr},
    {Role::FLASH_BUTTON, GameMode::MEMORYFLASH_MODE, FindMode::PICTURE_MODE, false, false, false, SaveMode::MemoryFlash,
     TWindowState::FLASH_NEWGAME, TWindowState::FLASH_DIFFICULTY, nullptr},
    {Role::MIRRORED_BUTTON, GameMode::CLASSIC_MODE, std::nullopt, true, false, true, SaveMode::Mirror,
     TWindowState::MIRRORED_NEWGAME, TWindowState::MAGICLENS_MODE, nullptr},
    {Role::MAGICLENS_BUTTON, GameMode::CLASSIC_MODE, std::nullopt, false, true, true, SaveMode::MagicLens,
     TWindowState::MAGICLENS_NEWGAME, TWindowState::MAGICLENS_MODE, nullptr},
    {Role::HALFBAKED_BUTTON, GameMode::HALFBAKED_MODE, FindMode::HALFBAKED_MODE, false, false, true,
     SaveMode::HalfBaked, TWindowState::HALFBAKED_NEWGAME, TWindowState::CHOOSE_DIFFICULTY, &TPlayer::halfBakedUnlock},
    {Role::MYSTERY_BUTTON, GameMode::MYSTERY_MODE, FindMode::MYSTERY_MODE, false, false, true, SaveMode::Mystery,
     TWindowState::MYSTERY_NEWGAME, TWindowState::CHOOSE_DIFFICULTY, &TPlayer::mysteryUnlock},
    {Role::NEGATIVE_BUTTON, GameMode::NEGATIVE_MODE, FindMode::NEGATIVE_MODE, false, false, true, SaveMode::Negative,
     TWindowState::NEGATIVE_NEWGAME, TWindowState::CHOOSE_DIFFICULTY, &TPlayer::negativeUnlock},
    {Role::NIGHT_BUTTON, GameMode::NIGHT_MODE, FindMode::NIGHT_MODE, false, false, true, SaveMode::Night,
     TWindowState::NIGHT_NEWGAME, TWindowState::CHOOSE_DIFFICULTY, &TPlayer::nightUnlock},
};

// Null for a role that is no mode button. The pointer leads into the constant table, so a button's
// action may keep it for as long as it likes.
const FreeMode* modeOf(Role button) {
  const auto found = std::ranges::find(kModes, button, &FreeMode::button);
  return found == std::end(kModes) ? nullptr : &*found;
}

const FreeMode* modeOf(TWindowState newGameWindow) {
  const auto found = std::ranges::find(kModes, newGameWindow, &FreeMode::newGameWindow);
  return found == std::end(kModes) ? nullptr : &*found;
}

// The last step of every new game, from the difficulty list or straight from survival. The started
// mark and newGame are set before the fade is asked for.
void startNewGame(TWindowDisplay& windows) {
  MainMenuScreen::setStarted(windows.registry(), true);
  windows.playContext().newGame = true;
  fadeToPlay(windows);
}

// Survival shows no difficulty list, so the difficulty is set here. Without it the one picked for
// an earlier mode would still stand in the context.
void startSurvival(TWindowDisplay& windows) {
  windows.playContext().gameDifficulty = Difficulty::NORMAL_DIFFICULTY;
  startNewGame(windows);
}

/// The mode's first choice, or its game when it has none.
void openFirstChoice(TWindowDisplay& windows, const FreeMode& mode) {
  // NONE is tied to survival: any other row given NONE would start at normal difficulty too,
  // without a list.
  if (mode.firstChoice == TWindowState::NONE) return startSurvival(windows);
  windows.showWindow(mode.firstChoice);
}

// Clears the extras away before a mode's own windows come up. The buttons, arrows and star are not
// among the widgets that Panel::close hides, so they are hidden one by one.
void closeExtras(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  windows.small().close();
  for (TNonStateButton* button : widgets.modeButtons()) button->visible = false;
  widgets.nextArrow->visible = widgets.prevArrow->visible = widgets.star->visible = false;
}

// Serves all ten new-game windows, and learns which one it is from activeState, which must already
// name the window being shown. Each state that kWindows sends here has a row in kModes, so the
// mode is never null when the tap uses it. A new state needs both entries.
void showNewGameOrContinue(TWindowDisplay& windows) {
  const FreeMode* mode = modeOf(windows.activeState);
  Panel& panel = windows.small();
  panel.open(windows.text("W_continue_title"));
  panel.info(windows.text("W_continue_info"));
  panel.leftButton(windows.text("W_newgame_button"), Role::NEWGAME_BUTTON, [&windows, &panel, mode] {
    // Hides without lifting the dimming, as close() would, because a further window usually
    // follows at once.
    panel.hide();
    openFirstChoice(windows, *mode);
  });
  panel.rightButton(windows.text("W_continue_button"), Role::CONTINUE_BUTTON, [&windows] { continueGame(windows); });
  panel.closeButton();
}

/// A list on the large panel: its title, its line of explanation, and a cancel.
void openList(TWindowDisplay& windows, const std::string& title, const std::string& info) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  panel.open(title);
  // Set after open(), which first puts away what an earlier large window left on the panel.
  widgets.notifInfo->setText(info);
  widgets.notifInfo->visible = true;
  panel.centreButton(windows.text("W_cancel_button"), Role::CANCEL_BUTTON, [&windows] { windows.closeAny(); });
}

/// Shows row `index` of the list with the value that a tap on it picks. Rows are `step` apart, each as high.
ListRow& showRow(TWindowDisplay& windows, int index, int value, double top = kListRowsTop,
                 double step = layout::kRowStep) {
  // Rows are counted from 0, and at() throws for an index beyond the rows that the widgets hold.
  ListRow& row = windows.widgets().rows.at(index);
  placeRow(row, top + index * step, step);
  // Both lists set their own captions on the row, so its name stays out of sight.
  row.name->visible = false;
  row.area->visible = row.underline->visible = true;
  row.value = value;
  return row;
}

// The row's place and its value are kept apart. With only picture and word offered, word stands in
// row 1 and still picks WORD_MODE.
void showFindModes(TWindowDisplay& windows, std::initializer_list<FindMode> offered) {
  WindowWidgets& widgets = windows.widgets();
  openList(windows, windows.text("W_gamemode_title"), windows.text("W_gamemode_info"));
  int index = 0;
  for (const FindMode mode : offered) {
    const ListRow& row = showRow(windows, index, int(mode));
    const double middle = row.area->y + row.area->height() / 2;
    // The casts bring the three widgets to one type, so that the reference binds to the widget
    // itself. Any mode other than picture or silhouette gets the word sample.
    platform::DisplayObject& sample = mode == FindMode::PICTURE_MODE ? (platform::DisplayObject&)*widgets.picture
                                      : mode == FindMode::SILHOUETTE_MODE
                                          ? (platform::DisplayObject&)*widgets.silhouette
                                          : (platform::DisplayObject&)*widgets.word;
    sample.setPosition(kSampleX, middle);
    // The word sample keeps its own scale; only the two others are shrunk to fit the row.
    if (&sample != widgets.word.get()) sample.setScale(kSampleScale);
    sample.visible = true;
    // Captions are stored in the order of the find modes, with the picture mode's at 0.
    ExtendTextField& caption = *widgets.modeTextAr.at(int(mode) - int(FindMode::PICTURE_MODE));
    caption.setPosition(kCaptionX, middle);
    caption.visible = true;
    ++index;
  }
  // A value outside the run from PICTURE_MODE to WORD_MODE is ignored and the list stays open.
  // Otherwise the list is closed first, since the difficulty list that follows uses the same large
  // panel.
  windows.onRowChosen([&windows](int value) {
    if (value < int(FindMode::PICTURE_MODE) || value > int(FindMode::WORD_MODE)) return;
    windows.closeAny();
    windows.playContext().HOMode = FindMode(value);
    windows.showWindow(TWindowState::CHOOSE_DIFFICULTY);
  });
}

/// The difficulty's promise with the multiplier that the mode's points are really given: the texts name one figure
/// for every mode.
std::string withMultiplier(std::string promise, int multiplier) {
  // With a multiplier of 4, "Get 10x Score" has its mark at 6, the figure is traced back to 4, and
  // the two digits are replaced: "Get 4x Score". A text without the mark is returned unchanged,
  // and only the first mark counts.
  const std::size_t mark = promise.find("x Score");
  if (mark == std::string::npos) return promise;
  // Walks back over the digits before the mark. When there are none, figure stays at mark and the
  // number is simply inserted. The cast is needed because isdigit is undefined for negative char
  // values, which the bytes of accented letters can have.
  std::size_t figure = mark;
  while (figure > 0 && std::isdigit(static_cast<unsigned char>(promise[figure - 1]))) --figure;
  return promise.replace(figure, mark - figure, std::to_string(multiplier));
}

// The level is row index, row value and Difficulty at once, so the enum and both text tables must
// keep the order casual, normal, challenging. `flash` changes the texts only; the multiplier
// follows the context's gameMode, which chooseFreeMode has set by then.
void showDifficulties(TWindowDisplay& windows, bool flash) {
  WindowWidgets& widgets = windows.widgets();
  openList(windows, windows.text("W_gamedifficulty_title"), windows.text("W_gamedifficulty_info"));
  const char* infos[] = {"W_casual_info", "W_normal_info", "W_challenging_info"};
  const char* flashInfos[] = {"W_casual_flash_info", "W_normal_flash_info", "W_challenging_flash_info"};
  for (int level = 0; level < 3; ++level) {
    // Three lines of promise need more than a row's usual height to stand clear of the lines between the rows.
    const ListRow& row = showRow(windows, level, level, kDifficultyRowsTop, kDifficultyRowStep);
    // Taken from the row step, not from the area's height as in the find modes: 48 less 2, so 46
    // below the top of the area.
    const double middle = row.area->y + kDifficultyRowStep / 2 - 2;
    ExtendTextField& caption = *widgets.difficultyTextAr.at(level);
    // With the pivot at the left edge, captions of different lengths all begin at the same x, and
    // the infos likewise.
    caption.pivotX = 0;
    caption.setPosition(kDifficultyX, middle);
    caption.visible = true;
    ExtendTextField& info = *widgets.difficultyInfoAr.at(level);
    const int multiplier = TGlobalClass::difficultyMultiplierOf(windows.playContext().gameMode, Difficulty(level));
    info.setText(withMultiplier(windows.text(flash ? flashInfos[level] : infos[level]), multiplier));
    info.pivotX = 0;
    info.setPosition(kDifficultyInfoX, middle);
    info.visible = true;
  }
  // The last choice before play: it stores the difficulty and starts the game, with no further
  // window between.
  windows.onRowChosen([&windows](int value) {
    if (value < 0 || value > 2) return;
    windows.playContext().gameDifficulty = Difficulty(value);
    startNewGame(windows);
  });
}

/// The notices, in the order in which pending ones are shown.
struct Notice {
  TWindowState state;
  // The flag that firstPending reads. The profile's flag beside it is not consulted here, only
  // cleared along with this one.
  bool TGlobalClass::*pending;
  bool TPlayer::*pendingInProfile;
  bool TPlayer::*unlock;  ///< Set again by the notice's OK; null where it is not.
  const char* title;
  const char* info;
};

// With memory and survival both pending, memory comes first and its OK brings up survival. Classic
// and memory have no unlock to set.
constexpr Notice kNotices[] = {
    {TWindowState::JUSTUNLOCK_CLASSIC, &TGlobalClass::classicJustUnlocked, &TPlayer::classicJustUnlocked, nullptr,
     "W_classic_title", "W_classic_unlocked"},
    {TWindowState::JUSTUNLOCK_MEMORY, &TGlobalClass::memoryJustUnlocked, &TPlayer::memoryJustUnlocked, nullptr,
     "W_memory_title", "W_memory_unlocked"},
    {TWindowState::JUSTUNLOCK_SURVIVAL, &TGlobalClass::survivalJustUnlocked, &TPlayer::survivalJustUnlocked,
     &TPlayer::survivalUnlock, "W_survival_title", "W_survival_unlocked"},
    {TWindowState::JUSTUNLOCKED_FLASH, &TGlobalClass::memoryFlashJustUnlocked, &TPlayer::memoryFlashJustUnlocked,
     &TPlayer::memoryFlashUnlock, "W_flash_title", "W_flash_unlocked"},
};

const Notice* firstPending(const TWindowDisplay& windows) {
  const auto found = std::ranges::find_if(
      kNotices, [&windows](const Notice& notice) { return windows.playContext().*notice.pending; });
  return found == std::end(kNotices) ? nullptr : &*found;
}

// Finds its notice by activeState and uses the result without testing for the end, so every state
// that kWindows sends here must have a row in kNotices.
void showNotice(TWindowDisplay& windows) {
  const auto notice = std::ranges::find(kNotices, windows.activeState, &Notice::state);
  Panel& panel = windows.small();
  panel.open(windows.text(notice->title));
  panel.info(windows.text(notice->info));
  // The OK consumes the notice it is the OK of, so that none is taken unseen.
  panel.centreButton(windows.text("W_ok_button"), Role::OK_BUTTON, [&windows, &panel, notice = &*notice] {
    // Must come before openPendingNotice, which may open the next notice on this same small panel;
    // closing afterwards would hide it.
    panel.close();
    // Cleared before the search for the next notice, or the same one would be found again and its
    // OK would never end.
    windows.playContext().*notice->pending = false;
    TPlayer& player = windows.currentPlayer();
    player.*notice->pendingInProfile = false;
    if (notice->unlock) player.*notice->unlock = true;
    // Saved at each OK, before the next notice opens, so one notice's flags do not wait for those
    // after it.
    windows.saveData().save();
    // The result is not needed: false means that nothing is pending, and the panel is closed
    // already.
    openPendingNotice(windows);
  });
}

// Several states share one function. Those with showNewGameOrContinue or showNotice also depend on
// a matching row in kModes or kNotices.
constexpr WindowRow kWindows[] = {
    {TWindowState::CLASSIC_NEWGAME, showNewGameOrContinue},
    {TWindowState::MEMORY_NEWGAME, showNewGameOrContinue},
    {TWindowState::SURVIVAL_NEWGAME, showNewGameOrContinue},
    {TWindowState::FLASH_NEWGAME, showNewGameOrContinue},
    {TWindowState::MIRRORED_NEWGAME, showNewGameOrContinue},
    {TWindowState::MAGICLENS_NEWGAME, showNewGameOrContinue},
    {TWindowState::HALFBAKED_NEWGAME, showNewGameOrContinue},
    {TWindowState::MYSTERY_NEWGAME, showNewGameOrContinue},
    {TWindowState::NEGATIVE_NEWGAME, showNewGameOrContinue},
    {TWindowState::NIGHT_NEWGAME, showNewGameOrContinue},
    {TWindowState::DEFAULT_GAME_MODE,
     [](TWindowDisplay& windows) {
       showFindModes(windows, {FindMode::PICTURE_MODE, FindMode::SILHOUETTE_MODE, FindMode::WORD_MODE});
     }},
    {TWindowState::MEMORY_GAME_MODE,
     [](TWindowDisplay& windows) {
       showFindModes(windows, {FindMode::PICTURE_MODE, FindMode::WORD_MODE});
     }},
    {TWindowState::MAGICLENS_MODE,
     [](TWindowDisplay& windows) {
       // Reached by the mirrored mode as well as the magic lens, since both name this state as
       // their first choice.
       showFindModes(windows, {FindMode::PICTURE_MODE, FindMode::SILHOUETTE_MODE});
     }},
    {TWindowState::CHOOSE_DIFFICULTY, [](TWindowDisplay& windows) { showDifficulties(windows, false); }},
    {TWindowState::FLASH_DIFFICULTY, [](TWindowDisplay& windows) { showDifficulties(windows, true); }},
    {TWindowState::JUSTUNLOCK_CLASSIC, showNotice},
    {TWindowState::JUSTUNLOCK_MEMORY, showNotice},
    {TWindowState::JUSTUNLOCK_SURVIVAL, showNotice},
    {TWindowState::JUSTUNLOCKED_FLASH, showNotice},
};

}  // namespace

// The context is filled in before any window opens, because later steps read it, as the difficulty
// list does with gameMode. Cancelling one of those windows does not put the old values back; the
// next choice overwrites them.
void chooseFreeMode(TWindowDisplay& windows, Role button) {
  const FreeMode* mode = modeOf(button);
  // Any other role returns before the extras are touched.
  if (!mode) return;
  closeExtras(windows);
  TGlobalClass& context = windows.playContext();
  context.storyMode = context.arcadeMode = false;
  context.gameMode = mode->gameMode;
  // A mode without a fixed find mode leaves the former one standing here until its list, if it has
  // one, sets another.
  if (mode->findMode) context.HOMode = *mode->findMode;
  context.MirrorMode = mode->mirror;
  context.MagicLensMode = mode->lens;
  if (mode->fromMenu) context.fromMainMenu = true;
  TPlayer& player = windows.currentPlayer();
  // Noted for every purchasable mode, whether it is already bought or not.
  if (mode->bought) windows.extrasID = button;
  // Comes before the purchase test, so a game already begun leads to new game or continue.
  if (player.progress(mode->save).started) return windows.showWindow(mode->newGameWindow);
  if (mode->bought && !(player.*mode->bought)) {
    // With 99 stars the player gets STAR_INFO, with 100 BUY_EXTRAS. Neither starts the game from
    // here.
    return windows.showWindow(player.starEarned < kStarPrice ? TWindowState::STAR_INFO : TWindowState::BUY_EXTRAS);
  }
  openFirstChoice(windows, *mode);
}

// Opens one notice at most and leaves its flag set; the OK in showNotice clears it and calls this
// again for the next.
bool openPendingNotice(TWindowDisplay& windows) {
  const Notice* notice = firstPending(windows);
  if (!notice) return false;
  windows.showWindow(notice->state);
  return true;
}

std::span<const WindowRow> modeWindows() { return kWindows; }

}  // namespace game
