#include "game/runtime/Screen.h"

#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "platform/display/AssetStore.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace game {
namespace {

/// A bare name lies in the graphics folder of the texture size in use.
std::string pathOf(const std::string& file) {
  return file.find('/') == std::string::npos ? global().graphicsPath + file : file;
}

}  // namespace

void Screen::PreStart() { global()._gameEngine._currentScreen = this; }

void Screen::Kill() {
  ready = false;
  visit_.clear();
  for (const auto& added : std::exchange(added_, {})) {
    if (const auto object = added.lock()) object->removeFromParent();
  }
  assets().purge();
}

void Screen::load(const std::vector<std::string>& files, std::function<void()> onLoaded) {
  loadAssets(assets(), visit_, files, std::move(onLoaded));
}

platform::AssetStore& Screen::assets() { return *global().assetManager; }

void Screen::addChild(const std::shared_ptr<platform::DisplayObject>& object) {
  screenLayer().addChild(object);
  added_.push_back(object);
}

void loadAssets(platform::AssetStore& store, platform::Scope& owner, const std::vector<std::string>& files,
                std::function<void()> onLoaded) {
  for (const std::string& file : files) store.enqueue(pathOf(file));
  const auto fail = [](const platform::Error& error) { global()._game->reportLoadFailure(error); };
  store.loadQueue(
      owner,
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

}  // namespace game
