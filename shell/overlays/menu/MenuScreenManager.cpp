/*
 * Finds a menu by its id, discards the screen on show and builds a new one, whether the request
 * comes from code or from the registered action.
 */
#include "shell/overlays/menu/MenuScreenManager.h"

#include "shell/overlays/ActionManager.h"

namespace shell::overlays {

MenuScreenManager::MenuScreenManager(platform::Xml promotion, std::string overlayName)
    : promotion_(std::move(promotion)), overlayName_(std::move(overlayName)) {
  ActionManager::registerAction(actions_, "showMenu" + overlayName_, 1,
                                [this](const ActionManager::Arguments& menu) { renderMenu(menu[0]); });
}

void MenuScreenManager::renderMenu(const std::string& mName) {
  // Stays empty when no id matches, which clears the layer instead of keeping the old menu.
  platform::Xml found;
  for (const platform::Xml& menu : promotion_.children("menu")) {
    if (menu.attribute("id") == mName) {
      found = menu;
      break;
    }
  }
  if (currentMenu_) {
    currentMenu_->dispose();
    currentMenu_->removeFromParent();
  }
  // Undoes an earlier hide().
  visible = true;
  currentMenu_ = std::make_shared<MenuScreen>(found, overlayName_);
  addChildAt(currentMenu_, 0);
  currentMenu_->renderMenu();
}

void MenuScreenManager::update() {
  if (currentMenu_) currentMenu_->update();
}

void MenuScreenManager::hide() {
  visible = false;
  // The emptied screen stays as currentMenu_; disposing of it again in renderMenu() does nothing
  // more, as its item list is already clear.
  if (currentMenu_) currentMenu_->dispose();
}

}  // namespace shell::overlays
