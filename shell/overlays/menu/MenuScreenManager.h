// The menu layer of one overlay. It shows one menu of the overlay's promotion XML at a time, built afresh for every
// request, and answers the action "showMenu" followed by the overlay's name.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"
#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"
#include "shell/overlays/menu/MenuScreen.h"

namespace shell::overlays {

class MenuScreenManager : public platform::Sprite {
 public:
  MenuScreenManager(platform::Xml promotion, std::string overlayName);

  /// Shows the first menu of that id in place of the current one; an empty menu when there is none.
  void renderMenu(const std::string& mName);
  /// Rebuilds the current menu's items that are not pictures.
  void update();
  void hide();
  void setXML(platform::Xml promotion) { promotion_ = std::move(promotion); }

  /// Null before the first request.
  [[nodiscard]] MenuScreen* currentMenu() { return currentMenu_.get(); }

 private:
  platform::Xml promotion_;
  std::string overlayName_;
  std::shared_ptr<MenuScreen> currentMenu_;
  platform::Scope actions_;
};

}  // namespace shell::overlays
