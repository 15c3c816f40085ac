/*
 * Turns game events into counter changes on the current profile, and those into unlocks and
 * toasts. Most events go through a common counting step that either unlocks at the target or asks
 * a per-event rule whether to show progress. Unlocking shows the toast, sets the flag and stores
 * it. The grand cup has two ways in: from the toast as it leaves, and from the main menu.
 */
#include "game/model/Achievement.h"

#include <algorithm>
#include <array>

#include "game/model/AchievementToast.h"
#include "game/model/ConstClass.h"
#include "game/model/Numbers.h"
#include "game/model/SharedList.h"
#include "game/model/TGlobalClass.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"
#include "platform/tween/Tween.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// clang-format off
constexpr std::array<AchievementRow, kAchievementCount> kRows = {{
    // title             target  info (unlocked)                                                   info (progress)
    {"ITEM HUNTER",      2000,   "You've found 2000 Hidden Objects!",                              "You've found VALUE/2,000 Hidden Objects!"},
    {"ADDICTED",         500000, "You've accumulated 500,000 score!",                              "You've accumulated VALUE/500,000 score!"},
    {"PUZZLER",          400,    "You've removed 400 items in a single Match 3 minigame!",         "Remove 400 items in a single Match 3 minigame!"},
    {"PRO",              50,     "You've completed 50 Hidden Object levels without using Hint!",   "You've completed VALUE/50 Hidden Object levels without a Hint!"},
    {"GAME COMPLETED!",  300,    "You've finished all levels in Arcade Mode!",                     "Finish 300 Levels in Arcade Mode!"},
    {"CORRANDER",        30,     "You've found all Corrandel logos!",                              "You've found VALUE/30 Corrandel logos!"},
    {"GRAND CUP",        6,      "You've achieved the achievement of all achievements!",           "Get all achievement!"},
}};
// clang-format on

constexpr std::string_view kValue = "VALUE";
constexpr platform::Seconds kWindowAfterToast = 2s;

// How often a find in the arcade reports progress.
constexpr int kSingleFindStep = 400;
constexpr int kRepeatedFindStep = 1000;
constexpr int kProStep = 5;

/// The five that the main menu looks at for the grand cup: all but the logos and the cup itself.
constexpr AchievementId kMenuCupNeeds[] = {AchievementId::ITEM_HUNTER, AchievementId::ADDICTED, AchievementId::PUZZLER,
                                           AchievementId::PRO, AchievementId::GAME_COMPLETED};

int target(AchievementId id) { return Achievement::row(id).target; }

}  // namespace

Achievement::Achievement(TSaveGame& saves, const TGlobalClass& context)
    : saves_(saves), context_(context), toast_(std::make_unique<AchievementToast>()) {}

Achievement::~Achievement() = default;

const AchievementRow& Achievement::row(AchievementId id) { return kRows.at(static_cast<std::size_t>(id)); }

// A text without the placeholder comes back unchanged, as the one for PUZZLER does. For
// ITEM_HUNTER a counter of 1234 gives "You've found 1,234/2,000 Hidden Objects!".
std::string Achievement::progressText(AchievementId id, int counter) {
  std::string text(row(id).infoProgress);
  if (const auto at = text.find(kValue); at != std::string::npos) text.replace(at, kValue.size(), addCommas(counter));
  return text;
}

void Achievement::itemFound(FindKind kind) {
  if (!context_.arcadeMode) return;
  // The three kinds share one counter, so a kind reports only if its own find lands on the step.
  // Single finds can report at 400, 800, 1200 and 1600, repeated ones at 1000; at 2000 the unlock
  // comes instead.
  count(AchievementId::ITEM_HUNTER, [kind](int counter) {
    if (kind == FindKind::Single) return counter % kSingleFindStep == 0;
    if (kind == FindKind::Repeated) return counter % kRepeatedFindStep == 0;
    // Express reports every find from half the target on.
    return counter >= target(AchievementId::ITEM_HUNTER) / 2;
  });
}

void Achievement::levelBuilt() {
  TPlayer& player = saves_.currentPlayer;
  // The counter mirrors the arcade score instead of adding up, so this bypasses the common
  // counting and shows no progress toast.
  player.achievementCounter[AchievementId::ADDICTED] = player.arcade.score;
  if (player.arcade.score >= target(AchievementId::ADDICTED)) unlock(AchievementId::ADDICTED);
}

// The target is for a single minigame, so tiles from an earlier one must not carry over.
void Achievement::arcadeMatch3Started() { saves_.currentPlayer.achievementCounter[AchievementId::PUZZLER] = 0; }

void Achievement::arcadeTileRemoved() {
  // Progress is never announced here; the toast comes only with the unlock.
  count(AchievementId::PUZZLER, [](int) { return false; });
}

void Achievement::arcadeLevelCompletedWithoutHint() {
  // Leaving before the count freezes this counter once unlocked, whereas the item counter goes on
  // past its target.
  if (!context_.arcadeMode || unlocked(AchievementId::PRO)) return;
  count(AchievementId::PRO, [](int counter) { return counter % kProStep == 0; });
}

void Achievement::logoFound() {
  count(AchievementId::CORRANDER, [](int) { return true; });
}

void Achievement::arcadeCompleted(platform::Scope& owner, std::function<void()> showCompleteWindow) {
  // The window callback runs later through the caller's scope, or before this method returns when
  // no toast was due.
  if (unlock(AchievementId::GAME_COMPLETED)) {
    platform::delayedCall(owner, kWindowAfterToast, std::move(showCompleteWindow));
  } else {
    showCompleteWindow();
  }
}

void Achievement::menuShown() {
  if (!saves_.hasProfile() || unlocked(AchievementId::GRAND_CUP)) return;
  if (!std::all_of(std::begin(kMenuCupNeeds), std::end(kMenuCupNeeds),
                   [this](AchievementId id) { return unlocked(id); })) {
    return;
  }
  // The flag was tested above, so the award is made directly, without going through unlock.
  award(AchievementId::GRAND_CUP);
}

bool Achievement::unlock(AchievementId id) {
  if (unlocked(id)) return false;
  award(id);
  return true;
}

// Does not test whether the achievement was unlocked already; callers must do so first, or the
// toast and the store would repeat.
void Achievement::award(AchievementId id) {
  tweenAchievementNotif(id);
  saves_.currentPlayer.unlocked[id] = true;
  // Stored at once: an award may come where nothing saves the profile after it, as at the end of the arcade or on
  // the menu, and closing the app there would lose it.
  saves_.saveAchievementUnlocks();
}

void Achievement::tweenAchievementNotif(AchievementId id) {
  // The callback is attached to every unlock toast, the cup's own included; there the cup's flag
  // is already set and it does nothing.
  toast_->show(std::string(row(id).title), std::string(row(id).info), [this] { grantGrandCupIfDue(); });
}

void Achievement::tweenAchievementProgress(AchievementId id) {
  toast_->show(std::string(row(id).title), progressText(id, saves_.currentPlayer.achievementCounter[id]));
}

void Achievement::raiseToast(platform::Sprite& layer, const platform::Texture& panel) { toast_->raise(layer, panel); }

void Achievement::count(AchievementId id, const std::function<bool(int counter)>& due) {
  TPlayer& player = saves_.currentPlayer;
  // The counter moves before the flag is tested, so totals keep growing after the unlock.
  const int counter = ++player.achievementCounter[id];
  if (unlocked(id)) return;
  // At or above, not equal, so a counter already past the target still unlocks on the next event.
  // The rule for progress is asked only below the target, which keeps both toasts from coming at
  // once.
  if (counter >= target(id)) {
    unlock(id);
  } else if (due(counter)) {
    tweenAchievementProgress(id);
  }
}

bool Achievement::unlocked(AchievementId id) const { return saves_.currentPlayer.unlocked[id]; }

// Runs on every frame of a toast's way out, so the cup follows the last of the six as soon as it starts to leave.
void Achievement::grantGrandCupIfDue() {
  const FlagList& flags = saves_.currentPlayer.unlocked;
  const auto count = std::count(flags.begin(), flags.end(), true);
  // With the cup's own flag still clear, one flag short of all means that every other one is set.
  // The test on the cup also stops later frames of the same toast from awarding it again.
  if (count < static_cast<long>(flags.size()) - 1 || unlocked(AchievementId::GRAND_CUP)) return;
  award(AchievementId::GRAND_CUP);
}

}  // namespace game
