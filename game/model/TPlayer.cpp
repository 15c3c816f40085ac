/*
 * Maps a mode, or the context's campaign flags, to the progress record inside a profile, and sizes
 * a new profile's lists. Changes made through the returned references go straight into the
 * profile.
 */
#include "game/model/TPlayer.h"

#include <array>

#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"

namespace game {
namespace {

// In the order of SaveMode.
constexpr std::array<ModeProgress TPlayer::*, kModeCount> kModes = {
    &TPlayer::arcade,    &TPlayer::story,    &TPlayer::classic,     &TPlayer::mirror,
    &TPlayer::magicLens, &TPlayer::negative, &TPlayer::halfBaked,   &TPlayer::night,
    &TPlayer::mystery,   &TPlayer::memory,   &TPlayer::memoryFlash, &TPlayer::survival,
};

// A template, so that the const and the plain `underWay` share one rule. The arcade wins if both
// campaign flags are set.
template <class Player>
auto& underWayOf(Player& player, const TGlobalClass& context) {
  return context.arcadeMode ? player.arcade : context.storyMode ? player.story : player.classic;
}

}  // namespace

TPlayer::TPlayer()
    : unusedItemAr(std::vector<std::vector<int>>(kSceneCount)),
      showHelp(std::vector<bool>(kHelpFlagCount)),
      logoFound(std::vector<bool>(kSceneCount)),
      unlocked(std::vector<bool>(kAchievementCount)),
      achievementCounter(std::vector<int>(kAchievementCount)) {}

// The mode's value is the index into `kModes`; `at` throws for a value past its end.
ModeProgress& TPlayer::progress(SaveMode mode) { return this->*kModes.at(static_cast<std::size_t>(mode)); }

ModeProgress& TPlayer::underWay(const TGlobalClass& context) { return underWayOf(*this, context); }

const ModeProgress& TPlayer::underWay(const TGlobalClass& context) const { return underWayOf(*this, context); }

}  // namespace game
