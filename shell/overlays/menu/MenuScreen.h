// One rendered menu of an overlay: its items, later ones over earlier ones, and the actions it runs when it is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"
#include "shell/overlays/menu/MenuItem.h"

namespace shell::overlays {

class MenuScreen : public platform::Sprite {
 public:
  /// An absent `menu` element makes an empty menu.
  MenuScreen(platform::Xml menu, std::string overlayName);

  void renderMenu();
  /// Rebuilds every item that is not a picture.
  void update();
  void dispose();

  [[nodiscard]] bool active() const { return active_; }
  [[nodiscard]] const std::vector<std::shared_ptr<MenuItem>>& menuList() const { return menuList_; }

 private:
  platform::Xml renderData_;
  std::string parentMenuName_;
  std::vector<std::shared_ptr<MenuItem>> menuList_;
  bool active_ = false;
};

}  // namespace shell::overlays
