#include "tests/support/game/Screens.h"

#include "game/play/GameScreen.h"
#include "game/runtime/AssetSource.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/TextTable.h"

namespace support {

game::Screen* currentScreen() { return game::global().currentScreen(); }
bool fading() { return game::global()._game->fading(); }
bool muted() { return game::global().Mute(); }
void setMuted(bool muted) { game::global().SetMute(muted); }
void silencedByTheShell() { game::global().SetMute(true, false); }
bool paused() { return game::global()._game->paused(); }
std::string graphicsFolder() { return game::global().graphicsPath(); }
bool assetThere(const std::string& path) { return game::global().assetSource->has(path); }

const platform::AssetStore& lastingAssets() { return *game::global().unPurgedAsset; }
const platform::AssetStore& screenAssets() { return *game::global().assetManager; }
game::Game& root() { return *game::global()._game; }
game::Global& screenOwner() { return game::global(); }
void fadeTo(game::Screen& screen, double musicVolume, double sfxVolume) {
  game::global()._game->fadeToScreen(screen, musicVolume, sfxVolume);
}
void putFirst(game::Screen& screen) { game::global().putFirst(screen); }
void takeOut(game::Screen& screen) { game::global().takeOut(screen); }
platform::Signal<>& textsShown() { return game::global().LanguageXMLList->textsShown(); }
bool particlesMade() { return playScreen().presenter().hasParticles(); }

game::dumLoading& startScreen() { return *game::global()._dumLoadingScreen; }
game::MainMenuScreen& mainMenu() { return *game::global()._mainMenuScreen; }
game::Screen& homeScreen() { return *game::global().homeScreen; }
void makeHomeScreen(game::Screen& screen) { game::global().setHomeScreen(screen); }
game::Credits& credits() { return *game::global()._creditsScreen; }
game::AchievementScreen& achievementScreen() { return *game::global()._achievementScreen; }
game::GameScreen& playScreen() { return *game::global().gameScreen; }
game::DialogScreen& conversation() { return *game::global().dialogScreen; }
game::MCanvasDisplay& painting() { return *game::global()._canvasScreen; }
game::SecretDoor& secretDoor() { return *game::global()._secretDoorScreen; }
game::EndingScreen& ending() { return *game::global()._endingScreen; }
game::Match3MiniGame& storyBoard() { return *game::global()._match3Screen; }
game::Match3MiniGameArcade& arcadeBoard() { return *game::global()._match3Arcade; }

}  // namespace support
