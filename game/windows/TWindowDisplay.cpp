/*
 * Loads the windows' data and pictures, builds their widgets for each scene, and opens a window by
 * looking up its state among the layout functions gathered from the window families. Loading ends
 * in `init`, which makes the dimmer; `initializeWindow` then builds the widgets for a scene, and
 * `Kill` takes the scene's share down. Buttons are shared between windows, so each layout gives
 * them a role and an action through `assign`, and a tap reaches that action through `onTap`. The
 * dimmer is shared too, and whether it is visible decides whether a window counts as open.
 */
#include "game/windows/TWindowDisplay.h"

#include <algorithm>
#include <cmath>

#include "game/model/Achievement.h"
#include "game/model/StarReward.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TSaveGame.h"
#include "game/runtime/AdsClass.h"
#include "game/runtime/DODizaDez.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/GALib.h"
#include "game/runtime/Game.h"
#include "game/runtime/Screen.h"
#include "game/runtime/SoundAsset.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/TextTable.h"
#include "game/runtime/cSprite.h"
#include "game/windows/PlayScreenLink.h"
#include "game/windows/WindowLayout.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/display/AssetStore.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {
namespace {

constexpr double kDimmerAlpha = 0.8;
// The two are subtracted wherever a window opens: the small panel's info text gets 30 - 4 = 26.
constexpr double kSmallInfoSize = 30;
constexpr double kTextShrink = 4;
/// The tripled-stars message stands a little higher than the tip it replaces, under the line of stars.
constexpr double kTripledTextY = 390;
/// The story level whose tutorial teaches the journal, and where the journal's button is.
constexpr int kJournalLessonLevel = 11;
constexpr platform::Point kJournalIcon{130, 578};

// Queues the files and calls `done` at the end, on failure too, so a chain of loads goes on either
// way. Whoever passes `done` must therefore check what has really arrived. Both callbacks keep
// their own copy of it, since loading goes on after this function returns.
void loadInto(platform::AssetStore& store, platform::Scope& owner, const std::vector<std::string>& files,
              const std::function<void()>& done) {
  for (const std::string& file : files) store.enqueue(file);
  store.loadQueue(
      owner,
      [done](double ratio) {
        // Lower ratios are mere progress and are ignored.
        if (ratio >= 1) done();
      },
      [done](const platform::Error& error) {
        // The windows still work without their pictures: their texts and buttons stay usable.
        platform::logError(error.what());
        done();
      });
}

}  // namespace

// Finds the first screen that also implements the link. Null means that the game has none, and
// callers test for it.
PlayScreenLink* playScreenLink(Global& registry) {
  for (Screen* screen : registry.screens()) {
    if (auto* link = dynamic_cast<PlayScreenLink*>(screen)) return link;
  }
  return nullptr;
}

TWindowDisplay::TWindowDisplay(Global& registry)
    : RegistryView(registry),
      widgets_(screenLayer(), textTable()),
      large_(*this, widgets_.large, layout::kLarge),
      small_(*this, widgets_.small, layout::kSmall) {
  // Rows are keyed by state, so if two families named the same state, the later family in this
  // list would win.
  for (auto family : {campaignWindows(), profileWindows(), modeWindows(), extrasWindows(), pauseWindows(),
                      resultWindows(), helpWindows(), match3Windows(), journalWindows()}) {
    for (const WindowRow& row : family) layouts_[row.state] = row.show;
  }
  starReward().starsGiven.connect(run_, [this](const StarNotice& notice) { showStars(notice); });
  // Counts frames, so that `showWindow` can note the frame in which a window opened.
  platform::runtime().frameStarted.connect(run_, [this](platform::Seconds) { ++frame_; });
  startLoad();
}

TWindowDisplay::~TWindowDisplay() = default;

// Works in two stages, the data files and then the pictures, with `onLoadProgress_` set until
// `init` runs. The picture path is copied into the first callback, because the second stage needs
// it later.
void TWindowDisplay::startLoad() {
  onLoadProgress_ = true;
  const std::string& pictures = graphicsPath();
  loadInto(lastingAssets(), loading_, {"data/arcade.xml", "data/story.xml", "data/tutor.xml"}, [this, pictures] {
    platform::AssetStore& store = lastingAssets();
    // The first stage reports done after an error as well, so each table is looked for before it
    // is read. The level tables are handed over as a pair or not at all.
    if (store.has("tutor")) tutorial_.script = TutorScript(store.getXml("tutor"));
    if (PlayScreenLink* play = playScreenLink(registry()); play && store.has("arcade") && store.has("story")) {
      play->setLevelTables(store.getXml("arcade"), store.getXml("story"));
    }
    loadInto(lastingAssets(), loading_,
             {pictures + "window.png", pictures + "window.xml", pictures + "help.png", pictures + "help.xml",
              pictures + "cross_promo.eag"},
             [this] { init(); });
  });
}

void TWindowDisplay::init() {
  onLoadProgress_ = false;
  widgets_._blackScreen = std::make_shared<platform::Quad>(kStageWidth, kStageHeight, platform::kBlack);
  widgets_._blackScreen->alpha = kDimmerAlpha;
  widgets_._blackScreen->visible = false;
  screenLayer().addChild(widgets_._blackScreen);
  // Told last, so that whoever reacts to it finds the dimmer in place.
  registry().windowsLoaded();
}

// Runs for each scene. Lasting widgets are made the first time only, menu and game widgets
// whenever their scene comes; `first` tells the builders which case it is.
void TWindowDisplay::initializeWindow(SceneId scene) {
  const bool first = !created_;
  const bool menu = scene == SceneId::MAINMENU_ID;
  const bool game = scene == SceneId::GAMESCREEN_ID;
  platform::Sprite& layer = screenLayer();
  if (first && lastingAssets().has("window")) {
    widgets_.windowsAtlas = lastingAssets().getTextureAtlas("window");
    widgets_.helpAtlas = lastingAssets().getTextureAtlas("help");
  }
  tutorial_.build(layer, widgets_.windowsAtlas, first);
  if (first) {
    // The tutorial's OK button must be in this list before the taps are connected below, and
    // staying in it keeps its action from being erased in `Kill`.
    widgets_.buttonAr.push_back(tutorial_.okBtn.get());
    buildStar(widgets_);
  }
  raiseDimmer(widgets_);
  buildLargePanel(widgets_, first);
  if (menu) buildMenuLists(widgets_);
  achievements().raiseToast(layer, widgets_.windowsAtlas.getTexture("small_widget_bg"));
  if (game) buildPauseSwitches(widgets_, playContext().relaxModeOn);
  buildLargeClose(widgets_, first);
  if (menu) buildRedText(widgets_);
  if (game) buildScoreBoardButtons(widgets_);
  buildSmallPanel(widgets_, first);
  if (menu) {
    buildModeButtons(widgets_);
    buildNameInput(widgets_);
  }

  assign(*tutorial_.okBtn, Role::OK_TUT_BUTTON, [this] { onTutorialOk(); });
  // Lasting buttons were connected for an earlier scene already. Without clearing, they would be
  // connected twice and one tap would run its action twice.
  taps_.clear();
  for (TNonStateButton* button : widgets_.buttonAr) {
    button->touched.connect(taps_, [this, button](platform::TouchEvent& event) {
      if (event.getTouch(platform::TouchPhase::Began)) onTap(*button);
    });
  }
  // The row is found again by its index at the tap, so no reference to it is kept.
  for (std::size_t index = 0; index < widgets_.rows.size(); ++index) {
    widgets_.rows[index].area->touched.connect(taps_, [this, index](platform::TouchEvent& event) {
      // The value is the one that the open list gave the row.
      if (event.getTouch(platform::TouchPhase::Began)) chooseGameSetting(widgets_.rows.at(index).value);
    });
  }
  created_ = true;
}

void TWindowDisplay::hideAllWindow(SceneId scene) { hidePanels(widgets_, scene); }

// Tap connections hold plain pointers to the buttons, so they are dropped before the scene's
// widgets are destroyed. While loading is still under way, nothing is done.
void TWindowDisplay::Kill(SceneId scene) {
  if (onLoadProgress_) return;
  taps_.clear();
  if (scene == SceneId::MAINMENU_ID) destroyMenuWidgets(widgets_);
  if (scene == SceneId::GAMESCREEN_ID) destroyGameWidgets(widgets_);
  hideArrow();
  hideTutorial();
  tutorial_.currentTutState = 0;
  // Actions are keyed by button address, so those of buttons no longer in the list are removed. A
  // later button at the same address could otherwise find an old action. This has to follow the
  // destroying above.
  std::erase_if(actions_, [this](const auto& entry) {
    return std::ranges::find(widgets_.buttonAr, entry.first) == widgets_.buttonAr.end();
  });
}

// Sets the shared parts back to their defaults and then runs the layout, in that order, because a
// layout may change them again, as the name window does when it disables Done. A state without a
// layout still becomes the active one.
void TWindowDisplay::showWindow(TWindowState state) {
  activeState = state;
  openedAtFrame_ = frame_;
  for (TNonStateButton* button : {widgets_.large.left.get(), widgets_.large.right.get(), widgets_.large.centre.get(),
                                  widgets_.small.left.get(), widgets_.small.right.get(), widgets_.small.centre.get()}) {
    if (button) button->setEnabled(true);
  }
  if (widgets_.small.info) widgets_.small.info->style.fontSize = kSmallInfoSize - kTextShrink;
  if (const auto layout = layouts_.find(state); layout != layouts_.end()) layout->second(*this);
}

void TWindowDisplay::reloadText(ExtendTextField& field) {
  // The words are copied first, because the field is emptied before they are set again.
  const std::string words = field.text();
  field.setText("");
  field.setText(words);
}

// The dimmer stands for an open window: hiding a panel alone leaves this true, and `undim` makes
// it false.
bool TWindowDisplay::windowOpen() const { return widgets_._blackScreen && widgets_._blackScreen->visible; }

bool TWindowDisplay::tutorialOnEarlyLine() const {
  return tutorial_.countText < int(tutorial_.script.journal.size()) - 1;
}

// The sound text marks the pause window, which is why the windows that follow a level hide it.
bool TWindowDisplay::pauseWindowOpen() const { return widgets_.soundText && widgets_.soundText->visible; }

// A child inserted at this index lies beneath the dimmer. Without a dimmer, or if it is not in the
// layer, the index is past the last child.
int TWindowDisplay::indexBelowWindows() const {
  if (!widgets_._blackScreen) return screenLayer().numChildren();
  return screenLayer().getChildIndex(*widgets_._blackScreen).value_or(screenLayer().numChildren());
}

// Fractions are cut and one is added, so a second that has begun counts in full: 4.2 shows as 5
// and 0.3 as 1.
void TWindowDisplay::showMemorizeSeconds(double secondsLeft) { showMemorizeCount(int(secondsLeft) + 1); }

void TWindowDisplay::showMemorizeCount(int seconds) {
  widgets_.large.info->setText(text("W_memorize_it_info") + " " + std::to_string(seconds) + " 's");
}

void TWindowDisplay::closeMemorizeWindow() {
  undim();
  for (platform::DisplayObject* part :
       parts(widgets_.large.background, widgets_.large.centre, widgets_.large.title, widgets_.large.info)) {
    part->visible = false;
  }
}

// Replaces whatever action the button had. The role matters as well: `onTap` ignores a button
// whose role is NONE or BONUS_LEVEL, even when it has an action.
void TWindowDisplay::assign(TNonStateButton& button, Role role, std::function<void()> action) {
  button.idx = role;
  actions_[&button] = std::move(action);
}

void TWindowDisplay::onTap(TNonStateButton& button) {
  const auto found = actions_.find(&button);
  if (button.idx == Role::NONE || button.idx == Role::BONUS_LEVEL || found == actions_.end() || justOpened()) return;
  // The action may give the button another one.
  const auto action = found->second;
  action();
}

void TWindowDisplay::chooseGameSetting(int value) {
  if (rowAction_ && !justOpened()) {
    // Copied before the call for the same reason as in `onTap`: the action may open a window that
    // sets another row action.
    const auto action = rowAction_;
    action(value);
  }
}

// Closes one panel, the large one if it is shown and otherwise the small one, with no need for the
// caller to know which. The dimmer goes in either case.
void TWindowDisplay::closeAny() {
  undim();
  if (widgets_.star) widgets_.star->visible = false;
  if (large_.shown()) {
    large_.hide();
    hideLargeCompanions();
  } else if (small_.shown()) {
    small_.hide();
  }
}

// Hides what stands on the large panel without belonging to it. Some of these widgets exist in one
// scene only, so the red text and the samples are tested for null.
void TWindowDisplay::hideLargeCompanions() {
  widgets_.notifMenu->visible = widgets_.notifInfo->visible = false;
  for (ExtendTextField* field : widgets_.scoreTexts()) field->visible = false;
  if (widgets_.redText) widgets_.redText->visible = false;
  for (ListRow& row : widgets_.rows) {
    row.area->visible = row.name->visible = row.underline->visible = false;
    row.name->selected = false;
  }
  for (auto* list : {&widgets_.modeTextAr, &widgets_.difficultyTextAr, &widgets_.difficultyInfoAr}) {
    for (auto& field : *list) field->visible = false;
  }
  for (platform::DisplayObject* sample : parts(widgets_.picture, widgets_.silhouette, widgets_.word)) {
    if (sample) sample->visible = false;
  }
}

void TWindowDisplay::dimBelow(const platform::DisplayObject& panel) {
  auto& dimmer = widgets_._blackScreen;
  if (!dimmer) return;
  dimmer->visible = true;
  platform::Sprite& layer = screenLayer();
  // The dimmer is taken out before it is put back, which shifts the children above it down by one.
  // With the dimmer at 2 and the panel at 5, the panel drops to 4 and the dimmer goes in at 4,
  // just beneath it. With the dimmer at 7 nothing below moves, and it goes in at 5.
  const int under = layer.getChildIndex(panel).value_or(layer.numChildren());
  const int now = layer.getChildIndex(*dimmer).value_or(0);
  layer.addChildAt(dimmer, now < under ? under - 1 : under);
}

void TWindowDisplay::undim() {
  if (widgets_._blackScreen) widgets_._blackScreen->visible = false;
}

void TWindowDisplay::showStars(const StarNotice& notice) {
  // Stars can be given while the star line is not built; the notice is then dropped.
  if (!widgets_.starEarnedInfo) return;
  widgets_.starEarnedInfo->setText(notice.starText);
  widgets_.starEarnedInfo->visible = true;
  if (notice.tripledText) {
    widgets_.large.info->setText(*notice.tripledText);
    widgets_.large.info->y = kTripledTextY;
  }
}

void TWindowDisplay::showTutorial(int dialogueSet, int dialogueIdx, double x, double y, int avaIdx) {
  const auto& sets = tutorial_.script.dialogSets;
  // A set or line outside the script is ignored, so callers may ask for one that does not exist.
  if (dialogueSet < 0 || dialogueSet >= int(sets.size()) || dialogueIdx < 0 ||
      dialogueIdx >= int(sets[dialogueSet].size())) {
    return;
  }
  // A copy, so the choice of speaker by `avaIdx` does not alter the script.
  TutorLine line = sets[dialogueSet][dialogueIdx];
  line.emma = avaIdx == 0;
  tutorial_.show(line, x, y, true);
  // The clock is stopped only for a line that the player must confirm, and only in the game scene.
  if (line.waitsForOk && registry().currentSceneID() == SceneId::GAMESCREEN_ID) {
    if (PlayScreenLink* play = playScreenLink(registry())) play->pauseGame();
  }
}

void TWindowDisplay::startDialog() {
  const auto& lines = tutorial_.script.journal;
  if (tutorial_.countText < 0 || tutorial_.countText >= int(lines.size())) return;
  tutorial_.show(lines[tutorial_.countText], 400, 200, false);
}

// Away from the journal lesson, OK does no more than block touches. In the lesson it moves on by
// one line and, after the last, ends the lesson.
void TWindowDisplay::onTutorialOk() {
  tutorial_.blockTouches();
  const TGlobalClass& context = playContext();
  PlayScreenLink* play = playScreenLink(registry());
  const bool journalLesson = registry().currentSceneID() == SceneId::GAMESCREEN_ID && context.storyMode &&
                             context.currentLevelStory == kJournalLessonLevel;
  if (!play || !journalLesson) return;
  // A reference to the stored position, so the changes below are what `startDialog` and
  // `tutorialOnEarlyLine` read.
  int& line = tutorial_.countText;
  // Last line: the position returns to 0 for another run, the lesson's parts are hidden and the
  // clock is released. The help page opens last, because its layout may bring back the dimmer that
  // `undim` takes away.
  if (line >= int(tutorial_.script.journal.size()) - 1) {
    line = 0;
    hideTutorial();
    hideArrow();
    play->setTutoring(false);
    undim();
    return showWindow(TWindowState::MIRRORED_HELP);
  }
  ++line;
  startDialog();
  // On the second line the OK button gives way to an arrow at (130, 578), so the lesson goes on
  // through the journal's button rather than through OK.
  if (line == 1) {
    tutorial_.okBtn->visible = false;
    showArrow(kJournalIcon.x, kJournalIcon.y);
  }
}

void TWindowDisplay::showArrow(double x, double y, bool reverse) { tutorial_.showArrow(x, y, reverse); }
void TWindowDisplay::hideArrow() { tutorial_.hideArrow(); }
void TWindowDisplay::hideTutorial() { tutorial_.hide(); }

}  // namespace game
