// The registry: the one object that owns all of the game's state, from the module's start to its stop. Its parts are
// read through a `RegistryView` of it (`game/runtime/RegistryView.h`); the screens and the window layer are made with
// it and are views of it, and hand a view on to what they make. `global()` finds the running one, for the tests.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/runtime/SceneId.h"
#include "game/runtime/Settings.h"

namespace platform {
class AssetStore;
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

/// What the shell is told that the player is doing.
enum class GameState {
  GAMESTATE_MAIN_MENU = 1,
  GAMESTATE_PLAYING = 2,
  GAMESTATE_GAME_END = 3,
  GAMESTATE_LEVEL_SELECT = 4,
  GAMESTATE_LEVEL_END = 5,
};

/// Reaching the registry, or one of its parts, when it isn't there: a mistake in the code, never in the player's data.
class RegistryError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A part of the game that the registry makes and owns, lent to be read. Only the registry puts one in place, and
/// reaching one that isn't there yet, or any more, throws a `RegistryError` that names it.
template <class T>
class Part {
 public:
  explicit constexpr Part(const char* name) : name_(name) {}
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  [[nodiscard]] T& operator*() const {
    if (!part_) {
      throw RegistryError(std::string("the game's ") + name_ +
                          " is reached when it is not there: before it is made, or after it has gone");
    }
    return *part_;
  }
  T* operator->() const { return &**this; }
  /// For asking whether it is there, and for comparing it with a screen.
  operator T*() const { return part_; }  // NOLINT(google-explicit-constructor)
  [[nodiscard]] T* get() const { return part_; }

 private:
  friend class Global;
  void set(T* part) { part_ = part; }

  const char* name_;
  T* part_ = nullptr;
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

  void ReportGameState(GameState state) const;

  [[nodiscard]] bool Mute() const { return mute_; }
  /// Sets both volumes to 0 or to 1. Without `globalMute` the player's own choice is left as it is.
  void SetMute(bool value, bool globalMute = true);

  const Settings settings;

  [[nodiscard]] bool assetEncrypt() const { return assetEncrypt_; }  ///< Pictures and sounds go by packed names.
  [[nodiscard]] double scale() const { return scale_; }              ///< Pixels of a picture to the point.
  [[nodiscard]] const std::string& graphicsPath() const { return graphicsPath_; }
  [[nodiscard]] const std::string& soundsPath() const { return soundsPath_; }
  /// Every screen made, in the order of making.
  [[nodiscard]] const std::vector<Screen*>& screens() const { return screens_; }
  /// Puts a screen made elsewhere ahead of the registry's own, so that a look-up by scene finds it first.
  void putFirst(Screen& screen);
  /// Takes a screen put in by `putFirst` out again.
  void takeOut(Screen& screen);

  /// The game's root puts itself and its layers here while it lives, and takes them away as it goes.
  void attachRoot(Game& root, platform::Sprite& layer);
  void attachWindows(TWindowDisplay& windows);
  void detachWindows();
  /// Takes the root and its layer away, after the windows that the root owns.
  void detachRoot();
  /// Where a screen that fails to load leads; the main menu unless said otherwise.
  void setHomeScreen(Screen& screen) { homeScreen.set(&screen); }

  /// Makes `screen` the one that the frame loop runs, and its scene the current one if it names one; a screen that
  /// names none leaves the scene as it was.
  void enter(Screen& screen);
  /// The screen that the frame loop runs, which during a fade is the one it leaves until the picture is black.
  [[nodiscard]] Screen* currentScreen() const { return currentScreen_; }
  /// The scene of the screen entered last that names one, which tells the windows where they open.
  [[nodiscard]] SceneId currentSceneID() const { return currentSceneID_; }

  /// The window layer has its pictures and the tutorial in; the window layer says so once they are.
  [[nodiscard]] bool windowLoaded() const { return windowLoaded_; }
  void windowsLoaded() { windowLoaded_ = true; }

 private:
  // The parts, read by the rest of the game through a `RegistryView` of the registry and put in place only here.
  friend class RegistryView;
  Part<AssetSource> assetSource{"asset source"};
  Part<platform::AssetStore> unPurgedAsset{"lasting asset store"};  ///< Kept for the whole run.
  Part<platform::AssetStore> assetManager{"screen's asset store"};  ///< The current screen's; purged when it is killed.

  Part<Game> _game{"root"};
  /// The screen layer, which every screen and window adds its objects to.
  Part<platform::Sprite> _gameS{"screen layer"};
  Part<TWindowDisplay> _windowDisplay{"window layer"};  ///< Null until the game's root has made it.

  Part<MainMenuScreen> _mainMenuScreen{"main menu"};
  Part<DialogScreen> dialogScreen{"dialogue screen"};
  Part<GameScreen> gameScreen{"play screen"};
  Part<Credits> _creditsScreen{"credits"};
  Part<Match3MiniGame> _match3Screen{"story match-3 screen"};
  Part<Match3MiniGameArcade> _match3Arcade{"arcade match-3 screen"};
  Part<MCanvasDisplay> _canvasScreen{"painting screen"};
  Part<SecretDoor> _secretDoorScreen{"secret door"};
  Part<dumLoading> _dumLoadingScreen{"start screen"};
  Part<AchievementScreen> _achievementScreen{"achievement screen"};
  Part<EndingScreen> _endingScreen{"ending"};
  Part<Screen> homeScreen{"home screen"};  ///< Where the player is taken when a screen fails to load.

  Part<TGlobalClass> _context{"play context"};
  Part<DODizaDez> _bridge{"shell bridge"};
  Part<TSaveGame> _saveGame{"save data"};
  Part<TextTable> LanguageXMLList{"text table"};
  Part<SoundAsset> _soundAsset{"sound library"};
  Part<ScoreManager> _scoreManager{"score counter"};
  Part<Achievement> _achievement{"achievements"};
  Part<StarReward> _starReward{"star reward"};
  Part<AdsClass> _promoPanel{"promo panel"};
  Part<GALib> _analytics{"analytics"};

  /// Makes a `T` that lives as long as the game and puts it in `part`. Parts are destroyed in the reverse of their
  /// order of making.
  template <class T, class... Args>
  T& make(Part<T>& part, Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    parts_.push_back({made, [&part] { part.set(nullptr); }});
    part.set(made.get());
    return *made;
  }
  template <class T, Part<T> Global::*field>
  Screen* makeScreen();
  void createScreens();

  std::span<const EmbeddedAsset> embedded_;
  bool assetEncrypt_ = false;
  double scale_ = 1;
  std::string graphicsPath_;
  std::string soundsPath_;
  std::vector<Screen*> screens_;
  bool firstInit_ = false;
  bool mute_ = false;
  Screen* currentScreen_ = nullptr;
  SceneId currentSceneID_ = SceneId::NONE;
  bool windowLoaded_ = false;
  struct Made {
    std::shared_ptr<void> part;
    std::function<void()> forget;  ///< Takes it out of its `Part` once it is gone.
  };
  std::vector<Made> parts_;
};

/// The running game's registry. Throws a `RegistryError` when no game runs.
[[nodiscard]] Global& global();

}  // namespace game
