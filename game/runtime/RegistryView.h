// The game's parts as one registry holds them. A screen and the window layer read them here, by the names that the
// rest of the game looks them up by, so that each reaches only the game it was made with and never the running one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}  // namespace platform

namespace game {

class Achievement;
class AdsClass;
class DODizaDez;
class GALib;
class Global;
class ScoreManager;
class Screen;
class SoundAsset;
class StarReward;
class TGlobalClass;
struct TPlayer;
class TSaveGame;

class RegistryView {
 public:
  explicit RegistryView(Global& registry) : registry_(registry) {}

  /// The game's screens and stores.
  [[nodiscard]] Global& registry() const { return registry_; }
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
  /// The layer that every screen and window adds its objects to.
  [[nodiscard]] platform::Sprite& screenLayer() const;
  [[nodiscard]] std::string text(std::string_view key) const;
  [[nodiscard]] std::vector<std::string> textList(std::string_view key) const;
  /// Fades from whatever shows to `next`: the only way to change screens. Ignored while a fade runs.
  void fadeToScreen(Screen& next) const;

 private:
  Global& registry_;
};

}  // namespace game
