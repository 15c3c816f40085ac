/*
 * Runs one visit of a screen, from entering the registry to clearing what it loaded and showed.
 * `load` queues files in the shared store, and `addChild` notes each object so that `Kill` can
 * take it off again.
 */
#include "game/runtime/Screen.h"

#include "game/runtime/Game.h"
#include "game/runtime/Global.h"
#include "platform/display/AssetStore.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"

namespace game {

void Screen::PreStart() { _global.enter(*this); }

void Screen::Kill() {
  ready_ = false;
  // Cancelled first, so that no timer or tween of the visit runs on objects that are going.
  visit_.clear();
  for (const auto& added : std::exchange(added_, {})) {
    if (const auto object = added.lock()) object->removeFromParent();
  }
  screenAssets().purge();
}

void Screen::load(const std::vector<std::string>& files, std::function<void()> onLoaded) {
  platform::AssetStore& store = screenAssets();
  // A bare name lies in the graphics folder of the texture size in use.
  for (const std::string& file : files)
    store.enqueue(file.find('/') == std::string::npos ? graphicsPath() + file : file);
  const auto fail = [this](const platform::Error& error) { root().reportLoadFailure(error); };
  store.loadQueue(
      visit_,
      [onLoaded = std::move(onLoaded), fail](double ratio) {
        // Progress below 1 is ignored; only the finished queue builds the screen.
        if (ratio < 1) return;
        try {
          onLoaded();
        } catch (const platform::Error& error) {
          fail(error);
        }
      },
      fail);
}

TWindowDisplay& Screen::windowLayer() const { return RegistryView::windows(); }

platform::AssetStore& Screen::assets() const { return screenAssets(); }

void Screen::addChild(const std::shared_ptr<platform::DisplayObject>& object) {
  screenLayer().addChild(object);
  // Held weakly, so an object dropped earlier is simply skipped in `Kill`.
  added_.push_back(object);
}

}  // namespace game
