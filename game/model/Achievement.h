// The seven achievements: their texts, what counts towards each, and the toast that announces them. Counters and flags
// are the current profile's. An unlock is stored as it comes; the counters go with the profile's next save.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Scope;
class Sprite;
class Texture;
}  // namespace platform

namespace game {

enum class AchievementId : int;
class AchievementToast;
class TGlobalClass;
class TSaveGame;

struct AchievementRow {
  std::string_view title;
  int target;
  std::string_view info;          ///< Once unlocked.
  std::string_view infoProgress;  ///< Until then. "VALUE" stands for the counter.
};

/// The kinds of find differ in how often they report progress.
enum class FindKind { Single, Repeated, Express };

class Achievement {
 public:
  Achievement(TSaveGame& saves, const TGlobalClass& context);
  ~Achievement();

  [[nodiscard]] static const AchievementRow& row(AchievementId id);
  [[nodiscard]] static std::string progressText(AchievementId id, int counter);

  // What happened in the game. Each counts, unlocks and shows its toast as due.

  /// A listed item was found. Only the arcade counts.
  void itemFound(FindKind kind);
  /// A hidden-object level of any mode was built.
  void levelBuilt();
  void arcadeMatch3Started();
  void arcadeTileRemoved();
  /// Only the arcade counts.
  void arcadeLevelCompletedWithoutHint();
  /// Marking the scene in the profile's `logoFound` is up to the caller.
  void logoFound();
  /// The arcade's last level is done. The arcade-complete window follows the toast after 2 s, or comes at once when
  /// the achievement was unlocked before.
  void arcadeCompleted(platform::Scope& owner, std::function<void()> showCompleteWindow);
  /// The main menu's own grant of the grand cup, for a profile that has the first five.
  void menuShown();
  /// Unlocks it with its toast. False, and nothing shown, when it was unlocked already.
  bool unlock(AchievementId id);

  /// The toast alone. As it leaves, the grand cup follows if the six others are unlocked.
  void tweenAchievementNotif(AchievementId id);
  void tweenAchievementProgress(AchievementId id);

  /// Gives the toast its panel picture and puts it on top of the screen layer.
  void raiseToast(platform::Sprite& layer, const platform::Texture& panel);
  [[nodiscard]] const AchievementToast& toast() const { return *toast_; }

 private:
  /// Adds one to the counter, and unlocks at the target. Below it, progress shows when `due` says so.
  void count(AchievementId id, const std::function<bool(int counter)>& due);
  [[nodiscard]] bool unlocked(AchievementId id) const;
  /// Shows the toast, and marks and stores the unlock.
  void award(AchievementId id);
  void grantGrandCupIfDue();

  TSaveGame& saves_;
  const TGlobalClass& context_;
  std::unique_ptr<AchievementToast> toast_;
};

}  // namespace game
