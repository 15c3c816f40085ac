#include "shell/overlays/menu/MenuScreen.h"

#include <ranges>

#include "shell/overlays/ActionManager.h"

namespace shell::overlays {

MenuScreen::MenuScreen(platform::Xml menu, std::string overlayName)
    : renderData_(std::move(menu)), parentMenuName_(std::move(overlayName)) {}

void MenuScreen::renderMenu() {
  active_ = true;
  if (!renderData_) return;
  for (const platform::Xml& item : renderData_.children("item")) {
    menuList_.push_back(add<MenuItem>(item, parentMenuName_));
  }
  // Entry actions run as they are written: "showMenu" here is not bound to this overlay.
  for (const platform::Xml& enter : renderData_.children("enterAction")) {
    ActionManager::doAction(enter.textAttribute("action"));
  }
}

void MenuScreen::update() {
  for (const auto& item : menuList_) {
    if (item->myData().textAttribute("medium") != "bitmap") item->createItem();
  }
}

void MenuScreen::dispose() {
  active_ = false;
  for (const auto& item : std::views::reverse(menuList_)) item->removeFromParent();
  menuList_.clear();
}

}  // namespace shell::overlays
