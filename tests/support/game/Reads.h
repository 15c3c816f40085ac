// What a test reads of the running game in the player's terms: the window on show, where the profile stands, the
// score and the words on screen; and, for a test that drives one of the game's parts itself, that part. This file
// alone knows where the game keeps them, so that a change in how it keeps them changes this file and not the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/windows/TWindowState.h"

namespace platform {
class Sprite;
}  // namespace platform

namespace game {
class DODizaDez;
enum class GameMode : int;
enum class SaveMode : int;
class ScoreManager;
class StarReward;
class TGlobalClass;
class TextTable;
struct TPlayer;
class TWindowDisplay;
struct WindowWidgets;
}  // namespace game

namespace support {

// The windows.

/// A window is open over the screen.
[[nodiscard]] bool windowOpen();
/// The window on show, or, once it has closed, the one shown last.
[[nodiscard]] game::TWindowState windowOnShow();
/// The window that is up over the screen, or NONE when none is.
[[nodiscard]] game::TWindowState windowUp();
/// The buttons, fields and pictures of the window on show.
[[nodiscard]] game::WindowWidgets& windowWidgets();
/// The window layer, for a test that drives the windows themselves.
[[nodiscard]] game::TWindowDisplay& windowLayer();

// The profile.

/// The profile being played, as the game holds it now.
[[nodiscard]] game::TPlayer& profile();
/// The stars the profile has earned and not spent.
[[nodiscard]] int stars();
/// The profile in slot `slot`, from 0, as the save data keeps it.
[[nodiscard]] const game::TPlayer& profileInSlot(int slot);
/// Slot `slot`, from 0, holds a profile.
[[nodiscard]] bool slotUsed(int slot);
/// The slot of the profile played last, from 1; 0 when there is none.
[[nodiscard]] int lastProfile();
/// The game has a profile to play.
[[nodiscard]] bool hasProfile();
/// Makes a profile of this name in the first free slot, as the profile window does; false when every slot is taken.
bool createProfile(const std::string& name);
/// Saves the game as it stands, as the game does at its own moments.
void saveTheGame();
/// What the player has been told of saves that failed, in order.
[[nodiscard]] const std::vector<std::string>& saveNoticesTold();

// What is being played.

/// The switches of the level under way and of the next one: its mode, campaign, difficulty and the rest.
[[nodiscard]] const game::TGlobalClass& playState();
/// The kind of game chosen for the level under way or the next one.
[[nodiscard]] game::GameMode gameMode();
/// The arcade campaign is on.
[[nodiscard]] bool arcadeCampaignOn();
/// The next level continues the saved game rather than beginning one.
[[nodiscard]] bool continuesSavedGame();
/// The notice that the mode, won by playing, is open is still to be shown. A mode with no such notice throws.
[[nodiscard]] bool unlockNoticeDue(game::SaveMode mode);
/// The relaxed game, with no clock, is on.
[[nodiscard]] bool relaxOn();
/// The calm track is the one playing.
[[nodiscard]] bool calmMusicPlaying();
/// The leaderboard's button is switched on.
[[nodiscard]] bool leaderboardEnabled();
/// The levels that the story and the arcade stand at, from 1.
[[nodiscard]] int storyLevel();
[[nodiscard]] int arcadeLevel();
/// The score: the total, and the figure on show, which climbs to it.
[[nodiscard]] int totalScore();
[[nodiscard]] int scoreOnShow();

// What the player sees and hears.

/// The words that the game shows for `key`, in its language.
[[nodiscard]] std::string words(std::string_view key);
/// The list of words that the game keeps under `key`, such as the tips it picks one of.
[[nodiscard]] std::vector<std::string> wordList(std::string_view key);
/// The game's table of words, for a test that reads a page of it as the game lays it out.
[[nodiscard]] const game::TextTable& textTable();
/// The layer that every screen adds its objects to.
[[nodiscard]] platform::Sprite& screenLayer();
/// The title of the notice of the achievement awarded last.
[[nodiscard]] std::string achievementToastTitle();

// The parts that a test drives itself.

/// The game's side of the shell's bridge.
[[nodiscard]] game::DODizaDez& shellBridge();
/// What gives the profile its stars.
[[nodiscard]] game::StarReward& starReward();
/// The score of the level under way and of the campaign, for a test that sets where it stands.
[[nodiscard]] game::ScoreManager& scoreCounter();
/// The play context, for a test that makes a part of the game with it.
[[nodiscard]] game::TGlobalClass& playContextPart();

}  // namespace support
