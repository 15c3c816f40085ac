/*
 * Builds the button as one sprite with the picture below and the count above it, and shows or
 * hides it by adding it to the stage or removing it. The sprite is kept between showings, so a
 * count set while hidden is there at the next show().
 */
#include "shell/services/gameservices/StoreButton.h"

#include "platform/core/Error.h"
#include "platform/core/Pack.h"
#include "platform/display/Movie.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "shell/DebugLog.h"

namespace shell::services {
namespace {

// The count's box within the button, running from 65 to 105 across and from 70 to 98 down.
constexpr double kCountX = 65;
constexpr double kCountY = 70;
constexpr double kCountWidth = 40;
constexpr double kCountHeight = 28;
constexpr double kCountSize = 20;

}  // namespace

StoreButton::StoreButton(std::string_view picture, std::function<void()> onTap)
    : view_(std::make_shared<platform::Sprite>()) {
  try {
    view_->addChild(platform::Movie::load(platform::Pack::open(std::string(picture))));
  } catch (const platform::Error& error) {
    // The count alone still leads to the portal.
    textDebug(std::string("Store button without its picture: ") + error.what());
  }
  platform::TextStyle style{.fontName = "Cooper Black", .fontSize = kCountSize, .color = platform::kWhite};
  count_ = view_->add<platform::TextField>(kCountWidth, kCountHeight, "", style);
  count_->setPosition(kCountX, kCountY);
  // Keeps the text from taking the tap itself, so that a tap on the number counts as one on the
  // button.
  count_->touchable = false;
  view_->clicked.connect(scope_, [onTap = std::move(onTap)] { onTap(); });
}

void StoreButton::setCount(const std::string& count) { count_->setText(count); }

std::string StoreButton::count() const { return count_->text(); }

void StoreButton::show() {
  view_->setPosition(0, 0);
  platform::stage().addChild(view_);
}

void StoreButton::hide() {
  // The check lets callers hide a button that is not showing, as the portals do at each state
  // other than the main menu.
  if (view_->parent()) view_->removeFromParent();
}

}  // namespace shell::services
