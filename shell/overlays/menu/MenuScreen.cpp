#include "shell/overlays/menu/MenuScreen.h"

#include "platform/core/Log.h"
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
  // Entry actions run as they are written: "showMenu" here is not bound to this overlay. A menu is shown from
  // inside the game's own report of where it is, so a failing handler ends its text here rather than in the game.
  for (const platform::Xml& enter : renderData_.children("enterAction")) {
    const std::string call = enter.textAttribute("action");
    try {
      ActionManager::doAction(call);
    } catch (const std::exception& error) {
      platform::logError("The entry action \"" + call + "\" of " + parentMenuName_ + " failed: " + error.what());
    }
  }
}

void MenuScreen::update() {
  for (const auto& item : menuList_) {
    if (item->myData().textAttribute("medium") != "bitmap") item->createItem();
  }
}

void MenuScreen::dispose() {
  active_ = false;
  for (auto item = menuList_.rbegin(); item != menuList_.rend(); ++item) (*item)->removeFromParent();
  menuList_.clear();
}

}  // namespace shell::overlays
