// The widgets that every window is laid out on. The shared ones are made once, on the first screen that shows windows;
// the main menu and the play screens each add a few of their own for as long as they last.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/runtime/SceneId.h"
#include "platform/display/TextureAtlas.h"

namespace platform {
class DisplayObject;
class Quad;
class Sprite;
class TextInput;
}  // namespace platform

namespace game {

class cSprite;
class ExtendTextField;
class JournalPage;
class TextTable;
class TNonStateButton;

constexpr int kListRows = 5;
/// A list row's usual height; a row of three lines is given more.
constexpr double kListRowHeight = 70;

/// Several widgets of different kinds, to show or hide together. Absent ones are null.
template <class... T>
[[nodiscard]] std::array<platform::DisplayObject*, sizeof...(T)> parts(const std::shared_ptr<T>&... objects) {
  return {objects.get()...};
}

/// The parts of one panel.
struct PanelWidgets {
  std::shared_ptr<cSprite> background;
  std::shared_ptr<ExtendTextField> title;
  std::shared_ptr<ExtendTextField> info;
  std::shared_ptr<TNonStateButton> left, right, centre;
  std::shared_ptr<TNonStateButton> close;
  std::shared_ptr<cSprite> picture;  ///< The large panel's illustration of a help page.
};

/// A row of the lists of profiles, find modes and difficulties: a touch area that carries the value it picks.
struct ListRow {
  std::shared_ptr<platform::Quad> area;
  std::shared_ptr<ExtendTextField> name;
  std::shared_ptr<platform::Quad> underline;
  int value = 0;
};

struct WindowWidgets {
  WindowWidgets(platform::Sprite& layer, const TextTable& texts) : layer(layer), texts(texts) {}

  /// The screen layer that the widgets stand on, and the texts they show.
  platform::Sprite& layer;
  const TextTable& texts;
  platform::TextureAtlas windowsAtlas;
  platform::TextureAtlas helpAtlas;  ///< The help pages' illustrations, "help_1" to "help_16".
  std::shared_ptr<platform::Quad> _blackScreen;

  PanelWidgets large;  ///< widgetBG, its texts and the three buttons.
  PanelWidgets small;  ///< smallWidgetBG and the same.
  /// A second title and info for the lists, over the large panel.
  std::shared_ptr<ExtendTextField> notifMenu, notifInfo;
  std::shared_ptr<TNonStateButton> nextArrow, prevArrow;
  std::shared_ptr<TNonStateButton> star;     ///< The star count of the extras.
  std::shared_ptr<cSprite> crossPromoImage;  ///< Made when it is first shown.
  std::shared_ptr<JournalPage> journalPage;  ///< Made when the journal first opens a page.

  std::shared_ptr<ExtendTextField> arcadePercentageText, arcadeScoreText, arcadeBonusScoreText,
      arcadeBonusScoreTextSmall;
  std::shared_ptr<ExtendTextField> storyPercentageText, storyScoreText, storyBonusScoreText, storyBonusScoreTextSmall;
  std::shared_ptr<ExtendTextField> starEarnedInfo;

  // The main menu's.
  std::vector<ListRow> rows;
  std::shared_ptr<cSprite> picture, silhouette;
  std::shared_ptr<ExtendTextField> word;
  std::vector<std::shared_ptr<ExtendTextField>> modeTextAr, difficultyTextAr, difficultyInfoAr;
  std::shared_ptr<ExtendTextField> redText;
  /// The six buttons of the extras, which change their captions and roles with the page.
  std::shared_ptr<TNonStateButton> classicButton, memoryButton, survivalButton, flashButton, magicLensBtn, mirrorBtn;
  std::shared_ptr<platform::TextInput> inputName;

  // The play screens'.
  std::shared_ptr<ExtendTextField> soundText, relaxText;
  std::shared_ptr<TNonStateButton> soundButton, relaxButton;
  std::shared_ptr<TNonStateButton> leaderBoardBtn, submitScoreBtn;

  /// Every role button that exists.
  std::vector<TNonStateButton*> buttonAr;

  [[nodiscard]] std::array<ExtendTextField*, 8> scoreTexts() const;
  [[nodiscard]] std::array<TNonStateButton*, 6> modeButtons() const;
};

// The steps of building, in the order that stacks the widgets: each step builds its widgets on the first call, or
// raises them above what the screen added since.
void buildStar(WindowWidgets& widgets);
void raiseDimmer(WindowWidgets& widgets);
void buildLargePanel(WindowWidgets& widgets, bool first);
void buildMenuLists(WindowWidgets& widgets);
/// The relax switch starts at `relaxOn`.
void buildPauseSwitches(WindowWidgets& widgets, bool relaxOn);
void buildLargeClose(WindowWidgets& widgets, bool first);
void buildRedText(WindowWidgets& widgets);
void buildSmallPanel(WindowWidgets& widgets, bool first);
void buildScoreBoardButtons(WindowWidgets& widgets);
void buildModeButtons(WindowWidgets& widgets);
void buildNameInput(WindowWidgets& widgets);

/// Puts a list row with its name and line at `top`, `height` high down to its line.
void placeRow(ListRow& row, double top, double height = kListRowHeight);

/// Hides both panels, with all their texts and buttons.
void hidePanels(WindowWidgets& widgets, SceneId scene);
void destroyMenuWidgets(WindowWidgets& widgets);
void destroyGameWidgets(WindowWidgets& widgets);

}  // namespace game
