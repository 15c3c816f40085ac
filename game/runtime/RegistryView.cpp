/*
 * Gives the rest of the game its way to the registry's parts, which are private there and open to
 * this class as a friend. Nothing is kept between calls: the slot is read each time, so a part
 * that has gone is noticed. Accessors that return a part by reference throw a `RegistryError`
 * while its slot is empty, and those that return a pointer give null.
 */
#include "game/runtime/RegistryView.h"

#include "game/model/TSaveGame.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/TextTable.h"

namespace game {

TGlobalClass& RegistryView::playContext() const { return *registry_._context; }
TSaveGame& RegistryView::saveData() const { return *registry_._saveGame; }
// Refers to the member inside the save data, so it lasts no longer than that does.
TPlayer& RegistryView::currentPlayer() const { return registry_._saveGame->currentPlayer; }
ScoreManager& RegistryView::scoreManager() const { return *registry_._scoreManager; }
Achievement& RegistryView::achievements() const { return *registry_._achievement; }
StarReward& RegistryView::starReward() const { return *registry_._starReward; }
SoundAsset& RegistryView::sounds() const { return *registry_._soundAsset; }
DODizaDez& RegistryView::shellBridge() const { return *registry_._bridge; }
GALib& RegistryView::analytics() const { return *registry_._analytics; }
AdsClass& RegistryView::promoPanel() const { return *registry_._promoPanel; }
AssetSource& RegistryView::assetSource() const { return *registry_.assetSource; }
platform::AssetStore& RegistryView::lastingAssets() const { return *registry_.unPurgedAsset; }
platform::AssetStore& RegistryView::screenAssets() const { return *registry_.assetManager; }
TextTable& RegistryView::textTable() const { return *registry_.LanguageXMLList; }
const Settings& RegistryView::settings() const { return registry_.settings; }
// Empty until `Global::init` has chosen the folder.
const std::string& RegistryView::graphicsPath() const { return registry_.graphicsPath(); }
Game& RegistryView::root() const { return *registry_._game; }
TWindowDisplay& RegistryView::windows() const { return *registry_._windowDisplay; }
Game* RegistryView::rootIfThere() const { return registry_._game; }
// Null while the window layer's own constructor runs too, since `Game` attaches it only once it is
// made.
TWindowDisplay* RegistryView::windowsIfThere() const { return registry_._windowDisplay; }
dumLoading& RegistryView::startScreen() const { return *registry_._dumLoadingScreen; }
MainMenuScreen& RegistryView::mainMenu() const { return *registry_._mainMenuScreen; }
GameScreen& RegistryView::playScreen() const { return *registry_.gameScreen; }
Credits& RegistryView::credits() const { return *registry_._creditsScreen; }
AchievementScreen& RegistryView::achievementScreen() const { return *registry_._achievementScreen; }
MCanvasDisplay& RegistryView::painting() const { return *registry_._canvasScreen; }
SecretDoor& RegistryView::secretDoor() const { return *registry_._secretDoorScreen; }
EndingScreen& RegistryView::ending() const { return *registry_._endingScreen; }
// Null until all the screens are made; `Game::reportLoadFailure` tests for that before it plans a
// retreat.
Screen* RegistryView::homeScreen() const { return registry_.homeScreen; }
DialogScreen* RegistryView::dialogScreen() const { return registry_.dialogScreen; }
Match3MiniGame* RegistryView::storyMatch3() const { return registry_._match3Screen; }
Match3MiniGameArcade* RegistryView::arcadeMatch3() const { return registry_._match3Arcade; }
// Attached and detached together with the root, so it is there just as long.
platform::Sprite& RegistryView::screenLayer() const { return *registry_._gameS; }
std::string RegistryView::text(std::string_view key) const { return registry_.LanguageXMLList->text(key); }
std::vector<std::string> RegistryView::textList(std::string_view key) const {
  return registry_.LanguageXMLList->list(key);
}
// Passes no volumes, so the fade ends with music and effects at 1.
void RegistryView::fadeToScreen(Screen& next) const { registry_._game->fadeToScreen(next); }

}  // namespace game
