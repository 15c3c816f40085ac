/*
 * Answers each question about a level from three fixed tables, by looking the level up or by
 * counting the entries up to it. Nothing is stored between calls.
 */
#include "game/screens/StoryPath.h"

#include <algorithm>
#include <array>
#include <span>

namespace game {
namespace {

// These tables must stay in ascending order, because both the binary searches and `countUpTo` rely
// on it.
constexpr std::array kConversationLevels{1,  3,  5,  6,  8,  10, 11, 13, 15, 16, 18, 20, 21, 23,
                                         25, 26, 28, 30, 31, 33, 35, 36, 40, 41, 42, 45, 46, 50,
                                         51, 55, 56, 58, 60, 61, 63, 65, 66, 68, 70, 71, 75, 76};
constexpr std::array kEnteringLevels{6, 21, 36, 51, 66};
constexpr std::array kLeavingLevels{16, 31, 46, 61, 76};

// The last painting is shown once more on the way to the secret door.
constexpr std::array kCanvases{"Farm_BG", "GhostTown_BG", "LostCity_BG", "Medieval_BG", "Ocean_BG", "Ocean_BG"};

// Counts the entries at or below `level`: for level 21 the entering table gives 2, from 6 and 21.
int countUpTo(std::span<const int> levels, int level) {
  return static_cast<int>(std::upper_bound(levels.begin(), levels.end(), level) - levels.begin());
}

}  // namespace

bool hasConversation(int level) { return std::ranges::binary_search(kConversationLevels, level); }
bool entersPainting(int level) { return std::ranges::binary_search(kEnteringLevels, level); }
bool leavesPainting(int level) { return std::ranges::binary_search(kLeavingLevels, level); }

// Level 1 owns scenes 0 and 1, so level 3, the second entry, gets scene 2. A level without a
// conversation also gives 0, so ask `hasConversation` first.
int conversationAt(int level) {
  level = std::min(level, kFinaleLevel);
  return level > 1 && hasConversation(level) ? countUpTo(kConversationLevels, level) : 0;
}

int lastConversationBy(int level) { return countUpTo(kConversationLevels, std::min(level, kFinaleLevel)); }

// Entering and leaving each add a scene: level 21 gives 2 + 1 = 3.
int paintingSceneAt(int level) { return countUpTo(kEnteringLevels, level) + countUpTo(kLeavingLevels, level); }
int canvasAt(int level) { return countUpTo(kLeavingLevels, level); }
std::string_view canvasPictureAt(int level) { return kCanvases.at(canvasAt(level)); }

}  // namespace game
