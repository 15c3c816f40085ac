// The journal: the list of the pages found so far, each of which flies in over the play when it is chosen and out
// again at a tap. And the window that shows the studio's other games, after the conversation before story level 13.

#include <algorithm>
#include <optional>

#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/screens/DialogScreen.h"
#include "game/windows/JournalPage.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/TWindowDisplay.h"
#include "game/windows/WindowLayout.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Sprite.h"

namespace game {
namespace {

/// The store page that the picture of the studio's other games opens.
constexpr const char* kCrossPromoPackageName = "com.corrandel.moregames";
constexpr double kPromoCloseBelow = 190;

constexpr int kPagesPerList = 3;
constexpr double kPageButtonTop = 200;
constexpr double kPageButtonStep = 100;
constexpr platform::Point kPrevArrow{250, 300};
constexpr platform::Point kNextArrow{774, 300};

// The journal lesson's box stands in two places of its own while the window is open.
constexpr platform::Point kLessonOverWindow{500, 450};
constexpr platform::Point kLessonAfterPage{400, 250};
constexpr double kLessonArrowLeft = 60;
constexpr double kLessonMargin = 20;

/// A page is listed once the player can have found it. The first three come from the story's match-3 boards; of the
/// second list's, the first shows at once and the others with the story's last levels.
bool pageListed(const TWindowDisplay& windows, int page) {
  const int boards = windows.currentPlayer().match3Story.level;
  const int level = windows.playContext().currentLevelStory;
  switch (page) {
    case 1:
      return boards > 4;
    case 2:
      return boards > 7;
    case 4:
      return level >= 70;
    case 5:
      return level >= 75;
    default:
      return true;
  }
}

std::array<TNonStateButton*, kPagesPerList> pageButtons(WindowWidgets& widgets) {
  return {widgets.small.left.get(), widgets.small.right.get(), widgets.small.centre.get()};
}

bool lessonRunning(TWindowDisplay& windows) {
  const PlayScreenLink* play = playScreenLink(windows.registry());
  return play && play->tutoring();
}

JournalPage& journalPage(TWindowDisplay& windows);

/// The lesson's next line, if the tutorial's file has one.
std::optional<TutorLine> nextLessonLine(TutorialOverlay& lesson) {
  if (lesson.countText + 1 >= std::ssize(lesson.script.journal)) return std::nullopt;
  return lesson.script.journal[static_cast<std::size_t>(++lesson.countText)];
}

void openPage(TWindowDisplay& windows, int page) {
  JournalPage& shown = journalPage(windows);
  if (shown.tweeningDiary()) return;
  windows.widgets().large.close->touchable = false;
  windows.hideArrow();
  windows.screenLayer().addChild(shown.shared_from_this());
  windows.sounds().playSFX("paper");
  shown.flyIn(page);
}

/// The journal lesson tells about the page that was just read, with the window put away behind it.
void afterLessonPage(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  windows.large().hide();
  for (TNonStateButton* button : pageButtons(widgets)) button->visible = false;
  widgets.nextArrow->visible = widgets.prevArrow->visible = false;
  TutorialOverlay& lesson = windows.tutorial();
  std::optional<TutorLine> line = nextLessonLine(lesson);
  if (!line) return;
  line->waitsForOk = true;
  lesson.show(*line, kLessonAfterPage.x, kLessonAfterPage.y, false);
}

void pageClosed(TWindowDisplay& windows) {
  windows.widgets().large.close->touchable = true;
  if (lessonRunning(windows)) afterLessonPage(windows);
}

JournalPage& journalPage(TWindowDisplay& windows) {
  auto& page = windows.widgets().journalPage;
  if (!page) {
    page = std::make_shared<JournalPage>(journalPagePicture(windows.lastingAssets()), windows.textTable());
    page->closed.connect(page->scope(), [&windows] { pageClosed(windows); });
  }
  return *page;
}

void showList(TWindowDisplay& windows, int list) {
  WindowWidgets& widgets = windows.widgets();
  const auto buttons = pageButtons(widgets);
  for (int row = 0; row < kPagesPerList; ++row) {
    const int page = list * kPagesPerList + row;
    TNonStateButton& button = *buttons[static_cast<std::size_t>(row)];
    button._text->setText("PAGE " + std::to_string(page + 1));
    windows.assign(button, static_cast<Role>(static_cast<int>(Role::JOURNAL_PAGE) + page),
                   [&windows, page] { openPage(windows, page); });
    button.setPosition(layout::kLarge.centre.x, kPageButtonTop + row * kPageButtonStep);
    button.visible = pageListed(windows, page);
    windows.screenLayer().addChild(button.shared_from_this());
  }
  widgets.nextArrow->visible = list == 0 && windows.currentPlayer().match3Story.level > 10;
  widgets.prevArrow->visible = list == 1;
}

void showJournal(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  Panel& panel = windows.large();
  panel.open("JOURNAL PAGES");
  panel.closeButton(Role::CANCEL_BUTTON, [&windows] {
    windows.large().close();
    for (TNonStateButton* button : pageButtons(windows.widgets())) button->visible = false;
    windows.widgets().nextArrow->visible = windows.widgets().prevArrow->visible = false;
  });
  for (auto [arrow, at, list] :
       {std::tuple{widgets.prevArrow.get(), kPrevArrow, 0}, std::tuple{widgets.nextArrow.get(), kNextArrow, 1}}) {
    arrow->setPosition(at);
    windows.assign(*arrow, arrow->idx, [&windows, shown = list] { showList(windows, shown); });
    windows.screenLayer().addChild(arrow->shared_from_this());
  }
  showList(windows, 0);
  TutorialOverlay& lesson = windows.tutorial();
  if (!lessonRunning(windows)) {
    if (lesson.arrow) windows.screenLayer().addChild(lesson.arrow);
    return;
  }
  // The lesson's second step: it points at the first page, and the window stays until that page has been read.
  for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(lesson.window),
                           std::static_pointer_cast<platform::DisplayObject>(lesson.ava),
                           std::static_pointer_cast<platform::DisplayObject>(lesson.tutText),
                           std::static_pointer_cast<platform::DisplayObject>(lesson.okBtn),
                           std::static_pointer_cast<platform::DisplayObject>(lesson.arrow)}) {
    if (part) windows.screenLayer().addChild(part);
  }
  std::optional<TutorLine> line = nextLessonLine(lesson);
  if (!line) return;
  line->waitsForOk = false;
  lesson.okBtn->visible = false;
  // Below the page buttons, and kept on the stage whatever the width of the box.
  const double x = std::min(kLessonOverWindow.x, kStageWidth - lesson.window->width() - kLessonMargin);
  lesson.show(*line, x, kLessonOverWindow.y, false);
  widgets.large.close->touchable = false;
  const TNonStateButton& first = *pageButtons(widgets)[0];
  windows.showArrow(first.x - first.width() / 2 - kLessonArrowLeft, first.y);
}

std::shared_ptr<cSprite>& promotionPicture(TWindowDisplay& windows) {
  auto& picture = windows.widgets().crossPromoImage;
  const platform::AssetStore& store = windows.lastingAssets();
  if (!picture && store.has("cross_promo")) {
    picture = std::make_shared<cSprite>(store.getTexture("cross_promo"));
    picture->centerPivot();
    picture->setPosition(layout::kLarge.centre);
    picture->visible = false;
    picture->onPress(picture->scope(),
                     [&windows] { windows.shellBridge().OpenAppPurchasePage(kCrossPromoPackageName); });
  }
  return picture;
}

void showCrossPromotion(TWindowDisplay& windows) {
  WindowWidgets& widgets = windows.widgets();
  // The conversation lies over the windows' parts, which come up above it.
  windows.screenLayer().addChild(widgets.large.background);
  windows.screenLayer().addChild(widgets.large.title);
  windows.large().open("");
  if (const auto& picture = promotionPicture(windows)) {
    picture->visible = true;
    windows.screenLayer().addChild(picture);
  }
  if (DialogScreen* dialog = windows.dialogScreen(); dialog && dialog->closeBtn) {
    dialog->closeBtn->setPosition(layout::kLarge.centre.x, layout::kLarge.centre.y + kPromoCloseBelow);
    dialog->closeBtn->visible = true;
    windows.screenLayer().addChild(dialog->closeBtn);
  }
}

constexpr WindowRow kJournalWindows[] = {
    {TWindowState::DIARY_WINDOW, showJournal},
    {TWindowState::CROSS_PROMO_ADS, showCrossPromotion},
};

}  // namespace

std::span<const WindowRow> journalWindows() { return kJournalWindows; }

}  // namespace game
