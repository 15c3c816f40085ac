// Which hidden-object level the play screen builds next, and from which files: the campaign's row of its level table,
// a free game's scene and set, a continued game's saved place, and a saved level that was already finished, which
// gives way to the next one. It checks that the scene's files are in the game before anything is loaded. It owns the
// level in play, which lives from level to level and which the level's end moves on, and the level tables.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/runtime/RegistryView.h"
#include "platform/core/Xml.h"

namespace game {

class HintMeter;

/// The scenes by index, as the loading text names them.
extern const std::array<std::string_view, 30> kSceneNames;

/// The files of one scene and set, and the keys the store keeps them under.
struct SceneFiles {
  std::string atlas;  ///< The picture and the description share this base name.
  std::string itemList;
  std::string background;
  std::string pictureExtension = ".png";
};

/// The level in play: its scene and set, and the Survival level under way.
struct LevelInPlay {
  int scene = 0;  ///< From 0; a new campaign starts in the first.
  int set = 1;    ///< 1 for set A, 2 for B, 3 for C.
  int survivalLevel = 0;
};

/// The level's clock: the seconds left, and the seconds it started with.
struct LevelClock {
  double left = 0;
  double length = 0;
};

class LevelChoice {
 public:
  explicit LevelChoice(RegistryView registry) : view_(registry) {}

  /// Works out the level to play, and sets its clock and the hint meter for it. False when the save held a finished
  /// level and the next one is to be worked out.
  bool prepare(HintMeter& hints, LevelClock& clock);
  [[nodiscard]] const LevelInPlay& level() const { return level_; }
  /// Sets how many items the level lists, once its scene's item list is loaded and before its engine is built: the
  /// mode's count, or every findable of the scene in training.
  void setListLength(const platform::Xml& itemList) const;
  /// The files of the level worked out.
  [[nodiscard]] SceneFiles files() const;
  /// The loading screen's text: the level, the mode and the scene's name.
  void setLoadingText() const;
  /// A new campaign's reset is to be saved once its first level is in; true once after such a level is worked out.
  [[nodiscard]] bool takeNewGameSave() { return std::exchange(saveNewGame_, false); }
  /// The saved level was finished, so the next one is built afresh; true once after that.
  [[nodiscard]] bool takeFreshLevel() { return std::exchange(freshLevel_, false); }
  /// The player goes on from a level: the Survival count goes up, and the scene moves on unless a bonus level of
  /// the same scene comes next; training starts over after its last list, and Survival goes to another scene.
  void advance();
  /// A new campaign starts in its first scene.
  void startNewCampaign() { level_.scene = 0; }
  /// The Survival level under way, as a test sets a level up.
  void setSurvivalLevel(int level) { level_.survivalLevel = level; }

  /// The level tables, root `xml` with a `level` element per level: the arcade's as loaded and the story's. A
  /// campaign loads a table from the game's files when it has none.
  void setLevelTables(platform::Xml arcade, platform::Xml story);
  /// The arcade's table as loaded goes into use, as the main menu chooses the arcade; or another one does.
  void useArcadeTable() { arcadeXML = arcadeTempXML; }
  void playArcadeTable(platform::Xml table) { arcadeXML = std::move(table); }
  [[nodiscard]] const platform::Xml& storyTable() const { return storyXML; }
  void setStoryTable(platform::Xml table) { storyXML = std::move(table); }

 private:
  void resolveCampaignLevel();
  [[nodiscard]] bool skipFinishedLevel();
  void checkSceneFiles(int scene) const;

  RegistryView view_;
  LevelInPlay level_;
  platform::Xml arcadeTempXML;
  platform::Xml arcadeXML;
  platform::Xml storyXML;
  bool saveNewGame_ = false;
  bool freshLevel_ = false;
};

}  // namespace game
