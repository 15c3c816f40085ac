#include "game/runtime/Screen.h"

#include "game/model/TSaveGame.h"
#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "game/runtime/TextTable.h"
#include "platform/display/AssetStore.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace game {

void Screen::PreStart() { _global.enter(*this); }

void Screen::Kill() {
  ready_ = false;
  visit_.clear();
  for (const auto& added : std::exchange(added_, {})) {
    if (const auto object = added.lock()) object->removeFromParent();
  }
  _global.assetManager->purge();
}

void Screen::load(const std::vector<std::string>& files, std::function<void()> onLoaded) {
  platform::AssetStore& store = *_global.assetManager;
  // A bare name lies in the graphics folder of the texture size in use.
  for (const std::string& file : files)
    store.enqueue(file.find('/') == std::string::npos ? _global.graphicsPath() + file : file);
  const auto fail = [this](const platform::Error& error) { _global._game->reportLoadFailure(error); };
  store.loadQueue(
      visit_,
      [onLoaded = std::move(onLoaded), fail](double ratio) {
        if (ratio < 1) return;
        try {
          onLoaded();
        } catch (const platform::Error& error) {
          fail(error);
        }
      },
      fail);
}

void Screen::fadeToScreen(Screen& next) const { _global._game->fadeToScreen(next); }

TWindowDisplay& Screen::windowLayer() const { return *_global._windowDisplay; }

TGlobalClass& Screen::playContext() const { return *_global._context; }
TSaveGame& Screen::saveData() const { return *_global._saveGame; }
TPlayer& Screen::currentPlayer() const { return _global._saveGame->currentPlayer; }
ScoreManager& Screen::scoreManager() const { return *_global._scoreManager; }
Achievement& Screen::achievements() const { return *_global._achievement; }
StarReward& Screen::starReward() const { return *_global._starReward; }
SoundAsset& Screen::sounds() const { return *_global._soundAsset; }
DODizaDez& Screen::shellBridge() const { return *_global._bridge; }
GALib& Screen::analytics() const { return *_global._analytics; }
AdsClass& Screen::promoPanel() const { return *_global._promoPanel; }
std::string Screen::text(std::string_view key) const { return _global.LanguageXMLList->text(key); }
std::vector<std::string> Screen::textList(std::string_view key) const { return _global.LanguageXMLList->list(key); }

platform::AssetStore& Screen::assets() const { return *_global.assetManager; }

void Screen::addChild(const std::shared_ptr<platform::DisplayObject>& object) {
  _global._gameS->addChild(object);
  added_.push_back(object);
}

}  // namespace game
