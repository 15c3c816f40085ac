// Which hidden-object level the play screen builds next, and from which files: the campaign's row of its level table,
// a free game's scene and set, a continued game's saved place, and a saved level that was already finished, which
// gives way to the next one. It checks that the scene's files are in the game before anything is loaded.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class GameScreen;
class Global;

/// The scenes by index, as the loading text names them.
extern const std::array<std::string_view, 30> kSceneNames;

/// The files of one scene and set, and the keys the store keeps them under.
struct SceneFiles {
  std::string atlas;  ///< The picture and the description share this base name.
  std::string itemList;
  std::string background;
  std::string pictureExtension = ".png";
};

class LevelChoice {
 public:
  LevelChoice(GameScreen& play, Global& registry) : play_(play), registry_(registry) {}

  /// Works out the level to play. False when the save held a finished level and the next one is to be worked out.
  bool prepare();
  /// The files of the level worked out.
  [[nodiscard]] SceneFiles files() const;
  /// The loading screen's text: the level, the mode and the scene's name.
  void setLoadingText() const;
  /// A new campaign's reset is to be saved once its first level is in; true once after such a level is worked out.
  [[nodiscard]] bool takeNewGameSave() { return std::exchange(saveNewGame_, false); }
  /// The saved level was finished, so the next one is built afresh; true once after that.
  [[nodiscard]] bool takeFreshLevel() { return std::exchange(freshLevel_, false); }

 private:
  void resolveCampaignLevel();
  [[nodiscard]] bool skipFinishedLevel();
  void checkSceneFiles(int scene) const;

  GameScreen& play_;
  Global& registry_;
  bool saveNewGame_ = false;
  bool freshLevel_ = false;
};

}  // namespace game
