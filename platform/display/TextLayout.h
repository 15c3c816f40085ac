// Breaks a text into lines, places them in their box, and paints them.
#pragma once

#include <string>
#include <vector>

#include "platform/display/TextField.h"

namespace platform {

class TextLayout {
 public:
  TextLayout(const std::string& text, const TextStyle& style, Point box);

  [[nodiscard]] const Rect& bounds() const { return bounds_; }
  [[nodiscard]] int numLines() const { return static_cast<int>(lines_.size()); }
  [[nodiscard]] bool fits() const;
  [[nodiscard]] double measure(const std::string& line) const;

  struct Picture {
    Texture texture;
    /// Takes the texture into the box.
    Matrix placement;
  };
  /// With `density` pixels to a point, across and down.
  [[nodiscard]] Picture paint(Point density) const;

 private:
  struct Line {
    std::string text;
    Point corner;
  };

  [[nodiscard]] Font* font() const;
  void arrange(const std::string& text);
  void wrap(const std::string& paragraph);

  TextStyle style_;
  Face face_;
  Point box_;
  std::vector<Line> lines_;
  Rect bounds_;
  bool brokeAWord_ = false;
};

}  // namespace platform
