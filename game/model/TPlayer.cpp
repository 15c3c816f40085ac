#include "game/model/TPlayer.h"

#include <array>

namespace game {
namespace {

// In the order of SaveMode.
constexpr std::array<ModeProgress TPlayer::*, kModeCount> kModes = {
    &TPlayer::arcade,    &TPlayer::story,    &TPlayer::classic,     &TPlayer::mirror,
    &TPlayer::magicLens, &TPlayer::negative, &TPlayer::halfBaked,   &TPlayer::night,
    &TPlayer::mystery,   &TPlayer::memory,   &TPlayer::memoryFlash, &TPlayer::survival,
};

}  // namespace

ModeProgress& TPlayer::progress(SaveMode mode) { return this->*kModes.at(static_cast<std::size_t>(mode)); }

}  // namespace game
