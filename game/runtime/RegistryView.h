// The game's parts as one registry holds them. A screen and the window layer read them here, by the names that the
// rest of the game looks them up by, so that each reaches only the game it was made with and never the running one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AssetStore;
class Sprite;
}  // namespace platform

namespace game {

class Achievement;
class AchievementScreen;
class AdsClass;
class AssetSource;
class Credits;
class DialogScreen;
class dumLoading;
class EndingScreen;
class Game;
class GameScreen;
class MainMenuScreen;
class Match3MiniGame;
class Match3MiniGameArcade;
class MCanvasDisplay;
class DODizaDez;
class SecretDoor;
class GALib;
class Global;
class ScoreManager;
class Screen;
class SoundAsset;
class StarReward;
struct Settings;
class TGlobalClass;
struct TPlayer;
class TSaveGame;
class TextTable;
class TWindowDisplay;

class RegistryView {
 public:
  explicit RegistryView(Global& registry) : registry_(registry) {}

  /// The game's screens and stores.
  [[nodiscard]] TGlobalClass& playContext() const;
  [[nodiscard]] TSaveGame& saveData() const;
  [[nodiscard]] TPlayer& currentPlayer() const;
  [[nodiscard]] ScoreManager& scoreManager() const;
  [[nodiscard]] Achievement& achievements() const;
  [[nodiscard]] StarReward& starReward() const;
  [[nodiscard]] SoundAsset& sounds() const;
  [[nodiscard]] DODizaDez& shellBridge() const;
  [[nodiscard]] GALib& analytics() const;
  [[nodiscard]] AdsClass& promoPanel() const;
  [[nodiscard]] AssetSource& assetSource() const;
  /// The pictures and sounds kept for the whole run.
  [[nodiscard]] platform::AssetStore& lastingAssets() const;
  /// The current screen's pictures and sounds, purged when it is killed.
  [[nodiscard]] platform::AssetStore& screenAssets() const;
  [[nodiscard]] TextTable& textTable() const;
  /// What this build of the game was made with: its publisher, its keys and its switches.
  [[nodiscard]] const Settings& settings() const;
  /// The folder of the pictures for the display's size, ending in a slash.
  [[nodiscard]] const std::string& graphicsPath() const;
  /// The game's root, which runs the frames and the fades between screens.
  [[nodiscard]] Game& root() const;
  /// The window layer, there once the game's root has made it.
  [[nodiscard]] TWindowDisplay& windows() const;
  /// The root and the window layer while they live, and null before and after, for what may be asked of either then.
  [[nodiscard]] Game* rootIfThere() const;
  [[nodiscard]] TWindowDisplay* windowsIfThere() const;
  /// The screens that the registry makes with the rest of the game.
  [[nodiscard]] dumLoading& startScreen() const;
  [[nodiscard]] MainMenuScreen& mainMenu() const;
  [[nodiscard]] GameScreen& playScreen() const;
  [[nodiscard]] Credits& credits() const;
  [[nodiscard]] AchievementScreen& achievementScreen() const;
  [[nodiscard]] MCanvasDisplay& painting() const;
  [[nodiscard]] SecretDoor& secretDoor() const;
  [[nodiscard]] EndingScreen& ending() const;
  /// Screens that play leads to; null where the game has none.
  [[nodiscard]] Screen* homeScreen() const;
  [[nodiscard]] DialogScreen* dialogScreen() const;
  [[nodiscard]] Match3MiniGame* storyMatch3() const;
  [[nodiscard]] Match3MiniGameArcade* arcadeMatch3() const;
  /// The layer that every screen and window adds its objects to.
  [[nodiscard]] platform::Sprite& screenLayer() const;
  [[nodiscard]] std::string text(std::string_view key) const;
  [[nodiscard]] std::vector<std::string> textList(std::string_view key) const;
  /// Fades from whatever shows to `next`: the only way to change screens. Ignored while a fade runs.
  void fadeToScreen(Screen& next) const;

 protected:
  /// The registry itself, for its own operations (the current screen, the mute, the state reported to the shell),
  /// which only the screens and the window layer ask of it.
  [[nodiscard]] Global& registry() const { return registry_; }

 private:
  Global& registry_;
};

}  // namespace game
