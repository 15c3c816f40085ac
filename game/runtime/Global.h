// The registry: the one object that owns all of the game's state, from the module's start to its stop. Each service's
// own header has a function that reaches it: `playContext()`, `saveData()`, `sounds()`, `text(key)` and so on.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/runtime/AssetPath.h"
#include "game/runtime/Settings.h"

namespace platform {
class AssetStore;
class ParticleSystem;
class Sprite;
}  // namespace platform

namespace game {

class Achievement;
class AchievementScreen;
class AdsClass;
class AssetSource;
struct EmbeddedAsset;
class Credits;
class DialogScreen;
class DODizaDez;
class dumLoading;
class EndingScreen;
class GALib;
class Game;
class GameScreen;
class MainMenuScreen;
class Match3MiniGame;
class Match3MiniGameArcade;
class MCanvasDisplay;
class ScoreManager;
class Screen;
class SecretDoor;
class SoundAsset;
class StarReward;
class TextTable;
class TGlobalClass;
class TSaveGame;
class TWindowDisplay;

/// The logical stage, whatever the window's size.
constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 600;

enum class SceneId {
  NONE = 0,
  MAINMENU_ID = 1,
  GAMESCREEN_ID = 2,
  MATCH3SCREEN_ID = 3,
  ACHIEVEMENTSCREEN_ID = 4,
  DIALOG_ID = 5,
  ENDINGSCREEN_ID = 6,
};

/// What the shell is told that the player is doing.
enum class GameState {
  GAMESTATE_MAIN_MENU = 1,
  GAMESTATE_PLAYING = 2,
  GAMESTATE_GAME_END = 3,
  GAMESTATE_LEVEL_SELECT = 4,
  GAMESTATE_LEVEL_END = 5,
};

struct gameEngine {
  Screen* _currentScreen = nullptr;
  Screen* _nextScreen = nullptr;  ///< Where a running fade leads.
};

class Global {
 public:
  /// Makes only what the wait for the shell needs: the play context and the bridge. In embed mode the assets come from
  /// `embedded`, which must outlive the registry.
  explicit Global(Settings builtIn, std::span<const EmbeddedAsset> embedded = {});
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;
  ~Global();

  /// Makes the other services and every screen there is, and makes the first screen current. Later calls do nothing.
  void init(bool hd = true, bool embed = false, bool encrypt = false);
  [[nodiscard]] bool initialised() const { return firstInit_; }

  /// Makes a `T` that lives as long as the game. Such parts are destroyed in the reverse of their order of making.
  template <class T, class... Args>
  T* make(Args&&... args) {
    auto part = std::make_shared<T>(std::forward<Args>(args)...);
    parts_.push_back(part);
    return part.get();
  }

  void ReportGameState(GameState state) const;

  [[nodiscard]] bool Mute() const { return mute_; }
  /// Sets both volumes to 0 or to 1. Without `globalMute` the player's own choice is left as it is.
  void SetMute(bool value, bool globalMute = true);

  const Settings settings;

  bool assetHD = true;
  bool embedAsset = false;
  bool assetEncrypt = false;  ///< Pictures and sounds go by packed names.
  double scale = 1;           ///< Pixels of a picture to the point.
  std::string graphicsPath;
  std::string soundsPath;
  assetPath paths;
  AssetSource* assetSource = nullptr;
  platform::AssetStore* unPurgedAsset = nullptr;  ///< Kept for the whole run.
  platform::AssetStore* assetManager = nullptr;   ///< The current screen's; purged when it is killed.

  Game* _game = nullptr;
  platform::Sprite* _gameS = nullptr;  ///< The screen layer, which every screen and window adds its objects to.
  TWindowDisplay* _windowDisplay = nullptr;
  std::shared_ptr<platform::ParticleSystem> ps;       ///< Flies to a hinted item.
  std::shared_ptr<platform::ParticleSystem> psFound;  ///< Bursts from a found one.

  gameEngine _gameEngine;
  SceneId currentSceneID = SceneId::NONE;
  bool _onFade = false;

  MainMenuScreen* _mainMenuScreen = nullptr;
  DialogScreen* dialogScreen = nullptr;
  GameScreen* gameScreen = nullptr;
  Credits* _creditsScreen = nullptr;
  Match3MiniGame* _match3Screen = nullptr;
  Match3MiniGameArcade* _match3Arcade = nullptr;
  MCanvasDisplay* _canvasScreen = nullptr;
  SecretDoor* _secretDoorScreen = nullptr;
  dumLoading* _dumLoadingScreen = nullptr;
  AchievementScreen* _achievementScreen = nullptr;
  EndingScreen* _endingScreen = nullptr;
  /// Every screen made, in the order of making.
  std::vector<Screen*> screens;
  Screen* homeScreen = nullptr;  ///< Where the player is taken when a screen fails to load.

  TGlobalClass* _context = nullptr;
  DODizaDez* _bridge = nullptr;
  TSaveGame* _saveGame = nullptr;
  TextTable* LanguageXMLList = nullptr;
  SoundAsset* _soundAsset = nullptr;
  ScoreManager* _scoreManager = nullptr;
  Achievement* _achievement = nullptr;
  StarReward* _starReward = nullptr;
  AdsClass* _promoPanel = nullptr;
  GALib* _analytics = nullptr;

 private:
  void createScreens();

  std::span<const EmbeddedAsset> embedded_;
  bool firstInit_ = false;
  bool mute_ = false;
  std::vector<std::shared_ptr<void>> parts_;
};

/// The running game's registry.
[[nodiscard]] Global& global();
[[nodiscard]] inline platform::Sprite& screenLayer() { return *global()._gameS; }

}  // namespace game
