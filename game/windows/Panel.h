// One of the two panels, large or small, as a window function fills it:
//
//   void showExitWindow(TWindowDisplay& windows) {
//     Panel& panel = windows.small();
//     panel.open(text("W_exit_title"));
//     panel.leftButton(text("W_no_button"), Role::CANCELEXIT_BUTTON, [&panel] { panel.close(); });
//   }
#pragma once

#include <functional>
#include <string>

#include "game/runtime/Role.h"
#include "game/windows/WindowLayout.h"

namespace platform {
class Texture;
}

namespace game {

class TNonStateButton;
class TWindowDisplay;
struct PanelWidgets;

class Panel {
 public:
  Panel(TWindowDisplay& windows, PanelWidgets& widgets, const layout::PanelGeometry& geometry)
      : windows_(windows), widgets_(widgets), geometry_(geometry) {}

  /// Shows the panel and its title over the dimmer, each text in its usual place. Nothing else of it shows until it is
  /// asked for.
  void open(const std::string& title);
  void info(const std::string& text);
  /// An illustration across the panel, centred at height `y`.
  void picture(const platform::Texture& texture, double y);

  TNonStateButton& leftButton(const std::string& caption, Role role, std::function<void()> action);
  TNonStateButton& rightButton(const std::string& caption, Role role, std::function<void()> action);
  TNonStateButton& centreButton(const std::string& caption, Role role, std::function<void()> action);
  void closeButton(Role role, std::function<void()> action);
  /// The usual close: the panel goes, and the dimmer with it.
  void closeButton();

  /// Hides the panel with its texts and buttons, and the dimmer.
  void close();
  /// Hides the panel with its texts and buttons, leaving the dimmer.
  void hide();
  /// Hides only the buttons.
  void hideButtons();

  [[nodiscard]] bool shown() const;
  [[nodiscard]] PanelWidgets& widgets() { return widgets_; }

 private:
  TNonStateButton& button(TNonStateButton& which, const std::string& caption, Role role, std::function<void()> action);

  TWindowDisplay& windows_;
  PanelWidgets& widgets_;
  const layout::PanelGeometry& geometry_;
};

}  // namespace game
