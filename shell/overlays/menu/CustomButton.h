// The element of a button item: drawn like a static item, it shows the hand over it, takes its drop shadows' rollover
// values while the pointer is over it, and runs its action text when the pointer is released over it.
#pragma once

#include <string>

#include "shell/overlays/menu/MenuItemBase.h"

namespace shell::overlays {

class CustomButton : public MenuItemBase {
 public:
  CustomButton(platform::Xml item, std::string overlayName);

  void createItem() override;
  [[nodiscard]] bool pointerOver() const { return over_; }
  /// Runs the action text as a release over the button does.
  void press();

 protected:
  [[nodiscard]] bool useRollover() const override { return over_; }

 private:
  void onHover(bool over);

  std::string overlayName_;
  bool over_ = false;
};

}  // namespace shell::overlays
