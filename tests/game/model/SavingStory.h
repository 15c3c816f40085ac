// A fixed story of five players, told one save at a time: a program plays it through the game's own save paths, and
// a test checks what the stores hold against it. Save `n` is the `n % 2`th half of turn `n / 2`, which is profile
// `(n / 2) % 5`'s: the first half makes the profile or takes it up, which saves; the second plays a level, earns stars,
// buys a mode once they reach its price, and saves.
#pragma once

#include <array>
#include <string>

#include "game/model/SaveSlot.h"
#include "game/model/TPlayer.h"
#include "game/model/TSaveGame.h"

namespace game::story {

constexpr int kProfiles = kSlotCount;
constexpr int kStarsPerTurn = 37;
constexpr int kModePrice = 100;
/// The modes bought with stars, in the order the players buy them.
constexpr bool TPlayer::*kBoughtModes[] = {&TPlayer::halfBakedUnlock, &TPlayer::mysteryUnlock, &TPlayer::negativeUnlock,
                                           &TPlayer::nightUnlock};

/// What the story follows of a profile: the level and score lie in the main store, the stars and modes bought in
/// the other.
struct Held {
  bool made = false;
  std::string name;
  int storyLevel = 0;
  int storyScore = 0;
  int stars = 0;
  std::array<bool, std::size(kBoughtModes)> bought{};

  bool operator==(const Held&) const = default;
};

[[nodiscard]] inline std::string nameOf(int profile) { return std::string("Player ") + char('A' + profile); }

/// After the profile's `turns`th second half.
[[nodiscard]] inline Held afterTurns(int profile, int turns) {
  Held held{.made = true, .name = nameOf(profile)};
  if (turns == 0) return held;
  held.storyLevel = turns + 1;
  held.storyScore = 1000 * turns + profile;
  std::size_t boughtCount = 0;
  for (int turn = 0; turn < turns; ++turn) {
    held.stars += kStarsPerTurn;
    if (held.stars >= kModePrice && boughtCount < held.bought.size()) {
      held.stars -= kModePrice;
      held.bought[boughtCount++] = true;
    }
  }
  return held;
}

/// What the profile holds once `saves` saves are done.
[[nodiscard]] inline Held afterSaves(int profile, int saves) {
  const int turnsDone = saves / 2;
  int turns = turnsDone / kProfiles + (profile < turnsDone % kProfiles ? 1 : 0);
  const bool takenUp = saves % 2 == 1 && turnsDone % kProfiles == profile;
  if (turns == 0 && !takenUp) return {};
  return afterTurns(profile, turns);
}

[[nodiscard]] inline Held heldIn(const SaveSlot& slot) {
  Held held;
  if (!slot.usedSlot) return held;
  held.made = true;
  held.name = slot.player.name;
  held.storyLevel = slot.player.story.currentLevel;
  held.storyScore = slot.player.story.score;
  held.stars = slot.player.starEarned;
  for (std::size_t mode = 0; mode < held.bought.size(); ++mode) held.bought[mode] = slot.player.*kBoughtModes[mode];
  return held;
}

/// The turns a stored profile has played, as its level tells.
[[nodiscard]] inline int turnsOf(const Held& held) { return held.storyLevel > 0 ? held.storyLevel - 1 : 0; }

}  // namespace game::story
