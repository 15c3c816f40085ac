// The running game's screens as the tests name them, and what the frame loop is doing. Tests reach the screens only
// through here, so that a change in how the game keeps them changes this file and not the tests.
#pragma once

#include <string>

namespace platform {
class AssetStore;
template <class... Args>
class Signal;
}  // namespace platform

namespace game {
class AchievementScreen;
class Credits;
class DialogScreen;
class dumLoading;
class EndingScreen;
class Game;
class GameScreen;
class Global;
class MainMenuScreen;
class Match3MiniGame;
class Match3MiniGameArcade;
class MCanvasDisplay;
class Screen;
class SecretDoor;
}  // namespace game

namespace support {

/// The screen that the frame loop runs, which during a fade is the one it leaves until the picture is black.
[[nodiscard]] game::Screen* currentScreen();
/// A fade from one screen to the next runs.
[[nodiscard]] bool fading();
/// The sound is switched off, by the menu's button or the pause window's.
[[nodiscard]] bool muted();
/// Switches the sound off or on, as those buttons do.
void setMuted(bool muted);
/// The sound falls silent while the player's choice stays as it was, as when the shell takes the game away.
void silencedByTheShell();
/// The game stands still while the app is away.
[[nodiscard]] bool paused();
/// Where the pictures of the screens are looked for.
[[nodiscard]] std::string graphicsFolder();
/// The game has a picture or a sound at `path`.
[[nodiscard]] bool assetThere(const std::string& path);

/// The store of the pictures that stay for the whole run, as the windows' atlas.
[[nodiscard]] const platform::AssetStore& lastingAssets();
/// The store of what the screens load, which each screen's kill purges.
[[nodiscard]] const platform::AssetStore& screenAssets();
/// The game's root, which runs the frame loop and the fades.
[[nodiscard]] game::Game& root();
/// What a screen that a test makes is made with, as the game's own screens are.
[[nodiscard]] game::Global& screenOwner();
/// Fades to `screen` at these volumes of music and sound, from 0 to 1.
void fadeTo(game::Screen& screen, double musicVolume = 1, double sfxVolume = 1);
/// Puts a screen that a test made first among the game's screens, where the windows look for the play screen; and
/// takes it out again.
void putFirst(game::Screen& screen);
void takeOut(game::Screen& screen);
/// Raised when a screen has put up its texts: the play screen once a level is built, the main menu once it shows.
[[nodiscard]] platform::Signal<>& textsShown();
/// The hint's particle and the found item's burst are there: the main menu makes them, once in a run.
[[nodiscard]] bool particlesMade();

[[nodiscard]] game::dumLoading& startScreen();
[[nodiscard]] game::MainMenuScreen& mainMenu();
/// Where the player is taken when a screen fails to load.
[[nodiscard]] game::Screen& homeScreen();
/// Leads the player there from now on when a screen fails to load.
void makeHomeScreen(game::Screen& screen);
[[nodiscard]] game::Credits& credits();
[[nodiscard]] game::AchievementScreen& achievementScreen();
[[nodiscard]] game::GameScreen& playScreen();
[[nodiscard]] game::DialogScreen& conversation();
[[nodiscard]] game::MCanvasDisplay& painting();
[[nodiscard]] game::SecretDoor& secretDoor();
[[nodiscard]] game::EndingScreen& ending();
[[nodiscard]] game::Match3MiniGame& storyBoard();
[[nodiscard]] game::Match3MiniGameArcade& arcadeBoard();

}  // namespace support
