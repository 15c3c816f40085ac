/*
 * Answers the tests from the game's global object, either directly or through a registry view laid
 * over it for the one call. Nothing is remembered between calls, so a call after a restart asks
 * the game anew instead of relying on something stored here. The screens and stores come back as
 * references to the game's own objects, and the setters act on the running game at once.
 */
#include "tests/support/game/Screens.h"

#include "game/play/GameScreen.h"
#include "game/runtime/AssetSource.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/RegistryView.h"
#include "game/runtime/TextTable.h"

namespace support {
namespace {

// Made for each call and returned by value, so no view outlives the question it was made for.
game::RegistryView running() { return game::RegistryView(game::global()); }

}  // namespace

game::Screen* currentScreen() { return game::global().currentScreen(); }
bool fading() { return running().root().fading(); }
bool muted() { return game::global().Mute(); }
void setMuted(bool muted) { game::global().SetMute(muted); }
// The second argument is what sets this apart from `setMuted`, which leaves it at its default.
void silencedByTheShell() { game::global().SetMute(true, false); }
bool paused() { return running().root().paused(); }
std::string graphicsFolder() { return game::global().graphicsPath(); }
bool assetThere(const std::string& path) { return running().assetSource().has(path); }

const platform::AssetStore& lastingAssets() { return running().lastingAssets(); }
const platform::AssetStore& screenAssets() { return running().screenAssets(); }
game::Game& root() { return running().root(); }
game::Global& screenOwner() { return game::global(); }
void fadeTo(game::Screen& screen, double musicVolume, double sfxVolume) {
  running().root().fadeToScreen(screen, musicVolume, sfxVolume);
}
void putFirst(game::Screen& screen) { game::global().putFirst(screen); }
void takeOut(game::Screen& screen) { game::global().takeOut(screen); }
platform::Signal<>& textsShown() { return running().textTable().textsShown(); }
bool particlesMade() { return playScreen().presenter().hasParticles(); }

game::dumLoading& startScreen() { return running().startScreen(); }
game::MainMenuScreen& mainMenu() { return running().mainMenu(); }
// The registry gives a pointer here, as it does for the conversation and the two boards, and it is
// dereferenced untested: the screen must exist before the call.
game::Screen& homeScreen() { return *running().homeScreen(); }
void makeHomeScreen(game::Screen& screen) { game::global().setHomeScreen(screen); }
game::Credits& credits() { return running().credits(); }
game::AchievementScreen& achievementScreen() { return running().achievementScreen(); }
game::GameScreen& playScreen() { return running().playScreen(); }
game::DialogScreen& conversation() { return *running().dialogScreen(); }
game::MCanvasDisplay& painting() { return running().painting(); }
game::SecretDoor& secretDoor() { return running().secretDoor(); }
game::EndingScreen& ending() { return running().ending(); }
game::Match3MiniGame& storyBoard() { return *running().storyMatch3(); }
game::Match3MiniGameArcade& arcadeBoard() { return *running().arcadeMatch3(); }

}  // namespace support
