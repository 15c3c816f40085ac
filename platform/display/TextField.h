// Text in a box, wrapped at its width and drawn at the window's own resolution. Text that doesn't fit spills over the
// box instead of being cut; `fits` tells.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Filter.h"
#include "platform/display/Fonts.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  std::string fontName;
  double fontSize = 12;
  Color color = kBlack;
  bool bold = false;
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Center;
  bool wordWrap = true;
  /// Shrinks the type, to no less than half, until the text fits the box.
  bool autoScale = false;
  /// Extra points between lines.
  double leading = 0;
  std::optional<Outline> outline;
  std::vector<Filter> filters;

  bool operator==(const TextStyle&) const = default;
};

class TextField : public DisplayObject {
 public:
  TextField(double width, double height, std::string text = {}, TextStyle look = {});
  ~TextField() override;

  TextStyle style;
  /// The box, whose top left corner is the origin.
  double boxWidth;
  double boxHeight;

  /// UTF-8. A line feed starts a new line. A new text loses the selection.
  [[nodiscard]] const std::string& text() const { return text_; }
  virtual void setText(std::string text);

  /// Lets the player select part of the text by dragging across it; the stage copies it to the clipboard.
  void setSelectable(bool on);
  [[nodiscard]] bool selectable() const { return selectable_; }
  /// Byte offsets into the text as laid out (`TextLayout::text`), at character boundaries; from <= to.
  void select(std::size_t from, std::size_t to);
  [[nodiscard]] std::pair<std::size_t, std::size_t> selection() const;
  [[nodiscard]] std::string selectedText() const;
  /// The place between two characters nearest to a point of the field's own space.
  [[nodiscard]] std::size_t positionAt(Point local) const;

  /// What the lines cover, in the field's own space.
  [[nodiscard]] Rect textBounds() const;
  [[nodiscard]] int numLines() const;
  /// Whether the text lies within the box with no word broken.
  [[nodiscard]] bool fits() const;

  [[nodiscard]] Rect localBounds() const override { return {0, 0, boxWidth, boxHeight}; }
  void draw(Canvas& canvas) const override;

 protected:
  /// The width of `line` in this field's type.
  [[nodiscard]] double measure(const std::string& line) const;

 private:
  struct Cache;
  [[nodiscard]] Cache& laidOut() const;

  std::string text_;
  bool selectable_ = false;
  /// Where the drag began, and where it is now; either way round.
  std::size_t anchor_ = 0;
  std::size_t extent_ = 0;
  std::optional<int> selectingFinger_;
  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace platform
