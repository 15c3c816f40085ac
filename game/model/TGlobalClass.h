// The play context: what is being played and how, the game's switches, and the balancing rules that follow from them.
// Nothing here is saved.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct ItemPools;

enum class Difficulty : int;
enum class FindMode : int;
enum class GameMode : int;
enum class SaveMode : int;

class TGlobalClass {
 public:
  /// No game chosen, with a pool of unused items for every scene.
  TGlobalClass();

  /// The game under way: a campaign if there is one, else the free mode. Training belongs to none.
  [[nodiscard]] std::optional<SaveMode> saveMode() const;
  /// The free mode that the game mode and its flags stand for, whether or not a campaign is on.
  [[nodiscard]] std::optional<SaveMode> freeMode() const;
  /// Whether the context stands for that mode. More than one may: a campaign and the kind of its level, say.
  [[nodiscard]] bool playing(SaveMode mode) const;
  [[nodiscard]] bool inCampaign() const { return arcadeMode || storyMode; }

  /// Sets the modes, `bonusLevel` and the difficulty from a code of the level tables, such as "CS" or "Mr". It raises
  /// the mirror or lens flag where the code asks for it, and never lowers them. False for an unknown code.
  bool applyLevelCode(std::string_view code);
  [[nodiscard]] static GameMode getGameMode(std::string_view letter);
  [[nodiscard]] static FindMode getHOMode(std::string_view letter);
  [[nodiscard]] std::string getGameModeName() const;

  // The rules, for the level about to be played.
  void setMaxItems();
  /// Seconds on the clock; in Express, for each item.
  [[nodiscard]] int getGameDuration() const;
  /// Seconds for an empty hint meter to fill.
  [[nodiscard]] double getHintRecoverTime() const;
  [[nodiscard]] int getDifficultyMultiplier() const;
  /// The points' multiplier of a game of this mode at this difficulty.
  [[nodiscard]] static int difficultyMultiplierOf(GameMode mode, Difficulty difficulty);
  [[nodiscard]] int getAllowedMissClick() const;

  // The lengths of the games, with the overrides below applied.
  [[nodiscard]] int arcadeLevelCount() const;
  [[nodiscard]] int storyLevelCount() const;
  [[nodiscard]] int extrasSceneCount() const;

  bool arcadeMode = false;
  bool storyMode = false;
  GameMode gameMode{};          ///< None.
  FindMode HOMode{};            ///< None.
  Difficulty gameDifficulty{};  ///< Casual.
  bool MirrorMode = false;
  bool MagicLensMode = false;
  bool bonusLevel = false;
  /// The campaigns' level counters, from 1. The result windows advance them.
  int currentLevelArcade = 0;
  int currentLevelStory = 0;

  bool fromMainMenu = false;  ///< The level was entered from the extras menu.
  bool newGame = false;       ///< The next level begins a new game.
  bool loadGame = false;      ///< The next level continues the saved one.
  int maxItems = 0;
  int difficultyMultiplier = 0;

  // Notices still to be shown.
  bool classicJustUnlocked = false, memoryJustUnlocked = false;
  bool survivalJustUnlocked = false, memoryFlashJustUnlocked = false;

  bool MusicSlowPlaying = false;  ///< The calm track is the one playing.
  bool relaxModeOn = false;
  bool firstRun = true;  ///< The main menu has not been shown yet.

  /// The items not yet drawn. Only the files that draw or save them include ItemPools.h.
  [[nodiscard]] ItemPools& pools() { return *pools_.held; }
  [[nodiscard]] const ItemPools& pools() const { return *pools_.held; }

  // 0 means the full length.
  int MAX_LEVEL_ARCADE = 0;
  int MAX_LEVEL_STORY = 0;
  int MAX_LEVEL_EXTRAS = 0;

  bool EnableLeaderboardBtn = false;
  bool EnableMoregamesBtn = true;
  bool EnableQuitBtn = true;
  bool EnableCrossPromo = true;
  bool EnableSplashScreen = false;
  bool EnableHintParticle = true;
  bool EnableFoundItemParticle = true;
  int ShowAdInterval = 2;     ///< Levels from one advert to the next.
  int BonusStarInterval = 2;  ///< Levels from one offer of a video to the next.
  int MagicLensSize = 200;

 private:
  /// A copy of the context copies its pools, whose lists then share their elements with the original's.
  struct Pools {
    Pools();
    Pools(const Pools& other);
    Pools& operator=(const Pools& other);
    ~Pools();
    std::unique_ptr<ItemPools> held;
  };
  Pools pools_;
};

}  // namespace game
