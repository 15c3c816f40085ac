/*
 * Builds, restacks, hides and destroys the widgets that windows are laid out on, all of them on
 * the one layer that WindowWidgets refers to. New widgets go on top and start hidden, so a window
 * appears only when other code turns on the parts it needs. Since each addition lands above the
 * last, the order of the build steps is the stacking order, and a call with `first` false lifts
 * widgets made earlier instead of making them again. Buttons from makeButton are also listed as
 * raw pointers in buttonAr, so they must go through destroyButton. Destroying resets the member to
 * null, which raise and hide accept.
 */
#include "game/windows/WindowWidgets.h"

#include <string>
#include <string_view>

#include "game/model/ProfileName.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/TextTable.h"
#include "game/runtime/cSprite.h"
#include "game/windows/JournalPage.h"
#include "game/windows/WindowLayout.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextInput.h"

namespace game {
namespace {

using namespace layout;

constexpr double kRowWidth = 450;
constexpr double kRowHeight = kListRowHeight;
constexpr double kUnderlineHeight = 3;
constexpr double kToolButtonScale = 0.8;
constexpr double kInputWidth = 400;
constexpr double kInputHeight = 50;
constexpr double kInputTextSize = 30;
constexpr double kInputY = 300;
constexpr double kScoreTextWidth = 540;
constexpr double kScoreTextHeight = 80;
constexpr double kScoreBoardY = 900;  ///< Below the stage until a summary shows them.

// Constness doesn't reach through a reference member, so helpers that only add to the layer can
// take the widgets as const.
platform::Sprite& layer(const WindowWidgets& widgets) { return widgets.layer; }

std::string words(const WindowWidgets& widgets, std::string_view key) { return widgets.texts.text(key); }

// Null is skipped, so a step may name widgets that don't exist at the moment. Adding an object
// that already stands on the layer moves it to the front; its visibility stays as it was.
void raise(const WindowWidgets& widgets, const std::shared_ptr<platform::DisplayObject>& object) {
  if (object) layer(widgets).addChild(object);
}

// Widgets are hidden before they join the layer, so their place and scale can be set afterwards
// without showing them half done. Texts and decorations pass `touchable` as false, so that a row's
// name, say, doesn't take the touches meant for the area under it.
template <class T>
std::shared_ptr<T> hiddenOnTop(const WindowWidgets& widgets, std::shared_ptr<T> object, bool touchable = true) {
  object->visible = false;
  object->touchable = touchable;
  layer(widgets).addChild(object);
  return object;
}

// The pivot is put in the middle, so positions given to a text mean its centre: one 580 wide at x
// 512 spans 222 to 802.
std::shared_ptr<ExtendTextField> makeText(const WindowWidgets& widgets, double width, double height,
                                          const std::string& caption, double size, platform::Color colour = kInk) {
  auto field = std::make_shared<ExtendTextField>(width, height, caption, kMainFace, size, colour);
  field->setText(caption);
  field->centerPivot();
  return hiddenOnTop(widgets, field, false);
}

// The raw pointer put into buttonAr doesn't keep the button alive. Before a member is given a new
// button, the old one has to pass through destroyButton, or its pointer stays in the list.
std::shared_ptr<TNonStateButton> makeButton(WindowWidgets& widgets, const std::string& picture,
                                            const std::string& caption, double scale = 1) {
  auto button = std::make_shared<TNonStateButton>(widgets.windowsAtlas.getTexture(picture), caption, kMainFace,
                                                  kButtonTextSize, kCaption);
  button->centerPivot();
  button->setScale(scale);
  button->useHandCursor = true;
  widgets.buttonAr.push_back(button.get());
  return hiddenOnTop(widgets, button);
}

std::shared_ptr<cSprite> makePicture(WindowWidgets& widgets, const std::string& picture, bool touchable = false) {
  auto image = std::make_shared<cSprite>(widgets.windowsAtlas.getTexture(picture));
  image->centerPivot();
  return hiddenOnTop(widgets, image, touchable);
}

// The background is made first because what follows must lie over it. The side buttons stand
// `buttonSpread` either side of the centre: at x 312 and 712 on the large panel, 386 and 638 on
// the small one. The close button isn't made here, as the large panel gets its own in a later
// step, above the lists.
void buildPanel(WindowWidgets& widgets, PanelWidgets& panel, const PanelGeometry& at, const std::string& picture,
                double buttonScale) {
  panel.background = makePicture(widgets, picture, true);
  panel.background->setPosition(at.centre);
  panel.left = makeButton(widgets, "button", words(widgets, "W_yes_button"), buttonScale);
  panel.left->setPosition(at.centre.x - at.buttonSpread, at.buttonsY);
  panel.right = makeButton(widgets, "button", words(widgets, "W_no_button"), buttonScale);
  panel.right->setPosition(at.centre.x + at.buttonSpread, at.buttonsY);
  panel.centre = makeButton(widgets, "button", words(widgets, "W_moregames_button"), buttonScale);
  panel.centre->setPosition(at.centre.x, at.buttonsY);
  panel.title = makeText(widgets, at.textWidth, at.titleHeight, words(widgets, "W_exit_title"), kTitleSize);
  panel.title->setPosition(at.centre.x, at.titleY);
  panel.info = makeText(widgets, at.textWidth, at.infoHeight, "", at.infoSize);
  panel.info->setPosition(at.centre.x, at.infoY);
}

// Keeps the order of buildPanel; raising the background any later would cover the buttons and
// texts. The close button and the large panel's picture are raised by the steps that made them.
void raisePanel(const WindowWidgets& widgets, const PanelWidgets& panel) {
  raise(widgets, panel.background);
  raise(widgets, panel.left);
  raise(widgets, panel.right);
  raise(widgets, panel.centre);
  raise(widgets, panel.title);
  raise(widgets, panel.info);
}

std::shared_ptr<ExtendTextField> makeScoreText(const WindowWidgets& widgets) {
  return makeText(widgets, kScoreTextWidth, kScoreTextHeight, "", kScoreLineSize);
}

// Resetting the pointer drops only this reference, so the object is first taken off its parent.
// The null left behind makes a second call harmless.
template <class T>
void destroy(std::shared_ptr<T>& object) {
  if (!object) return;
  object->removeFromParent();
  object.reset();
}

// The entry in buttonAr is erased while the pointer still identifies the button; after the reset
// there would be nothing left to search for.
void destroyButton(WindowWidgets& widgets, std::shared_ptr<TNonStateButton>& button) {
  if (button) std::erase(widgets.buttonAr, button.get());
  destroy(button);
}

void hide(platform::DisplayObject* object) {
  if (object) object->visible = false;
}

}  // namespace

// The pointers own nothing and are null until buildSmallPanel has run with `first` true.
std::array<ExtendTextField*, 8> WindowWidgets::scoreTexts() const {
  return {arcadePercentageText.get(),      arcadeScoreText.get(),         arcadeBonusScoreText.get(),
          arcadeBonusScoreTextSmall.get(), storyPercentageText.get(),     storyScoreText.get(),
          storyBonusScoreText.get(),       storyBonusScoreTextSmall.get()};
}

// All null before buildModeButtons and again after destroyMenuWidgets, so check them before use.
std::array<TNonStateButton*, 6> WindowWidgets::modeButtons() const {
  return {classicButton.get(), memoryButton.get(), survivalButton.get(),
          flashButton.get(),   magicLensBtn.get(), mirrorBtn.get()};
}

// Made without makeButton, so it isn't listed in buttonAr, and it takes no touches: it uses the
// button class only to show a caption on a picture.
void buildStar(WindowWidgets& widgets) {
  widgets.star = std::make_shared<TNonStateButton>(widgets.windowsAtlas.getTexture("star_"), "", kMainFace,
                                                   kStarTextSize, kCaption);
  widgets.star->centerPivot();
  widgets.star->setScale(kStarScale);
  hiddenOnTop(widgets, widgets.star, false);
}

// The dimmer isn't created in these steps, so it may still be null. Raising it here puts it above
// what stands on the layer so far, while widgets added or raised later lie over it.
void raiseDimmer(WindowWidgets& widgets) {
  if (!widgets._blackScreen) return;
  raise(widgets, widgets._blackScreen);
  widgets._blackScreen->visible = false;
}

// With `first` false nothing is created: existing widgets are lifted, background first, and keep
// their texts and positions.
void buildLargePanel(WindowWidgets& widgets, bool first) {
  if (!first) {
    raisePanel(widgets, widgets.large);
    raise(widgets, widgets.large.picture);
    raise(widgets, widgets.notifMenu);
    raise(widgets, widgets.notifInfo);
    raise(widgets, widgets.prevArrow);
    raise(widgets, widgets.nextArrow);
    return;
  }
  buildPanel(widgets, widgets.large, kLarge, "widget_BG", kLargeButtonScale);
  widgets.large.picture = hiddenOnTop(widgets, std::make_shared<cSprite>(), false);
  // Shares its centre, 512 by 92, with the panel's own title, so only one of the two can be shown
  // at a time without overlapping.
  widgets.notifMenu =
      makeText(widgets, kLarge.textWidth, kLarge.titleHeight, words(widgets, "W_exit_title"), kTitleSize);
  widgets.notifMenu->setPosition(kLarge.centre.x, kLarge.titleY);
  widgets.notifInfo = makeText(widgets, kLarge.textWidth, kListInfoHeight, "", kListInfoSize, kInk);
  widgets.notifInfo->setPosition(kLarge.centre.x, kListInfoY);
  widgets.nextArrow = makeButton(widgets, "arrow", "");
  widgets.prevArrow = makeButton(widgets, "arrow", "");
  // A scale of -1 both ways turns the arrow half round about its centred pivot, so one picture
  // serves both directions.
  widgets.prevArrow->scaleX = widgets.prevArrow->scaleY = -1;
  widgets.nextArrow->idx = Role::NEXTARROW;
  widgets.prevArrow->idx = Role::PREVARROW;
}

// Rows are rebuilt from scratch, but the three text lists are appended to. A second call therefore
// has to follow destroyMenuWidgets, or the lists would hold six entries instead of three, with the
// old ones in front.
void buildMenuLists(WindowWidgets& widgets) {
  widgets.rows.clear();
  for (int row = 0; row < kListRows; ++row) {
    // Row 0 starts at 116 and row 4 at 396, ending at 466 with the usual height of 70.
    const double top = kFirstRowTop + row * kRowStep;
    ListRow made;
    made.area = hiddenOnTop(widgets, std::make_shared<platform::Quad>(kRowWidth, kRowHeight, platform::kWhite));
    // The area is there to be touched, not seen: with no opacity its white stays invisible even
    // when the row is shown.
    made.area->alpha = 0;
    // A quad's pivot is left at its corner, so x is the left edge, 512 - 225 = 287, while the name
    // is placed by its centre.
    made.area->x = kLarge.centre.x - kRowWidth / 2;
    made.area->name = std::to_string(row);
    made.area->useHandCursor = true;
    made.name = makeText(widgets, kRowWidth, kRowHeight - 10, "", kRowTextSize, kRowInk);
    made.name->x = kLarge.centre.x;
    made.underline =
        hiddenOnTop(widgets, std::make_shared<platform::Quad>(kRowWidth, kUnderlineHeight, kRowInk), false);
    made.underline->x = kLarge.centre.x - kRowWidth / 2;
    placeRow(made, top);
    made.value = row;
    widgets.rows.push_back(std::move(made));
  }
  widgets.picture = makePicture(widgets, "apple");
  widgets.silhouette = makePicture(widgets, "silhouette");
  widgets.word =
      makeText(widgets, kSampleSide * 1.6, kSampleSide, words(widgets, "W_apple_word"), kRowTextSize, kRowInk);
  const char* modes[] = {"W_by_picture", "W_by_silhouete", "W_by_word"};
  const char* difficulties[] = {"W_casual_difficulty", "W_normal_difficulty", "W_challenging_difficulty"};
  const char* infos[] = {"W_casual_info", "W_normal_info", "W_challenging_info"};
  for (int entry = 0; entry < 3; ++entry) {
    widgets.modeTextAr.push_back(
        makeText(widgets, kModeTextWidth, kRowHeight, words(widgets, modes[entry]), kRowTextSize, kRowInk));
    auto difficulty =
        makeText(widgets, kDifficultyWidth, kRowHeight, words(widgets, difficulties[entry]), kRowTextSize, kRowInk);
    // Alignment works inside the field, whose pivot remains central: with a width of 220 the text
    // begins 110 to the left of the field's x.
    difficulty->style.hAlign = platform::HAlign::Left;
    widgets.difficultyTextAr.push_back(difficulty);
    auto info =
        makeText(widgets, kDifficultyInfoWidth, kRowHeight, words(widgets, infos[entry]), kDifficultyInfoSize, kInk);
    info->style.hAlign = platform::HAlign::Left;
    widgets.difficultyInfoAr.push_back(info);
  }
}

// Only the touch area stretches; the name keeps its size and moves to the middle. With top 116 and
// height 70 the name is centred at 151 and the line starts at 182. Being 3 thick, the line ends at
// 185, one short of the next row.
void placeRow(ListRow& row, double top, double height) {
  row.area->y = top;
  row.area->scaleY = height / kRowHeight;
  row.name->y = top + height / 2;
  row.underline->y = top + height - 4;
}

// The labels are aligned right so that they end at the same x whatever their length: 420 + 260 / 2
// = 550, left of the buttons centred at 640. The sound button is always built with the "on"
// caption, whereas the relax button follows `relaxOn`.
void buildPauseSwitches(WindowWidgets& widgets, bool relaxOn) {
  widgets.soundText =
      makeText(widgets, kSwitchTextWidth, kSwitchHeight, words(widgets, "W_sound_text_only"), kSwitchTextSize);
  widgets.soundText->style.hAlign = platform::HAlign::Right;
  widgets.soundText->setPosition(kSwitchTextX, kSoundRowY);
  widgets.soundButton = makeButton(widgets, "button", words(widgets, "W_on_button"), kToolButtonScale);
  widgets.soundButton->setPosition(kSwitchButtonX, kSoundRowY);
  widgets.relaxText =
      makeText(widgets, kSwitchTextWidth, kSwitchHeight, words(widgets, "W_relax_text_only"), kSwitchTextSize);
  widgets.relaxText->style.hAlign = platform::HAlign::Right;
  widgets.relaxText->setPosition(kSwitchTextX, kRelaxRowY);
  widgets.relaxButton =
      makeButton(widgets, "button", words(widgets, relaxOn ? "W_on_button" : "W_off_button"), kToolButtonScale);
  widgets.relaxButton->setPosition(kSwitchButtonX, kRelaxRowY);
}

// A step of its own, so that the button can be stacked above widgets added after the large panel
// itself.
void buildLargeClose(WindowWidgets& widgets, bool first) {
  if (!first) return raise(widgets, widgets.large.close);
  widgets.large.close = makeButton(widgets, "close_button", "");
  widgets.large.close->setPosition(kLarge.close);
}

void buildRedText(WindowWidgets& widgets) {
  widgets.redText = makeText(widgets, kLarge.textWidth, kScoreTextHeight, "", kListInfoSize, kWarning);
}

void buildSmallPanel(WindowWidgets& widgets, bool first) {
  // A small window may open over a large one, whose score lines and stars line then lie under the dimmer with the rest
  // of it.
  if (!first) {
    // Unlike raise, this doesn't check for null, so `first` may be false only once the eight
    // fields have been built. shared_from_this recovers the owning pointer that addChild takes.
    for (ExtendTextField* field : widgets.scoreTexts()) layer(widgets).addChild(field->shared_from_this());
    raise(widgets, widgets.starEarnedInfo);
    raisePanel(widgets, widgets.small);
    raise(widgets, widgets.small.close);
    return;
  }
  // Pointers to the members are needed here, as scoreTexts() gives only the raw pointers inside
  // them, which can't be assigned to. A new score line has to be added in both places.
  for (auto* field : {&widgets.arcadePercentageText, &widgets.arcadeScoreText, &widgets.arcadeBonusScoreText,
                      &widgets.arcadeBonusScoreTextSmall, &widgets.storyPercentageText, &widgets.storyScoreText,
                      &widgets.storyBonusScoreText, &widgets.storyBonusScoreTextSmall}) {
    *field = makeScoreText(widgets);
  }
  widgets.starEarnedInfo = makeText(widgets, kSmall.textWidth, kScoreTextHeight, "", kScoreLineSize, kRowInk);
  buildPanel(widgets, widgets.small, kSmall, "small_widget_bg", 1);
  widgets.small.close = makeButton(widgets, "close_button", "");
  widgets.small.close->setPosition(kSmall.close);
}

// At y 900 the buttons are beyond the 600 high stage, so even a visible one isn't seen until it is
// moved up.
void buildScoreBoardButtons(WindowWidgets& widgets) {
  widgets.leaderBoardBtn = makeButton(widgets, "button", "Leaderboard");
  widgets.leaderBoardBtn->setPosition(kLarge.centre.x - kLarge.buttonSpread, kScoreBoardY);
  widgets.submitScoreBtn = makeButton(widgets, "button", "Submit");
  widgets.submitScoreBtn->setPosition(kLarge.centre.x + kLarge.buttonSpread, kScoreBoardY);
}

// No positions are set, so all six lie on one spot until they are laid out.
void buildModeButtons(WindowWidgets& widgets) {
  widgets.classicButton = makeButton(widgets, "button", words(widgets, "T_classic_text"));
  widgets.memoryButton = makeButton(widgets, "button", words(widgets, "T_memory_text"));
  widgets.survivalButton = makeButton(widgets, "button", words(widgets, "T_survival_text"));
  widgets.flashButton = makeButton(widgets, "button", words(widgets, "T_flash_text"));
  widgets.magicLensBtn = makeButton(widgets, "button", words(widgets, "T_lens_text"));
  widgets.mirrorBtn = makeButton(widgets, "button", words(widgets, "T_mirror_text"));
}

// Centred at 512 by 300, the box covers 312 to 712 across and 275 to 325 down, within the small
// panel. The length and character limits are those of a profile name.
void buildNameInput(WindowWidgets& widgets) {
  widgets.inputName = std::make_shared<platform::TextInput>(
      kInputWidth, kInputHeight,
      platform::TextStyle{.fontName = kMainFace, .fontSize = kInputTextSize, .color = platform::kWhite});
  widgets.inputName->maxChars = kNameLength;
  widgets.inputName->allowed = kNameCharacters;
  widgets.inputName->borderColor = kRowInk;
  widgets.inputName->backgroundColor = kInk;
  widgets.inputName->centerPivot();
  widgets.inputName->setPosition(kSmall.centre.x, kInputY);
  hiddenOnTop(widgets, widgets.inputName);
}

// Does nothing outside the main menu and the game screen. Parts not built yet are null and
// skipped. The sound switch and the stars line are hidden only on the game screen.
void hidePanels(WindowWidgets& widgets, SceneId scene) {
  if (scene != SceneId::MAINMENU_ID && scene != SceneId::GAMESCREEN_ID) return;
  for (PanelWidgets* panel : {&widgets.large, &widgets.small}) {
    for (platform::DisplayObject* part :
         parts(panel->background, panel->title, panel->info, panel->left, panel->right, panel->centre, panel->close)) {
      hide(part);
    }
  }
  hide(widgets.notifMenu.get());
  hide(widgets.notifInfo.get());
  for (ExtendTextField* field : widgets.scoreTexts()) hide(field);
  hide(widgets.crossPromoImage.get());
  if (widgets.journalPage) widgets.journalPage->park();
  if (scene == SceneId::GAMESCREEN_ID) {
    hide(widgets.soundText.get());
    hide(widgets.soundButton.get());
    hide(widgets.starEarnedInfo.get());
  }
}

// Leaves the shared panels and arrows alone. The lists are emptied as well as their widgets
// destroyed, since buildMenuLists appends to them and null entries would otherwise remain.
void destroyMenuWidgets(WindowWidgets& widgets) {
  for (ListRow& row : widgets.rows) {
    destroy(row.area);
    destroy(row.name);
    destroy(row.underline);
  }
  widgets.rows.clear();
  for (auto* list : {&widgets.modeTextAr, &widgets.difficultyTextAr, &widgets.difficultyInfoAr}) {
    for (auto& field : *list) destroy(field);
    list->clear();
  }
  for (auto* button : {&widgets.classicButton, &widgets.memoryButton, &widgets.survivalButton, &widgets.flashButton,
                       &widgets.magicLensBtn, &widgets.mirrorBtn}) {
    destroyButton(widgets, *button);
  }
  destroy(widgets.redText);
  destroy(widgets.picture);
  destroy(widgets.silhouette);
  destroy(widgets.word);
  destroy(widgets.inputName);
}

// The four buttons go through destroyButton so that buttonAr keeps no pointer to them once the
// play screen is gone.
void destroyGameWidgets(WindowWidgets& widgets) {
  destroy(widgets.soundText);
  destroy(widgets.relaxText);
  for (auto* button : {&widgets.soundButton, &widgets.relaxButton, &widgets.leaderBoardBtn, &widgets.submitScoreBtn}) {
    destroyButton(widgets, *button);
  }
}

}  // namespace game
