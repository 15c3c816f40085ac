// The base of every screen. A screen is made once, and then started and killed any number of times:
//
//   void Start() override {
//     Screen::Start();
//     load({"title.png", "title.xml", "data/tutor.xml"}, [this] { build(); setReady(true); });
//   }
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/runtime/RegistryView.h"
#include "game/runtime/SceneId.h"
#include "platform/core/Scope.h"

namespace platform {
class AssetStore;
class DisplayObject;
enum class Key : int;
}  // namespace platform

namespace game {

class Global;
class TWindowDisplay;

/// A screen reads the game's parts through the view of its registry, which only the screens themselves use.
class Screen : protected RegistryView {
 public:
  /// A screen is made with the registry that owns it, and reaches the game's other parts through it. A screen that
  /// the windows tell apart names its scene, which becomes the current one when it starts.
  explicit Screen(Global& registry, std::optional<SceneId> scene = std::nullopt)
      : RegistryView(registry), _global(registry), scene_(scene) {}
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;
  virtual ~Screen() = default;

  /// Makes this the current screen, and its scene the current one, without starting it.
  void PreStart();
  /// The scene that this screen is, or none for a screen that the windows do not tell apart.
  [[nodiscard]] std::optional<SceneId> scene() const { return scene_; }
  virtual void Start() { PreStart(); }
  /// Once a frame from the start on, `ready` or not, unless the app is in the background.
  virtual void Update() {}
  /// Clears `ready`, cancels `scope()`, removes what was added and purges `assets()`. An override calls it, and must
  /// cope with a screen that was never built, since loading can fail.
  virtual void Kill();
  /// Any key outside a fade.
  virtual void OnKeyDown(platform::Key /*key*/) {}

  /// The app goes to the background, or is about to close: pause and save. Only a current, `ready` screen is told.
  virtual void Suspend() {}
  /// The app is back.
  virtual void Resume() {}

  /// Loads files into `assets()`, each under its base name. A bare name is in the graphics folder; one with a slash is
  /// a whole path. When a file fails, or `onLoaded` throws `platform::Error`, the player is told and taken to the menu.
  void load(const std::vector<std::string>& files, std::function<void()> onLoaded);
  /// The registry's store of what the screens load, which each screen's kill purges.
  [[nodiscard]] platform::AssetStore& assets() const;

  using RegistryView::fadeToScreen;
  /// The window layer over every screen. It is made with the game's root, after the screens.
  [[nodiscard]] TWindowDisplay& windowLayer() const;

  /// Makes a `T` on top of the screen layer, where it stays until the screen is killed.
  template <class T, class... Args>
  std::shared_ptr<T> add(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    addChild(object);
    return object;
  }
  void addChild(const std::shared_ptr<platform::DisplayObject>& object);

  /// Owns the listeners, timers and tweens of one visit.
  [[nodiscard]] platform::Scope& scope() { return visit_; }

  /// Built and fit to be shown. The fade-in waits for it.
  [[nodiscard]] bool ready() const { return ready_; }

 protected:
  /// The screen says it is built, once its files are in and its scene is made, or that it is no longer.
  void setReady(bool ready) { ready_ = ready; }

  Global& _global;

 private:
  std::optional<SceneId> scene_;
  std::vector<std::weak_ptr<platform::DisplayObject>> added_;
  platform::Scope visit_;
  bool ready_ = false;
};

}  // namespace game
