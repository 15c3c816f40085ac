// The help page that opens as a level of a new kind starts, the pages of how to play, the memorise countdown and the
// bonus-level notice.

#include <algorithm>
#include <cmath>

#include "game/model/TGlobalClass.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowLayout.h"

namespace game {
namespace {

// helpPage runs from 0 to 11, while the texts and pictures are numbered from 1 to 12.
constexpr int kPages = 12;
// Ten items to memorise give 30 seconds.
constexpr double kSecondsPerItem = 3;
constexpr double kHeadingY = 80;
constexpr double kPageTitleY = 134;
constexpr double kPageTextY = 388;
constexpr double kPageTextHeight = 110;
constexpr double kPagePictureY = 240;
constexpr double kHelpPictureY = 196;
constexpr double kHelpTextY = 356;
constexpr double kHelpTextHeight = 150;

// Ties the enum's values to the numbered texts and pictures: a state of value 45 gives 5, and so
// Help_Title_5, Help_Text_5 and help_5. Moving a help state within the enum would silently show
// another page.
int helpNumber(TWindowState state) { return int(state) - 40; }

std::string helpTitle(const TWindowDisplay& windows, int number) {
  return windows.text("Help_Title_" + std::to_string(number));
}
std::string helpText(const TWindowDisplay& windows, int number) {
  return windows.text("Help_Text_" + std::to_string(number));
}

/// The page's text under its illustration.
void showPage(TWindowDisplay& windows, int number, double pictureY, double textY, double textHeight) {
  // Both callers open the large panel first and then fill it here. The box's height is set before
  // the pivot is centred, so that `textY` is the middle of the text.
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  panel.info(helpText(windows, number));
  widgets.large.info->boxHeight = textHeight;
  widgets.large.info->centerPivot();
  widgets.large.info->y = textY;
  panel.picture(widgets.helpAtlas.getTexture("help_" + std::to_string(number)), pictureY);
}

// The time is handed over before the window opens, because showMemorize reads it back for the
// first count.
void startMemorize(TWindowDisplay& windows) {
  if (PlayScreenLink* play = playScreenLink(windows.registry())) {
    play->startMemorizing(kSecondsPerItem * windows.playContext().maxItems);
  }
  windows.showWindow(TWindowState::SETUP_MEMORY_ITEM);
}

void showHelp(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  // Copied, because the button's action needs the state this page was opened for, and activeState
  // may have moved on by then.
  const TWindowState state = windows.activeState;
  Panel& panel = windows.large();
  panel.open(helpTitle(windows, helpNumber(state)));
  showPage(windows, helpNumber(state), kHelpPictureY, kHelpTextY, kHelpTextHeight);
  // The small panel's centre button, brought over the large panel.
  TNonStateButton& ok = *widgets.small.centre;
  ok._text->setText(windows.text(state == TWindowState::EXPRESS_HELP ? "W_ready_button" : "W_gotit_button"));
  ok.setPosition(layout::kLarge.centre.x, layout::kLarge.buttonsY);
  ok.visible = true;
  windows.screenLayer().addChild(ok.shared_from_this());
  // The button is hidden and put back in its place on the small panel, whose own windows use it.
  // The memorise window comes last: it opens the same large panel, so closing that panel
  // afterwards would shut it again.
  windows.assign(ok, Role::OK_BUTTON, [&windows, &ok, state] {
    if (PlayScreenLink* play = playScreenLink(windows.registry())) play->helpClosed(state);
    windows.large().close();
    ok.visible = false;
    ok.setPosition(layout::kSmall.centre.x, layout::kSmall.buttonsY);
    if (state == TWindowState::MEMORY_HELP) startMemorize(windows);
  });
}

void showHowToPlay(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  // The remainder keeps the page within the twelve that exist; the keys then add 1, so page 0
  // reads Help_Title_1.
  const int page = windows.helpPage % kPages;
  panel.open(helpTitle(windows, page + 1));
  // The page's title moves down to 134 to leave room for the window's heading at 80.
  widgets.large.title->y = kPageTitleY;
  showPage(windows, page + 1, kPagePictureY, kPageTextY, kPageTextHeight);
  widgets.notifMenu->setText(windows.text("W_howtoplay_title"));
  widgets.notifMenu->y = kHeadingY;
  widgets.notifMenu->visible = true;
  panel.closeButton(Role::CANCEL_BUTTON, [&windows] { windows.closeAny(); });
  panel.leftButton(windows.text("W_prev_button"), Role::PREV_PAGE, [&windows] {
    // Page 0 wraps to 11 by a test of its own, since in C++ (0 - 1) % 12 is -1 and not 11.
    windows.helpPage = windows.helpPage == 0 ? kPages - 1 : windows.helpPage - 1;
    windows.showWindow(TWindowState::HOWTOPLAY);
  });
  panel.rightButton(windows.text("W_next_button"), Role::NEXT_PAGE, [&windows] {
    // Page 11 wraps to 0, and showing the same window again draws the new page.
    windows.helpPage = (windows.helpPage + 1) % kPages;
    windows.showWindow(TWindowState::HOWTOPLAY);
  });
}

/// The countdown stands in the panel's middle, unless the list to memorise reaches through it, as a long list of
/// words does: then it goes between the list and the start button.
void keepCountdownClear(TWindowDisplay& windows, const std::vector<platform::Rect>& list) {
  // Measures the text as it stands, not its box, so the count must already be written. The list's
  // rectangles must be in the coordinates of the countdown's parent, or the comparison means
  // nothing.
  ExtendTextField& countdown = *windows.widgets().large.info;
  const platform::Rect line = countdown.transform().apply(countdown.textBounds());
  // An empty list also returns here, so the search for the lowest entry below has at least one to
  // look at.
  if (std::ranges::none_of(list, [&line](const platform::Rect& entry) { return entry.intersects(line); })) return;
  double listBottom = 0;
  for (const platform::Rect& entry : list) listBottom = std::max(listBottom, entry.bottom());
  const double buttonTop = windows.widgets().large.centre->bounds().y;
  // The countdown takes the whole gap and stands in its middle: with the list ending at 380 and
  // the button starting at 460, it is 80 high and centred at 420.
  countdown.boxHeight = buttonTop - listBottom;
  countdown.centerPivot();
  countdown.y = (listBottom + buttonTop) / 2;
}

void showMemorize(TWindowDisplay& windows) {
  Panel& panel = windows.large();
  panel.open(windows.text("W_memorize_it_title"));
  panel.info(windows.text("W_memorize_it_info") + " xx 's");
  panel.centreButton(windows.text("W_start_button"), Role::START_BUTTON, [&windows] {
    windows.closeMemorizeWindow();
    if (PlayScreenLink* play = playScreenLink(windows.registry())) play->endMemorizing();
  });
  // The order matters: the count is written, the list is switched on, and only then are the two
  // compared. The button is placed earlier still, as its top edge bounds the gap. Seconds are
  // rounded up, so 29.2 shows as 30.
  if (PlayScreenLink* play = playScreenLink(windows.registry())) {
    // Before its first second has begun to run, the countdown shows the whole time to memorise.
    windows.showMemorizeCount(int(std::ceil(play->memorizeSeconds())));
    play->setMemoryList(true);
    keepCountdownClear(windows, play->memoryListBounds());
  }
}

void showBonusLevel(TWindowDisplay& windows) {
  Panel& panel = windows.small();
  panel.open(windows.text("W_bonus_level_title"));
  panel.info(windows.text("W_bonus_level_info"));
  // Start only closes the notice; nothing is reported to the play screen.
  panel.centreButton(windows.text("W_start_button"), Role::START_BUTTON, [&panel] { panel.close(); });
}

// Fifteen states share showHelp, which tells them apart by activeState alone, so that must already
// hold the new state when a row's function is called.
constexpr WindowRow kWindows[] = {
    {TWindowState::CLASSIC_HELP, showHelp},
    {TWindowState::MEMORY_HELP, showHelp},
    {TWindowState::SPECIAL_HELP, showHelp},
    {TWindowState::BONUS_HELP, showHelp},
    {TWindowState::MATCH3_HELP, showHelp},
    {TWindowState::EXPRESS_HELP, showHelp},
    {TWindowState::WORDANAGRAM_HELP, showHelp},
    {TWindowState::MEMORYFLASH_HELP, showHelp},
    {TWindowState::MAGICLENS_HELP, showHelp},
    {TWindowState::NEGATIVE_HELP, showHelp},
    {TWindowState::MIRRORED_HELP, showHelp},
    {TWindowState::ZOOM_HELP, showHelp},
    {TWindowState::HINT_HELP, showHelp},
    {TWindowState::SILHOUETTE_HELP, showHelp},
    {TWindowState::WORD_HELP, showHelp},
    {TWindowState::HOWTOPLAY, showHowToPlay},
    {TWindowState::SETUP_MEMORY_ITEM, showMemorize},
    {TWindowState::BONUS_LEVEL, showBonusLevel},
};

}  // namespace

std::span<const WindowRow> helpWindows() { return kWindows; }

}  // namespace game
