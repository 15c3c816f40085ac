// The reward portals' button on the main menu: a picture with a count over it. It sits at the stage's top-left
// corner, above the game, while the main menu shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/display/Sprite.h"

namespace platform {
class TextField;
}

namespace shell::services {

class StoreButton {
 public:
  /// `picture` is a movie of the app's data. A tap runs `onTap`.
  StoreButton(std::string_view picture, std::function<void()> onTap);

  void setCount(const std::string& count);
  [[nodiscard]] std::string count() const;
  /// On the top of the stage.
  void show();
  void hide();
  [[nodiscard]] bool showing() const { return view_->parent() != nullptr; }
  [[nodiscard]] platform::Sprite& view() { return *view_; }

 private:
  std::shared_ptr<platform::Sprite> view_;
  std::shared_ptr<platform::TextField> count_;
  platform::Scope scope_;
};

}  // namespace shell::services
