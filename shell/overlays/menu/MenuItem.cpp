/*
 * Chooses the element class from the item's type, has it draw itself and places the holder at the
 * item's position. The constructor builds once and then applies visibility, name and touch
 * settings to the holder, so they survive a later rebuild of the element.
 */
#include "shell/overlays/menu/MenuItem.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "shell/overlays/menu/CustomButton.h"

namespace shell::overlays {

MenuItem::MenuItem(platform::Xml item, std::string overlayName)
    : myData_(std::move(item)), overlayName_(std::move(overlayName)) {
  createItem();
  if (const auto shown = myData_.attribute("visible")) visible = *shown == "true";
  if (const auto holderName = myData_.attribute("name")) name = *holderName;
  if (myData_.textAttribute("mouseEnabled") == "false") touchable = false;
}

void MenuItem::createItem() {
  if (myItem_) myItem_->removeFromParent();
  myItem_.reset();
  const std::string type = myData_.textAttribute("type");
  if (type == "static") {
    myItem_ = std::make_shared<MenuItemBase>(myData_);
  } else if (type == "button") {
    myItem_ = std::make_shared<CustomButton>(myData_, overlayName_);
  } else {
    return;
  }
  try {
    // A separate step after construction, because a virtual call from the base constructor would
    // not reach CustomButton's version.
    myItem_->createItem();
  } catch (const platform::Error& error) {
    // The XML comes in a pack that may have been downloaded: one item it can't draw leaves the rest of the menu.
    platform::logError("An item of the overlay " + overlayName_ + " is left out: " + error.what());
    // Leaves the holder empty and at its old position, and myItem() returns null.
    myItem_.reset();
    return;
  }
  addChildAt(myItem_, 0);
  setPosition(myData_.numberAttribute("x"), myData_.numberAttribute("y"));
}

}  // namespace shell::overlays
