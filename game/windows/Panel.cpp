/*
 * Lays out and shows one panel of the windows from its widgets and its geometry. Opening hides
 * whatever the panel showed, restores the standard positions and shows background and title; text,
 * buttons and picture appear only when a window then asks for them, so open() has to come first.
 * The buttons share one helper that sets caption and action. Hiding leaves the dimming in place
 * for a window that follows, while closing lifts it as well.
 */
#include "game/windows/Panel.h"

#include "game/runtime/ExtendTextField.h"
#include "game/runtime/TNonStateButton.h"
#include "game/runtime/cSprite.h"
#include "game/windows/TWindowDisplay.h"

namespace game {

void Panel::open(const std::string& title) {
  hide();
  // A large window never shows what the one before it left on the panel.
  if (&widgets_ == &windows_.widgets().large) windows_.hideLargeCompanions();
  ExtendTextField& heading = *widgets_.title;
  // Everything is placed anew at each opening, because windows move these widgets for their own
  // layout, as the match-3 summary does with its buttons and text.
  heading.setPosition(geometry_.centre.x, geometry_.titleY);
  ExtendTextField& text = *widgets_.info;
  text.boxWidth = geometry_.textWidth;
  text.boxHeight = geometry_.infoHeight;
  text.style.fontSize = geometry_.infoSize - 4;
  // Centred again after the box takes its new size, so that the position below is that of its
  // middle.
  text.centerPivot();
  text.setPosition(geometry_.centre.x, geometry_.infoY);
  widgets_.left->setPosition(geometry_.centre.x - geometry_.buttonSpread, geometry_.buttonsY);
  widgets_.right->setPosition(geometry_.centre.x + geometry_.buttonSpread, geometry_.buttonsY);
  widgets_.centre->setPosition(geometry_.centre.x, geometry_.buttonsY);
  widgets_.background->visible = true;
  widgets_.title->setText(title);
  widgets_.title->visible = true;
  // Lifted again by close(), not by hide().
  windows_.dimBelow(*widgets_.background);
}

void Panel::info(const std::string& text) {
  widgets_.info->setText(text);
  widgets_.info->style.vAlign = platform::VAlign::Center;
  widgets_.info->visible = true;
}

TNonStateButton& Panel::leftButton(const std::string& caption, Role role, std::function<void()> action) {
  return button(*widgets_.left, caption, role, std::move(action));
}

TNonStateButton& Panel::rightButton(const std::string& caption, Role role, std::function<void()> action) {
  return button(*widgets_.right, caption, role, std::move(action));
}

TNonStateButton& Panel::centreButton(const std::string& caption, Role role, std::function<void()> action) {
  return button(*widgets_.centre, caption, role, std::move(action));
}

// Needs a panel that has a close widget; unlike hideButtons, it does not test for one.
void Panel::closeButton(Role role, std::function<void()> action) {
  widgets_.close->visible = true;
  // A window may have held it back while something of its own was open.
  widgets_.close->touchable = true;
  windows_.assign(*widgets_.close, role, std::move(action));
}

void Panel::closeButton() {
  closeButton(Role::CANCEL_BUTTON, [this] { close(); });
}

// Hands the button back so that a window can move it; the next open() undoes the move.
TNonStateButton& Panel::button(TNonStateButton& which, const std::string& caption, Role role,
                               std::function<void()> action) {
  which._text->setText(caption);
  which.visible = true;
  windows_.assign(which, role, std::move(action));
  return which;
}

void Panel::close() {
  hide();
  windows_.undim();
}

void Panel::hide() {
  widgets_.background->visible = false;
  widgets_.title->visible = false;
  widgets_.info->visible = false;
  // Not every panel has a picture.
  if (widgets_.picture) widgets_.picture->visible = false;
  hideButtons();
}

void Panel::hideButtons() {
  for (TNonStateButton* button :
       {widgets_.left.get(), widgets_.right.get(), widgets_.centre.get(), widgets_.close.get()}) {
    if (button) button->visible = false;
  }
}

// Only for a panel with a picture widget. The pivot is centred after the texture is set, since
// textures may differ in size.
void Panel::picture(const platform::Texture& texture, double y) {
  cSprite& shown = *widgets_.picture;
  shown.texture = texture;
  shown.centerPivot();
  shown.setPosition(geometry_.centre.x, y);
  shown.visible = true;
}

// False after hide() too, even while the dimming is still up.
bool Panel::shown() const { return widgets_.background && widgets_.background->visible; }

}  // namespace game
