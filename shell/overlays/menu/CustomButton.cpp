/*
 * Adds pointer behaviour to the drawn item: hovering switches colour and shadows, and a release
 * over the button runs the action text. The text is split at semicolons, and each piece has its
 * variables filled in and its menu call bound to this overlay before it goes to the action
 * manager.
 */
#include "shell/overlays/menu/CustomButton.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "shell/GameConfig.h"
#include "shell/ShellContext.h"
#include "shell/overlays/ActionManager.h"

namespace shell::overlays {
namespace {

constexpr std::string_view kShowMenu = "showMenu";

}  // namespace

CustomButton::CustomButton(platform::Xml item, std::string overlayName)
    : MenuItemBase(std::move(item)), overlayName_(std::move(overlayName)) {}

void CustomButton::createItem() {
  MenuItemBase::createItem();
  useHandCursor = true;
  hovered.connect(scope(), [this](bool over) { onHover(over); });
  touched.connect(scope(), [this](platform::TouchEvent& event) {
    const auto ended = event.getTouch(platform::TouchPhase::Ended);
    if (!ended || !hitTest(globalToLocal(ended->position))) return;
    // No container around the button hears of this release.
    event.stopped = true;
    press();
  });
}

void CustomButton::onHover(bool over) {
  // Set before applyFilters(), which reads it through useRollover().
  over_ = over;
  if (field_) {
    const auto rollover = data_.attribute("rollover");
    field_->style.color = over && rollover ? parseColor(*rollover) : color_;
  }
  applyFilters();
}

void CustomButton::press() {
  // Every piece runs, even when an earlier one has replaced the menu that holds this button.
  const auto keepAlive = shared_from_this();
  for (const std::string& piece : platform::split(action(), ";")) {
    std::string call = variables().replaceText(piece);
    // Matches the name that the overlay's menu manager registers: for an overlay "promo",
    // "showMenu" becomes "showMenupromo". Only the first occurrence in a piece is changed.
    if (const auto at = call.find(kShowMenu); at != std::string::npos) {
      call.insert(at + kShowMenu.size(), overlayName_);
    }
    try {
      ActionManager::doAction(call);
    } catch (const std::exception& error) {
      platform::logError("The action \"" + call + "\" of " + overlayName_ + " failed: " + error.what());
      // A failing piece ends the run; the pieces after it are not tried.
      return;
    }
  }
}

}  // namespace shell::overlays
