// The extras: two pages of free-play modes, the four bought with stars on the first, and the purchase.

#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "game/screens/EndingScreen.h"
#include "game/windows/ModeWindows.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowLayout.h"

namespace game {
namespace {

// Taken off in buy(). The texts of showStarInfo and showPurchase spell out the 100 themselves, so
// a new price must be written there too.
constexpr int kStarPrice = 100;
constexpr double kLeftColumn = 392;
constexpr double kRightColumn = 632;
constexpr double kFirstPageRows[] = {276, 350};
constexpr double kSecondPageRows[] = {212, 282, 352};
constexpr double kExtrasInfoY = 214;
constexpr double kExtrasInfoSize = 24;
constexpr platform::Point kPrevArrow{178, 300};
constexpr platform::Point kNextArrow{846, 300};
constexpr platform::Point kStarCounter{330, 160};

// One button of a page, described by member pointers so that the tables can be constants. `bought`
// names the player's flag for a mode that costs stars, and is null for a mode that is free.
struct PageButton {
  std::shared_ptr<TNonStateButton> WindowWidgets::*button;
  const char* caption;
  Role role;
  bool TPlayer::*bought;
};

// The order sets the places: left, right, then the next row. buy() also searches this table, so
// every row here needs a `bought` flag.
constexpr PageButton kFirstPage[] = {
    {&WindowWidgets::classicButton, "T_half_text", Role::HALFBAKED_BUTTON, &TPlayer::halfBakedUnlock},
    {&WindowWidgets::memoryButton, "T_mystery_text", Role::MYSTERY_BUTTON, &TPlayer::mysteryUnlock},
    {&WindowWidgets::survivalButton, "T_negative_text", Role::NEGATIVE_BUTTON, &TPlayer::negativeUnlock},
    {&WindowWidgets::flashButton, "T_night_text", Role::NIGHT_BUTTON, &TPlayer::nightUnlock},
};

// The first four rows reuse the first page's buttons under other captions and roles; the last two
// have buttons of their own. Six entries need the three heights of kSecondPageRows.
constexpr PageButton kSecondPage[] = {
    {&WindowWidgets::classicButton, "T_classic_text", Role::CLASSIC_BUTTON, nullptr},
    {&WindowWidgets::memoryButton, "T_memory_text", Role::MEMORY_BUTTON, nullptr},
    {&WindowWidgets::survivalButton, "T_survival_text", Role::SURVIVAL_BUTTON, nullptr},
    {&WindowWidgets::flashButton, "T_flash_text", Role::FLASH_BUTTON, nullptr},
    {&WindowWidgets::magicLensBtn, "T_lens_text", Role::MAGICLENS_BUTTON, nullptr},
    {&WindowWidgets::mirrorBtn, "T_mirror_text", Role::MIRRORED_BUTTON, nullptr},
};

// The mode buttons, the star and the arrows are put away here one by one, beside the panel. The
// previous arrow rests at a scale of -1, so resetting both arrows to 1 would flip it.
void closeExtras(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  windows.small().close();
  for (TNonStateButton* button : widgets.modeButtons()) button->visible = false;
  widgets.star->visible = widgets.nextArrow->visible = widgets.prevArrow->visible = false;
  widgets.nextArrow->setScale(1);
  widgets.prevArrow->setScale(-1);
}

// Every mode button is hidden before the page is laid out. The second page shows six and the first
// four, so turning back would otherwise leave two behind. `rows` needs a height for every two
// entries of `page`.
void layOutPage(TWindowDisplay& windows, std::span<const PageButton> page, std::span<const double> rows) {
  WindowWidgets& widgets = windows.widgets();
  for (TNonStateButton* button : widgets.modeButtons()) button->visible = false;
  const TPlayer& player = windows.currentPlayer();
  for (std::size_t at = 0; at < page.size(); ++at) {
    TNonStateButton& button = *(widgets.*page[at].button);
    button._text->setText(windows.text(page[at].caption));
    // The null test must come first, because a free mode has no flag to read through.
    const bool locked = page[at].bought && !(player.*page[at].bought);
    // Colour and outline are set for open captions as well as locked ones, since the pages share
    // buttons: a red caption would otherwise stay red on the page where its mode is free.
    button._text->style.color = locked ? layout::kLocked : layout::kCaption;
    // Red alone sinks into the brown plate: a locked caption keeps its red inside a pale edge.
    button._text->style.outline = locked ? std::optional(layout::kLockedEdge) : std::nullopt;
    // Even entries go left and odd ones right, two to a row: entry 3 of the first page lands at x
    // 632 and, as 3 / 2 is 1, at y 350.
    button.setPosition(at % 2 == 0 ? kLeftColumn : kRightColumn, rows[at / 2]);
    button.visible = true;
    // A locked button gets the same action as an open one, so the lock has to be dealt with in
    // chooseFreeMode. The role is copied, as `at` is gone by the time of a press.
    windows.assign(button, page[at].role, [&windows, role = page[at].role] { chooseFreeMode(windows, role); });
    windows.screenLayer().addChild(button.shared_from_this());
  }
  ExtendTextField& info = *widgets.small.info;
  // The notice shows on the first page only: the second page's top row stands at 212, right where
  // the notice is at 214.
  info.visible = !windows.curExtrasPage;
}

// With just two pages, forward and back are the same step, so both arrows call this.
void turnPage(TWindowDisplay& windows) {
  windows.curExtrasPage = !windows.curExtrasPage;
  if (windows.curExtrasPage) return layOutPage(windows, kSecondPage, kSecondPageRows);
  layOutPage(windows, kFirstPage, kFirstPageRows);
}

void showExtras(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.small();
  panel.open(windows.text("T_extras_text"));
  panel.info(windows.text("T_extras_notif"));
  widgets.small.info->style.fontSize = kExtrasInfoSize - 4;
  widgets.small.info->y = kExtrasInfoY;
  panel.closeButton(Role::CANCEL_BUTTON, [&windows] { closeExtras(windows); });
  // The flag keeps its value between visits. It is cleared before layOutPage, which reads it to
  // decide whether the notice shows.
  windows.curExtrasPage = false;
  layOutPage(windows, kFirstPage, kFirstPageRows);
  for (auto [arrow, at] :
       {std::pair{widgets.prevArrow.get(), kPrevArrow}, std::pair{widgets.nextArrow.get(), kNextArrow}}) {
    arrow->setPosition(at);
    arrow->visible = true;
    windows.assign(*arrow, arrow->idx, [&windows] { turnPage(windows); });
    windows.screenLayer().addChild(arrow->shared_from_this());
  }
  if (windows.currentPlayer().tamat) {
    panel.centreButton("SHOW ENDING", Role::ENDING_BUTTON, [&windows] {
      closeExtras(windows);
      windows.fadeToScreen(windows.ending());
    });
  }
  // The count is read at each opening, so coming back from a purchase shows the lowered number.
  widgets.star->_text->setText(std::to_string(windows.currentPlayer().starEarned));
  widgets.star->setPosition(kStarCounter);
  widgets.star->visible = true;
  windows.screenLayer().addChild(widgets.star);
}

// showExtras sets no left or right button, and a centre one only when `tamat` is true, so the
// buttons of the window being left are cleared first.
void backToExtras(TWindowDisplay& windows) {
  windows.small().hideButtons();
  windows.showWindow(TWindowState::EXTRAS_WINDOW);
}

void showStarInfo(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  panel.open("EXTRAS INFO");
  panel.info(
      "Keep playing STORY or ARCADE mode to earn Stars! You need 100 Stars to unlock this minigame!\n"
      "Current Stars: " +
      std::to_string(windows.currentPlayer().starEarned));
  panel.centreButton(windows.text("W_ok_button"), Role::OK_BUTTON, [&windows] { backToExtras(windows); });
}

// Runs on the panel that showPurchase opened and rewrites it in place, which is why the two
// answers are hidden by hand. The player must hold at least kStarPrice stars on the way in, as the
// subtraction does not check: 130 stars leave 30.
void buy(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  panel.info(
      "You have unlocked this minigame\nYou can play this minigame now. Keep playing STORY or ARCADE mode to "
      "earn more stars to unlock all minigames");
  windows.widgets().small.left->visible = windows.widgets().small.right->visible = false;
  panel.centreButton(windows.text("W_ok_button"), Role::OK_BUTTON, [&windows] { backToExtras(windows); });
  TPlayer& player = windows.currentPlayer();
  // extrasID must hold the role of the chosen mode before the purchase window opens; it is matched
  // against the first page's roles to find the flag to set.
  for (const PageButton& extra : kFirstPage) {
    if (extra.role == windows.extrasID) player.*extra.bought = true;
  }
  player.starEarned -= kStarPrice;
  // Saved after both the flag and the stars have changed, so the stored profile never has one
  // without the other.
  windows.saveData().save();
}

void showPurchase(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  panel.open("EXTRAS INFO");
  panel.info("Do you want to spend 100 Stars to unlock this minigame?");
  panel.leftButton(windows.text("W_no_button"), Role::NO_BUTTON, [&windows] { backToExtras(windows); });
  panel.rightButton(windows.text("W_yes_button"), Role::YES_BUTTON, [&windows] { buy(windows); });
  panel.closeButton();
}

constexpr WindowRow kWindows[] = {
    {TWindowState::EXTRAS_WINDOW, showExtras},
    {TWindowState::STAR_INFO, showStarInfo},
    {TWindowState::BUY_EXTRAS, showPurchase},
};

}  // namespace

std::span<const WindowRow> extrasWindows() { return kWindows; }

}  // namespace game
