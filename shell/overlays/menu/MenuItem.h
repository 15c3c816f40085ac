// The holder of one item of an overlay menu, placed at the item's position. It builds a static item or a button from
// the `item` element, and can build it again so that its text takes new variable values.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Xml.h"
#include "platform/display/Sprite.h"
#include "shell/overlays/menu/MenuItemBase.h"

namespace shell::overlays {

class MenuItem : public platform::Sprite {
 public:
  MenuItem(platform::Xml item, std::string overlayName);

  /// Replaces its element by one built anew from the XML.
  void createItem();

  [[nodiscard]] const platform::Xml& myData() const { return myData_; }
  /// Null for an item of no known type.
  [[nodiscard]] MenuItemBase* myItem() { return myItem_.get(); }

 private:
  platform::Xml myData_;
  std::string overlayName_;
  std::shared_ptr<MenuItemBase> myItem_;
};

}  // namespace shell::overlays
