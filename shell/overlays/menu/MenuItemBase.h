// The element of one item of an overlay menu: a text, a picture from the asset registry, or a rectangle, with the
// drop shadows of its `filter` children. Its values are read from the `item` element of the promotion XML.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Xml.h"
#include "platform/display/Filter.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace shell::overlays {

/// "0x" and hexadecimal digits, or decimal; black when it is neither.
[[nodiscard]] platform::Color parseColor(std::string_view text);

class MenuItemBase : public platform::Sprite {
 public:
  /// The font that every overlay text is set in, whatever its XML says.
  static constexpr const char* kFontFamily = "Cooper Black";

  explicit MenuItemBase(platform::Xml item);

  /// Draws the element; called once it is made.
  virtual void createItem();
  /// Sets a text item's text again, taking the current values of its variables.
  void updateText();
  void updateFilters() { applyFilters(); }

  [[nodiscard]] const std::string& action() const { return action_; }
  [[nodiscard]] const std::string& medium() const { return medium_; }
  /// Null unless it is a text item.
  [[nodiscard]] platform::TextField* textField() { return field_.get(); }
  /// The drop shadows it is drawn with now.
  [[nodiscard]] const std::vector<platform::Filter>& filters() const { return filters_; }

 protected:
  /// While the pointer is over a button, the `rollover` children's values.
  [[nodiscard]] virtual bool useRollover() const { return false; }
  void applyFilters();

  platform::Xml data_;
  platform::Color color_;
  std::shared_ptr<platform::TextField> field_;

 private:
  void buildText();

  std::string action_;
  std::string text_;
  double fontSize_;
  std::string align_;
  std::string medium_;
  std::string shownText_;
  std::shared_ptr<platform::DisplayObject> shape_;
  std::vector<platform::Filter> filters_;
};

}  // namespace shell::overlays
